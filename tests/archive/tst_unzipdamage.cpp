// What extraction does with damage: a damaged entry gives no file (also not
// an earlier run's) and is reported by name with its reason, while AES
// archives that libzip 1.7.3 reads with a false CRC error still come out
// whole; an archive that gives nothing says why.
#include "ArchiveTestUtil.h"
#include "archive/UnzipData.h"
#include "support/ZipBuilder.h"
#include "support/ZipDamage.h"

#include <QTemporaryDir>
#include <QTest>

using namespace corvane;
using namespace corvane::test;
using Reason = SkippedEntry::Reason;

Q_DECLARE_METATYPE(corvane::ArchiveFault)

class TestUnzipDamage : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString archive_;
    QString target_;

    QString out(const QString& relative) const { return target_ + u'/' + relative; }
    ExtractionReport extract() const { return UnzipData(archive_, target_, ArchivePassword); }
    static QStringList names(const QList<SkippedEntry>& skipped) {
        QStringList list;
        for (const SkippedEntry& entry : skipped)
            list.append(entry.name);
        return list;
    }
    bool copyFixture(const QString& name) const {
        QFile::remove(archive_);
        return QFile::copy(archiveFixture(name), archive_) &&
               QFile::setPermissions(archive_, QFile::ReadOwner | QFile::WriteOwner);
    }

private Q_SLOTS:
    void init() {
        QVERIFY(dir_.isValid());
        archive_ = dir_.filePath(QStringLiteral("Data.zip"));
        target_ = dir_.filePath(QStringLiteral("CorvaneData"));
        QDir(target_).removeRecursively();
        QVERIFY(QDir().mkpath(target_ + QStringLiteral("/Data")));
    }

    void damagedTraditionalEntryGivesNoFile_data() {
        QTest::addColumn<QString>("entry");
        QTest::newRow("deflated") << u"Data/3-deflated.txt"_qs;
        QTest::newRow("stored") << u"Data/2-stored.txt"_qs;
    }
    void damagedTraditionalEntryGivesNoFile() {
        QFETCH(QString, entry);
        QVERIFY(copyFixture(u"zipcrypto-infozip.zip"_qs));
        QVERIFY(damageEntry(archive_, entry, 2048));
        // A good copy from an earlier run must not stand in for the damaged entry.
        {
            QFile earlier(out(entry));
            QVERIFY(earlier.open(QIODevice::WriteOnly));
            earlier.write("from an earlier run");
        }
        const ExtractionReport report = extract();
        QCOMPARE(report.fault, ArchiveFault::None);
        QCOMPARE(report.writeError, QString());
        QCOMPARE(names(report.skipped), QStringList{entry});
        QCOMPARE(report.skipped.first().reason, Reason::Damaged);
        QVERIFY(!report.skipped.first().detail.isEmpty());
        QVERIFY(!QFile::exists(out(entry)));
        QCOMPARE(report.extracted.size(), 2);
        QCOMPARE(readFile(out(u"Data/1-short.txt"_qs)), QByteArray("short\n"));
    }

    void damagedAesDeflatedEntryGivesNoFile() {
        QByteArray text;
        for (int i = 0; i < 2000; ++i)
            text += "Verse " + QByteArray::number(i) + " of a longer laisse.\n";
        QVERIFY(ZipBuilder(ArchivePassword)
                    .add(u"Data/before.txt"_qs, "before")
                    .add(u"Data/Texte.txt"_qs, text)
                    .add(u"Data/after.txt"_qs, "after")
                    .write(archive_));
        QVERIFY(damageEntry(archive_, u"Data/Texte.txt"_qs, 2048));
        const ExtractionReport report = extract();
        QCOMPARE(names(report.skipped), QStringList{u"Data/Texte.txt"_qs});
        QCOMPARE(report.skipped.first().reason, Reason::Damaged);
        QCOMPARE(report.extracted, (QStringList{u"Data/before.txt"_qs, u"Data/after.txt"_qs}));
        QVERIFY(!QFile::exists(out(u"Data/Texte.txt"_qs)));
    }

    void sevenZipAesArchiveComesOutWhole() {
        QVERIFY(copyFixture(u"ae2-7zip.zip"_qs));
        const ExtractionReport report = extract();
        QCOMPARE(report.fault, ArchiveFault::None);
        QCOMPARE(report.extracted,
                 (QStringList{u"Data/1-short.txt"_qs, u"Data/2-stored.txt"_qs,
                              u"Data/3-deflated.txt"_qs, u"Data/5-after.txt"_qs}));
        // The entry with another password is the only one left out, and says so.
        QCOMPARE(names(report.skipped), QStringList{u"Data/4-locked.txt"_qs});
        QCOMPARE(report.skipped.first().reason, Reason::WillNotOpen);
    }

    void refusedNamesAreReported() {
        QVERIFY(ZipBuilder(ArchivePassword)
                    .add(u"../outside.txt"_qs, "x")
                    .add(u"Data/in.txt"_qs, "in")
                    .write(archive_));
        const ExtractionReport report = extract();
        QCOMPARE(names(report.skipped), QStringList{u"../outside.txt"_qs});
        QCOMPARE(report.skipped.first().reason, Reason::RefusedName);
        QCOMPARE(report.extracted, QStringList{u"Data/in.txt"_qs});
    }

    void archiveThatGivesNothingSaysWhy_data() {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<ArchiveFault>("fault");
        QTest::newRow("missing") << u"missing"_qs << ArchiveFault::Unreadable;
        QTest::newRow("not a ZIP archive") << u"text"_qs << ArchiveFault::NotZip;
        QTest::newRow("truncated") << u"truncated"_qs << ArchiveFault::Truncated;
        QTest::newRow("wrong password") << u"password"_qs << ArchiveFault::NoEntryOpens;
    }
    void archiveThatGivesNothingSaysWhy() {
        QFETCH(QString, damage);
        QFETCH(ArchiveFault, fault);
        const QString password = damage == u"password" ? u"another"_qs : ArchivePassword;
        QVERIFY(ZipBuilder(password)
                    .add(u"Data/a.txt"_qs, patternedBytes(5000))
                    .add(u"Data/b.txt"_qs, "b")
                    .write(archive_));
        if (damage == u"missing")
            QVERIFY(QFile::remove(archive_));
        else if (damage == u"text") {
            QFile file(archive_);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write("Not an archive: a text of more than twenty-two bytes.\n");
        } else if (damage == u"truncated")
            QVERIFY(truncateFile(archive_, 0.6));
        const ExtractionReport report = extract();
        QCOMPARE(report.fault, fault);
        QCOMPARE(report.extracted, QStringList());
        QVERIFY(!describeArchiveFault(u"Data.zip"_qs, fault).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestUnzipDamage)
#include "tst_unzipdamage.moc"

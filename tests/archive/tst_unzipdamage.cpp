// What extraction does with damage: a damaged entry gives no file (also not
// an earlier run's) and is reported by name with its reason, while AES
// archives that libzip 1.7.3 reads with a false CRC error still come out
// whole; an archive that gives nothing says why.
#include "ArchiveTestUtil.h"
#include "archive/UnzipData.h"
#include "support/ZipBuilder.h"
#include "support/ZipDamage.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using namespace corvane;
using namespace corvane::test;
using Reason = SkippedEntry::Reason;

// These enums are declared as metatypes so that they can serve as QFETCH columns in the
// data-driven tests.
Q_DECLARE_METATYPE(corvane::ArchiveFault)
Q_DECLARE_METATYPE(corvane::test::ZipBuilder::Encryption)

class TestUnzipDamage : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // Data.zip in the temporary folder, rebuilt or copied over by each test before extraction.
    QString archive_;
    // The folder that extraction writes into; init empties it before every test.
    QString target_;

    QString out(const QString& relative) const { return target_ + u'/' + relative; }
    // Every extraction uses the shared password, so entries made with another password show up as
    // WillNotOpen, or as NoEntryOpens when none opens.
    ExtractionReport extract() const { return UnzipData(archive_, target_, ArchivePassword); }
    // Only the names of skipped entries, in report order, so a comparison failure shows which
    // entries were left out.
    static QStringList names(const QList<SkippedEntry>& skipped) {
        QStringList list;
        for (const SkippedEntry& entry : skipped)
            list.append(entry.name);
        return list;
    }
    bool copyFixture(const QString& name) const {
        // QFile::copy does not overwrite an existing file, so the earlier copy is removed first.
        // The owner write bit lets the damage helpers change the copy in place.
        QFile::remove(archive_);
        return QFile::copy(archiveFixture(name), archive_) &&
               QFile::setPermissions(archive_, QFile::ReadOwner | QFile::WriteOwner);
    }

private Q_SLOTS:
    void init() {
        QVERIFY(dir_.isValid());
        archive_ = dir_.filePath(QStringLiteral("Data.zip"));
        target_ = dir_.filePath(QStringLiteral("CorvaneData"));
        // Because init runs before every test, each test starts with an empty target that holds
        // only a Data folder.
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
            // The file closes when the block ends, so it exists with its earlier content before
            // extraction starts.
            QFile earlier(out(entry));
            QVERIFY(earlier.open(QIODevice::WriteOnly));
            earlier.write("from an earlier run");
        }
        const ExtractionReport report = extract();
        // Damage to one entry is neither an archive fault nor a write error: it shows only in
        // skipped.
        QCOMPARE(report.fault, ArchiveFault::None);
        QCOMPARE(report.writeError, QString());
        QCOMPARE(names(report.skipped), QStringList{entry});
        QCOMPARE(report.skipped.first().reason, Reason::Damaged);
        // detail carries the reason text that the report names alongside the entry.
        QVERIFY(!report.skipped.first().detail.isEmpty());
        // The earlier copy was removed, not left in place of the damaged entry.
        QVERIFY(!QFile::exists(out(entry)));
        // The fixture holds three entries, so the two undamaged ones still come out.
        QCOMPARE(report.extracted.size(), 2);
        QCOMPARE(readFile(out(u"Data/1-short.txt"_qs)), QByteArray("short\n"));
    }

    void damagedAesDeflatedEntryGivesNoFile() {
        QByteArray text;
        // 2000 lines of roughly 30 bytes each make about 60 KB, a long deflated entry placed
        // between two short ones.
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
        // extracted follows archive order and leaves out only the damaged middle entry.
        QCOMPARE(report.extracted, (QStringList{u"Data/before.txt"_qs, u"Data/after.txt"_qs}));
        QVERIFY(!QFile::exists(out(u"Data/Texte.txt"_qs)));
    }

    // One flipped bit of an AES entry changes one bit of its text and nothing
    // else: only the entry's authentication code tells. Bytes without
    // pattern are deflated into stored blocks, so the flipped stream still
    // inflates; the text is stored as it is.
    void flippedBitInAesEntryGivesNoFile_data() {
        QTest::addColumn<bool>("stored");
        QTest::addColumn<QByteArray>("content");
        QByteArray text;
        for (int i = 0; i < 400; ++i)
            text += "57v\t12\t" + QByteArray::number(i) + "\tUn vers de la laisse.\n";
        QByteArray noise(20000, Qt::Uninitialized);
        // A fixed seed makes the noise the same on every run, so a failure can be repeated.
        QRandomGenerator random(57);
        for (char& byte : noise)
            byte = char(random.bounded(256));
        QTest::newRow("stored text") << true << text;
        QTest::newRow("deflated, stored blocks") << false << noise;
    }
    void flippedBitInAesEntryGivesNoFile() {
        QFETCH(bool, stored);
        QFETCH(QByteArray, content);
        const auto compression =
            stored ? ZipBuilder::Compression::Store : ZipBuilder::Compression::Deflate;
        QVERIFY(ZipBuilder(ArchivePassword)
                    .add(u"Data/before.txt"_qs, "before")
                    .add(u"Data/P/Texte.txt"_qs, content, ZipBuilder::Encryption::Aes256,
                         compression)
                    .add(u"Data/after.txt"_qs, "after")
                    .write(archive_));
        const QStringList all{u"Data/before.txt"_qs, u"Data/P/Texte.txt"_qs, u"Data/after.txt"_qs};
        ExtractionReport report = extract();
        // The untouched archive must first extract whole and byte for byte, so the later failure
        // comes from the flipped bit alone.
        QCOMPARE(report.extracted, all);
        QCOMPARE(readFile(out(u"Data/P/Texte.txt"_qs)), content);

        QVERIFY(flipBitInEntry(archive_, u"Data/P/Texte.txt"_qs));
        report = extract();
        QCOMPARE(names(report.skipped), QStringList{u"Data/P/Texte.txt"_qs});
        QCOMPARE(report.skipped.first().reason, Reason::Damaged);
        // The entries before and after the flipped one still come out, in archive order.
        QCOMPARE(report.extracted, (QStringList{all[0], all[2]}));
        QVERIFY(!QFile::exists(out(u"Data/P/Texte.txt"_qs)));
    }

    // A few kilobytes that inflate to megabytes of nothing are stopped at the
    // bound, whether the entry states its size or lies about it; the rest of
    // the archive comes out.
    void expansionBeyondBoundIsDamage_data() {
        QTest::addColumn<quint32>("statedSize");
        QTest::addColumn<ZipBuilder::Encryption>("encryption");
        QTest::newRow("size stated") << 0u << ZipBuilder::Encryption::None;
        QTest::newRow("size stated, AES") << 0u << ZipBuilder::Encryption::Aes256;
        QTest::newRow("size understated") << 4000u << ZipBuilder::Encryption::None;
    }
    void expansionBeyondBoundIsDamage() {
        QFETCH(quint32, statedSize);
        QFETCH(ZipBuilder::Encryption, encryption);
        // 24 << 20 is 25,165,824 bytes of 'a', which deflates to a small entry.
        QVERIFY(ZipBuilder(ArchivePassword)
                    .add(u"Data/P/Texte.txt"_qs, QByteArray(24 << 20, 'a'), encryption)
                    .add(u"Data/after.txt"_qs, "after")
                    .write(archive_));
        // Rows with statedSize 0 keep the size the builder recorded. 4000 rewrites the entry to
        // claim far less than its real 24 MiB, so a bound taken only from the stated size would
        // not stop it.
        if (statedSize > 0)
            QVERIFY(setStatedSize(archive_, u"Data/P/Texte.txt"_qs, statedSize));
        const ExtractionReport report = extract();
        QCOMPARE(names(report.skipped), QStringList{u"Data/P/Texte.txt"_qs});
        QCOMPARE(report.skipped.first().reason, Reason::Damaged);
        // Only the entry after the oversized one is written; the oversized one leaves no partial
        // file.
        QCOMPARE(report.extracted, QStringList{u"Data/after.txt"_qs});
        QVERIFY(!QFile::exists(out(u"Data/P/Texte.txt"_qs)));
    }

    void sevenZipAesArchiveComesOutWhole() {
        QVERIFY(copyFixture(u"ae2-7zip.zip"_qs));
        const ExtractionReport report = extract();
        // Despite the false CRC error on these AE-2 entries, the archive as a whole reports no
        // fault.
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
        // The name that climbs out of the target with ".." is refused and reported, and nothing is
        // written outside the target.
        QCOMPARE(names(report.skipped), QStringList{u"../outside.txt"_qs});
        QCOMPARE(report.skipped.first().reason, Reason::RefusedName);
        // The refused name does not stop the entry after it.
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
        // Only the wrong-password row builds with another password, so no entry opens with
        // ArchivePassword.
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
            // The text is longer than 22 bytes, the size of the smallest end-of-central-directory
            // record, so it is judged by its content rather than rejected for its length.
            file.write("Not an archive: a text of more than twenty-two bytes.\n");
        } else if (damage == u"truncated")
            QVERIFY(truncateFile(archive_, 0.6));
        const ExtractionReport report = extract();
        QCOMPARE(report.fault, fault);
        QCOMPARE(report.extracted, QStringList());
        // Every fault in the table has a message to show for the named archive.
        QVERIFY(!describeArchiveFault(u"Data.zip"_qs, fault).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestUnzipDamage)
#include "tst_unzipdamage.moc"

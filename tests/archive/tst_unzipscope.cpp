// Extraction limited to the folder "Data": entries elsewhere are skipped and
// reported, make no folder, and so cannot reach what else the target folder
// holds (the instance locks); what is written is private to the user.
#include "ArchiveTestUtil.h"
#include "archive/UnzipData.h"
#include "support/ZipBuilder.h"

#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

using namespace corvane;
using namespace corvane::test;

// Each test starts from an empty CorvaneData folder with the archive path beside it. init deletes
// the whole temporary root first and rebuilds the target with mkpath.
class TestUnzipScope : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString target_;
    QString archive_;

private Q_SLOTS:
    void init() {
        QVERIFY(dir_.isValid());
        QDir(dir_.path()).removeRecursively();
        target_ = dir_.filePath(QStringLiteral("CorvaneData"));
        archive_ = dir_.filePath(QStringLiteral("Data.zip"));
        QVERIFY(QDir().mkpath(target_));
    }

    // reported is false only for the __MACOSX row, whose entry is dropped without a skipped
    // record.
    void onlyTheDataFolderIsExtracted_data() {
        QTest::addColumn<QString>("entryName");
        QTest::addColumn<bool>("reported"); // skipped with reason Outside
        QTest::newRow("lock file") << u".instances.lock"_qs << true;
        QTest::newRow("setup lock file") << u".setup.lock"_qs << true;
        QTest::newRow("other folder") << u"junk/bomb.bin"_qs << true;
        QTest::newRow("folder entry elsewhere") << u"junk/"_qs << true;
        QTest::newRow("Data as a file") << u"Data"_qs << true;
        QTest::newRow("name that only begins like Data") << u"Database/x.txt"_qs << true;
        QTest::newRow("other case") << u"data/x.txt"_qs << true;
        QTest::newRow("Mac resources") << u"__MACOSX/Data/._LV.txt"_qs << false;
    }
    // The fourth argument limits extraction to Data. The row's entry must create nothing and must
    // leave the zero-byte lock file unchanged. The entry "/Data/LV.txt" shows that a leading slash
    // still counts as inside Data, and extracted lists it under its stored name.
    void onlyTheDataFolderIsExtracted() {
        QFETCH(QString, entryName);
        QFETCH(bool, reported);
        // The lock file stands for what the target folder holds beside "Data".
        QFile lock(target_ + u"/.instances.lock"_qs);
        QVERIFY(lock.open(QIODevice::WriteOnly));
        lock.close();
        QVERIFY(ZipBuilder(ArchivePassword)
                    .add(entryName, "outside")
                    .add(QStringLiteral("/Data/LV.txt"), "inside")
                    .write(archive_));
        const ExtractionReport report =
            UnzipData(archive_, target_, ArchivePassword, QStringLiteral("Data"));
        QCOMPARE(report.writeError, QString());
        QCOMPARE(report.extracted, QStringList{u"/Data/LV.txt"_qs});
        QList<SkippedEntry> skipped;
        // The expected record holds the entry's name, the reason Outside and the allowed folder
        // "Data".
        if (reported)
            skipped.append({entryName, SkippedEntry::Reason::Outside, u"Data"_qs});
        QCOMPARE(report.skipped, skipped);
        QCOMPARE(listTree(target_),
                 QStringList({u".instances.lock"_qs, u"Data/"_qs, u"Data/LV.txt"_qs}));
        // The lock file still reads empty, so the row's "outside" content never reached it.
        QCOMPARE(readFile(lock.fileName()), QByteArray());
    }

    // The archive holds a file three folders deep and an empty folder entry, so both kinds of item
    // are checked.
    void extractedItemsArePrivate() {
        QVERIFY(ZipBuilder(ArchivePassword)
                    .add(QStringLiteral("Data/Manuscripts/P/LV.txt"), "1\t1\n")
                    .add(QStringLiteral("Data/Empty/"))
                    .write(archive_));
        // With a mask of 0, the process mask takes no bits away, so the modes seen are the ones
        // extraction itself chose. The previous mask is put back right after.
        const mode_t previous = ::umask(0);
        const ExtractionReport report = UnzipData(archive_, target_, ArchivePassword);
        ::umask(previous);
        QCOMPARE(report.writeError, QString());
        // lstat judges each item by itself and does not follow a link. The mode is masked to 07777
        // and printed in octal, so a folder with mode 0700 gives "700".
        for (const QString& item : listTree(target_)) {
            struct stat st {};
            QVERIFY(::lstat(QFile::encodeName(target_ + u'/' + item).constData(), &st) == 0);
            QCOMPARE(QString::number(st.st_mode & 07777, 8),
                     S_ISDIR(st.st_mode) ? u"700"_qs : u"600"_qs);
        }
    }
};

QTEST_GUILESS_MAIN(TestUnzipScope)
#include "tst_unzipscope.moc"

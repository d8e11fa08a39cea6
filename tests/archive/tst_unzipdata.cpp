// What extraction writes: contents byte for byte, the folders made from entry
// names, skipped entries, replacement of earlier files and the encryption
// methods the data archive may use.
#include "ArchiveTestUtil.h"
#include "archive/UnzipData.h"
#include "support/ZipBuilder.h"

#include <QTemporaryDir>
#include <QTest>

using namespace corvane;
using namespace corvane::test;
using Encryption = ZipBuilder::Encryption;

Q_DECLARE_METATYPE(ZipBuilder::Encryption)

namespace {

// 200 numbered lines, the text expected from the fixtures' deflated entry, compared byte for byte.
QByteArray fixtureVerses() {
    QByteArray text;
    for (int i = 1; i <= 200; ++i)
        text += "Verse " + QByteArray::number(i) + " of the fixture text.\n";
    return text;
}

} // namespace

class TestUnzipData : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    QString archive_;
    QString target_;
    // The report of the last extraction; tests read more of it than the write error that extract
    // returns.
    ExtractionReport report_;

    // Each returns what went wrong, empty when extraction succeeded.
    QString extract(const ZipBuilder& builder) {
        if (!builder.write(archive_))
            return QStringLiteral("the test archive could not be built");
        return extractArchive(archive_);
    }
    QString extractArchive(const QString& archive) {
        // Only writeError counts as failure here. Skipped entries and archive faults stay in
        // report_, so an archive that will not open still returns an empty string.
        report_ = UnzipData(archive, target_, ArchivePassword);
        return report_.writeError;
    }
    bool writeUntouched() {
        QFile file(out(u"Data/untouched.txt"_qs));
        // True only when all four bytes are written; the file closes when it goes out of scope.
        return file.open(QIODevice::WriteOnly) && file.write("kept") == 4;
    }
    QString out(const QString& relative) const { return target_ + u'/' + relative; }

private Q_SLOTS:
    void init() {
        QVERIFY(dir_.isValid());
        archive_ = dir_.filePath(QStringLiteral("Data.zip"));
        target_ = dir_.filePath(QStringLiteral("CorvaneData"));
        // Each test starts with an empty target, so listTree shows only what this extraction
        // wrote.
        QDir(target_).removeRecursively();
        QVERIFY(QDir().mkpath(target_));
    }

    void makesFoldersFromFileNamesAlone() {
        QCOMPARE(extract(ZipBuilder(ArchivePassword)
                             .add(QStringLiteral("Data/Manuscripts/P/LV.txt"), "1\t0\t2\n")
                             .add(QStringLiteral("Data/Correspondances/PTL.txt"), "P\tT\tL\n")
                             .add(QStringLiteral("top.txt"), "top")),
                 QString());
        // Only file entries were added, yet every parent folder appears, made from the names
        // alone. listTree sorts, so Correspondances comes before Manuscripts.
        QCOMPARE(listTree(target_), QStringList({u"Data/"_qs, u"Data/Correspondances/"_qs,
                                                 u"Data/Correspondances/PTL.txt"_qs,
                                                 u"Data/Manuscripts/"_qs, u"Data/Manuscripts/P/"_qs,
                                                 u"Data/Manuscripts/P/LV.txt"_qs, u"top.txt"_qs}));
        QCOMPARE(readFile(out(u"Data/Manuscripts/P/LV.txt"_qs)), QByteArray("1\t0\t2\n"));
        QCOMPARE(readFile(out(u"Data/Correspondances/PTL.txt"_qs)), QByteArray("P\tT\tL\n"));
    }

    void copiesContentExactly_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<Encryption>("encryption");
        const struct {
            const char* name;
            QByteArray content;
        } contents[] = {
            {"empty", QByteArray()},
            {"one byte", QByteArray("x")},
            {"raw bytes, CRLF, no UTF-8", QByteArray("a\r\nb\xff\xfe\x00z\r", 9)},
            {"exactly one chunk", patternedBytes(100000)},
            {"two chunks and one byte", patternedBytes(250001)},
        };
        const struct {
            const char* name;
            Encryption encryption;
        } methods[] = {{"plain", Encryption::None},
                       {"AES-256", Encryption::Aes256},
                       {"traditional", Encryption::TraditionalPkware}};
        // Rows are every method crossed with every content, 3 × 5 = 15 rows, named like "empty,
        // AES-256".
        for (const auto& method : methods)
            for (const auto& content : contents)
                QTest::addRow("%s, %s", content.name, method.name)
                    << content.content << method.encryption;
    }
    void copiesContentExactly() {
        QFETCH(QByteArray, content);
        QFETCH(Encryption, encryption);
        if (encryption == Encryption::TraditionalPkware && !ZipBuilder::canWriteTraditional())
            QSKIP("this libzip cannot write traditional encryption");
        QCOMPARE(extract(ZipBuilder(ArchivePassword)
                             .add(QStringLiteral("Data/entry.bin"), content, encryption)
                             .add(QStringLiteral("Data/next.txt"), "next", encryption)),
                 QString());
        QCOMPARE(readFile(out(u"Data/entry.bin"_qs)), content);
        QCOMPARE(readFile(out(u"Data/next.txt"_qs)), QByteArray("next"));
    }

    void skipsMacResourcesButMakesTheirFolders() {
        QCOMPARE(extract(ZipBuilder(ArchivePassword)
                             .add(QStringLiteral("Data/LV.txt"), "lv")
                             .add(QStringLiteral("__MACOSX/"))
                             .add(QStringLiteral("__MACOSX/Data/._LV.txt"), "resource fork")
                             .add(QStringLiteral("__MACOSXtra.txt"), "prefix only")
                             .add(QStringLiteral("__macosx/lower/._x.txt"), "lower case")),
                 QString());
        // Every file whose name begins with __MACOSX in either case is left out, even
        // __MACOSXtra.txt with no slash after the prefix, while the folders on those paths are
        // still made.
        QCOMPARE(listTree(target_),
                 QStringList({u"Data/"_qs, u"Data/LV.txt"_qs, u"__MACOSX/"_qs, u"__MACOSX/Data/"_qs,
                              u"__macosx/"_qs, u"__macosx/lower/"_qs}));
    }

    void folderEntriesMakeFoldersOnly() {
        QCOMPARE(extract(ZipBuilder(ArchivePassword)
                             .add(QStringLiteral("Data/"))
                             .add(QStringLiteral("Data/Empty/"))
                             .add(QStringLiteral("/"))),
                 QString());
        // The entry "/" names the target itself and adds nothing.
        QCOMPARE(listTree(target_), QStringList({u"Data/"_qs, u"Data/Empty/"_qs}));
    }

    void slashesAddNoFolders_data() {
        QTest::addColumn<QString>("entryName");
        QTest::addColumn<QStringList>("tree");
        // Empty and "." fields are dropped and a leading slash stays inside the target:
        // "a//b/c.txt" gives a/, a/b/ and a/b/c.txt.
        QTest::newRow("doubled") << u"a//b/c.txt"_qs
                                 << QStringList({u"a/"_qs, u"a/b/"_qs, u"a/b/c.txt"_qs});
        QTest::newRow("leading") << u"/x.txt"_qs << QStringList({u"x.txt"_qs});
        QTest::newRow("several leading")
            << u"//a///y.txt"_qs << QStringList({u"a/"_qs, u"a/y.txt"_qs});
        QTest::newRow("trailing folder") << u"a//b//"_qs << QStringList({u"a/"_qs, u"a/b/"_qs});
        QTest::newRow("dot fields") << u"./a/./z.txt"_qs << QStringList({u"a/"_qs, u"a/z.txt"_qs});
    }
    void slashesAddNoFolders() {
        QFETCH(QString, entryName);
        QFETCH(QStringList, tree);
        QCOMPARE(extract(ZipBuilder(ArchivePassword).add(entryName, "content")), QString());
        QCOMPARE(listTree(target_), tree);
        if (!entryName.endsWith(u'/'))
            QCOMPARE(readFile(out(tree.last())), QByteArray("content"));
    }

    void replacesEarlierFilesWhole() {
        const QString path = out(u"Data/LV.txt"_qs);
        QVERIFY(QDir().mkpath(out(u"Data"_qs)));
        const QByteArray earlier = patternedBytes(5000);
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(earlier), earlier.size());
        }
        QVERIFY(writeUntouched());
        // A reader that has the earlier file open (a second running instance)
        // goes on reading the earlier content.
        QFile reader(path);
        // The reader opens before extraction and reads only afterwards.
        QVERIFY(reader.open(QIODevice::ReadOnly));

        QCOMPARE(extract(ZipBuilder(ArchivePassword).add(QStringLiteral("Data/LV.txt"), "short")),
                 QString());
        QCOMPARE(readFile(path), QByteArray("short"));
        // The open reader still sees all 5000 earlier bytes, which holds only if the file is
        // replaced rather than truncated and rewritten.
        QCOMPARE(reader.readAll(), earlier);
        QCOMPARE(readFile(out(u"Data/untouched.txt"_qs)), QByteArray("kept"));
        // The file beside it stays as it was, and no temporary file remains.
        QCOMPARE(listTree(target_),
                 QStringList({u"Data/"_qs, u"Data/LV.txt"_qs, u"Data/untouched.txt"_qs}));
    }

    void sevenZipAe2Archive() {
        // 7-Zip writes AE-2 entries with a CRC of 0, which this libzip still
        // checks at the end of entries of 20 bytes or more.
        QCOMPARE(extractArchive(archiveFixture(u"ae2-7zip.zip"_qs)), QString());
        QCOMPARE(readFile(out(u"Data/1-short.txt"_qs)), QByteArray("short\n"));
        QCOMPARE(readFile(out(u"Data/2-stored.txt"_qs)),
                 QByteArray("Stored entry of the fixture, longer than twenty bytes.\n"));
        QCOMPARE(readFile(out(u"Data/3-deflated.txt"_qs)), fixtureVerses());
        QCOMPARE(readFile(out(u"Data/5-after.txt"_qs)), QByteArray("After the locked entry.\n"));
    }

    void entryThatWillNotOpenIsSkipped() {
        // Data/4-locked.txt has another password; the entry after it still comes out.
        QCOMPARE(extractArchive(archiveFixture(u"ae2-7zip.zip"_qs)), QString());
        // The locked entry is missing from the tree, and the entry after it is present.
        QCOMPARE(listTree(target_),
                 QStringList({u"Data/"_qs, u"Data/1-short.txt"_qs, u"Data/2-stored.txt"_qs,
                              u"Data/3-deflated.txt"_qs, u"Data/5-after.txt"_qs}));
    }

    void infoZipTraditionalArchive() {
        QCOMPARE(extractArchive(archiveFixture(u"zipcrypto-infozip.zip"_qs)), QString());
        // This fixture holds only three entries and no locked one, so all of them come out.
        QCOMPARE(listTree(target_),
                 QStringList({u"Data/"_qs, u"Data/1-short.txt"_qs, u"Data/2-stored.txt"_qs,
                              u"Data/3-deflated.txt"_qs}));
        QCOMPARE(readFile(out(u"Data/1-short.txt"_qs)), QByteArray("short\n"));
        QCOMPARE(readFile(out(u"Data/2-stored.txt"_qs)),
                 QByteArray("Stored entry of the fixture, longer than twenty bytes.\n"));
        QCOMPARE(readFile(out(u"Data/3-deflated.txt"_qs)), fixtureVerses());
    }

    // A stop asked for in the middle of a large entry ends extraction there,
    // not at the entry's end: the entry is discarded and nothing follows.
    void stopInsideAnEntry_data() {
        QTest::addColumn<int>("stopAtAsk");
        QTest::newRow("before the first piece") << 1;
        QTest::newRow("after a few pieces") << 4;
    }
    void stopInsideAnEntry() {
        QFETCH(int, stopAtAsk);
        QVERIFY(ZipBuilder(ArchivePassword)
                    .add(u"Data/before.txt"_qs, "before")
                    .add(u"Data/P/Texte.txt"_qs, patternedBytes(3 << 20))
                    .add(u"Data/after.txt"_qs, "after")
                    .write(archive_));
        // The large entry begins once the first is done.
        bool inTexte = false;
        // The progress callback sets inTexte when it reports Data/before.txt and returns true to
        // go on.
        int asks = 0;
        const ExtractionReport report = UnzipData(
            archive_, target_, ArchivePassword, {},
            [&](qsizetype, qsizetype, const QString& name) {
                inTexte = name == u"Data/before.txt";
                return true;
            },
            [&] { return inTexte && ++asks >= stopAtAsk; });
        // cancelled marks the stop; the one entry finished before it stays in extracted.
        QVERIFY(report.cancelled);
        QCOMPARE(report.extracted, QStringList{u"Data/before.txt"_qs});
        QVERIFY(!QFile::exists(out(u"Data/P/Texte.txt"_qs)));
        QVERIFY(!QFile::exists(out(u"Data/after.txt"_qs)));
        // No partial or hidden temporary file remains in Data/P, whether or not the folder was
        // made.
        QCOMPARE(QDir(out(u"Data/P"_qs)).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    void archiveThatWillNotOpenYieldsNothing_data() {
        QTest::addColumn<QByteArray>("archiveContent"); // empty: no archive at all
        QTest::newRow("missing") << QByteArray();
        // The bytes start with the ZIP local header signature yet hold no archive.
        QTest::newRow("not a zip archive") << QByteArray("PK\x03\x04 but nothing more");
    }
    void archiveThatWillNotOpenYieldsNothing() {
        QFETCH(QByteArray, archiveContent);
        QFile::remove(archive_);
        if (!archiveContent.isEmpty()) {
            QFile file(archive_);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(archiveContent);
        }
        // Neither case is a write error: the fault lies in report_, and the target stays empty.
        QCOMPARE(extractArchive(archive_), QString());
        QCOMPARE(listTree(target_), QStringList());
    }
};

QTEST_GUILESS_MAIN(TestUnzipData)
#include "tst_unzipdata.moc"

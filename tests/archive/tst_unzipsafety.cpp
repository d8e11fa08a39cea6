// Extraction never writes outside its folder: unsafe entry names are refused,
// symbolic links found in the folder are never written through, and an output
// that cannot be created ends extraction with a message naming it. Also the
// paths that GetPath gives and the folders it makes.
#include "ArchiveTestUtil.h"
#include "archive/UnzipData.h"
#include "support/ZipBuilder.h"

#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

using namespace corvane;
using namespace corvane::test;

// Each test works in one temporary tree made by init. The tree has a work folder holding only the
// target folder, an outside folder beside it and the archive path beside both. A listing of work_
// or outside_ therefore shows anything written above, beside or out of the target.
class TestUnzipSafety : public QObject {
    Q_OBJECT

private:
    // The root that every test shares. init deletes its whole content, the root itself included,
    // and mkpath rebuilds the folders down to target_ and outside_.
    QTemporaryDir dir_;
    QString work_;    // holds the target folder and nothing else
    QString target_;  // the extraction folder
    QString outside_; // a folder that extraction must never touch
    // The archive that each test writes. It lies beside work and outside, so it never shows up in
    // their listings.
    QString archive_;

    // Joins with '/', so the result uses Qt's separators. native converts it for comparison with
    // error messages, which give paths in the platform's form.
    QString out(const QString& relative) const { return target_ + u'/' + relative; }
    QString native(const QString& relative) const {
        return QDir::toNativeSeparators(out(relative));
    }

    // False when ZipBuilder cannot write the archive to archive_.
    bool build(const ZipBuilder& builder) const { return builder.write(archive_); }
    // error must point to a QString, and it receives the report's writeError. The return value
    // tells whether extraction ran to its end. Rows in refusedNamesWriteNothing refuse an entry
    // and still expect true, so a skipped entry alone does not count as stopping.
    bool unzip(QString* error) const {
        const ExtractionReport report = UnzipData(archive_, target_, ArchivePassword);
        *error = report.writeError;
        return !report.stopped();
    }

    // A short write counts as failure, as does a file that cannot be opened.
    bool write(const QString& path, const QByteArray& content) const {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
    }

private Q_SLOTS:
    // QtTest calls this before every test function and before every data row, so no row sees
    // links, files or permissions left by another.
    void init() {
        QVERIFY(dir_.isValid());
        // Every path below is rebuilt, because removeRecursively deletes the root folder too.
        QDir(dir_.path()).removeRecursively();
        work_ = dir_.filePath(QStringLiteral("work"));
        target_ = work_ + u"/CorvaneData"_qs;
        outside_ = dir_.filePath(QStringLiteral("outside"));
        archive_ = dir_.filePath(QStringLiteral("Data.zip"));
        QVERIFY(QDir().mkpath(target_));
        QVERIFY(QDir().mkpath(outside_));
    }

    // These rows are reused by getPathRefusesUnsafeNames_data, so a name added here is checked
    // both through a whole extraction and through GetPath alone.
    void refusedNamesWriteNothing_data() {
        QTest::addColumn<QString>("entryName");
        QTest::newRow("parent at the start") << u"../x.txt"_qs;
        QTest::newRow("parent deeper") << u"Data/../../x.txt"_qs;
        QTest::newRow("parent as the last field") << u"Data/.."_qs;
        QTest::newRow("parent folder entry") << u"Data/../../y/"_qs;
        QTest::newRow("drive letter") << u"C:/x.txt"_qs;
        QTest::newRow("drive-relative") << u"c:x.txt"_qs;
        QTest::newRow("drive letter after a slash") << u"/D:/x.txt"_qs;
        QTest::newRow("backslash") << u"Data\\x.txt"_qs;
        QTest::newRow("backslash parent") << u"..\\x.txt"_qs;
        QTest::newRow("dot as the last field") << u"Data/."_qs;
    }
    // The refused entry comes first and a safe one follows it. Data/after.txt must still come out
    // with its content. The listing of work_, which holds only the target, must show nothing
    // beside or above the target, and outside_ must stay empty.
    void refusedNamesWriteNothing() {
        QFETCH(QString, entryName);
        QVERIFY(build(ZipBuilder(ArchivePassword)
                          .add(entryName, "unsafe")
                          .add(QStringLiteral("Data/after.txt"), "after")));
        QString error;
        QVERIFY2(unzip(&error), qPrintable(error));
        QCOMPARE(listTree(work_), QStringList({u"CorvaneData/"_qs, u"CorvaneData/Data/"_qs,
                                               u"CorvaneData/Data/after.txt"_qs}));
        QCOMPARE(listTree(outside_), QStringList());
        QCOMPARE(readFile(out(u"Data/after.txt"_qs)), QByteArray("after"));
    }

    // Takes every row of refusedNamesWriteNothing_data and adds one that only GetPath can be
    // given. The explicit byte count keeps the embedded NUL bytes in the name, which a count of -1
    // would cut off at the first NUL.
    void getPathRefusesUnsafeNames_data() {
        refusedNamesWriteNothing_data();
        // Found by fuzz_entry_name: an archive cannot carry such a name through
        // libzip, but the parser must not hand it on to the file system.
        QTest::newRow("NUL inside a field (fuzz find)")
            << QString::fromUtf8("faat/Manu`crata\0\0./.\xAE/txt", 25);
    }
    // GetPath must return an empty path and a message that begins with the fixed phrase quoting
    // the entry name as given. The listing, holding only the target, shows that no folder was made
    // for the fields before the unsafe one.
    void getPathRefusesUnsafeNames() {
        QFETCH(QString, entryName);
        QString error;
        QCOMPARE(GetPath(target_, entryName, &error), QString());
        QVERIFY2(error.startsWith(u"Corvane refuses the archive entry \"" + entryName + u"\": "),
                 qPrintable(error));
        QCOMPARE(listTree(work_), QStringList({u"CorvaneData/"_qs}));
    }

    // Each row puts a symbolic link on the folder chain of the entry, or where a folder of that
    // chain must go. The link points into outside_: at the folder itself, at a name that does not
    // exist, or at a regular file.
    void folderLinksAreNotWrittenThrough_data() {
        QTest::addColumn<QString>("link");       // below the target folder
        QTest::addColumn<QString>("linkTarget"); // relative to the outside folder
        QTest::addColumn<QString>("entryName");
        QTest::newRow("Data to a folder")
            << u"Data"_qs << u"."_qs << u"Data/Manuscripts/P/LV.txt"_qs;
        QTest::newRow("deeper folder")
            << u"Data/Manuscripts"_qs << u"."_qs << u"Data/Manuscripts/P/LV.txt"_qs;
        QTest::newRow("dangling") << u"Data"_qs << u"gone"_qs << u"Data/LV.txt"_qs;
        QTest::newRow("to a file") << u"Data"_qs << u"file.txt"_qs << u"Data/LV.txt"_qs;
    }
    // file.txt is written before the link is made, so the "to a file" row points at a real file.
    // cleanPath turns "outside/." into the outside folder itself. Extraction must stop with a
    // message that names the link's own path, not the entry's, and the outside folder must keep
    // its one file unchanged.
    void folderLinksAreNotWrittenThrough() {
        QFETCH(QString, link);
        QFETCH(QString, linkTarget);
        QFETCH(QString, entryName);
        QVERIFY(write(outside_ + u"/file.txt"_qs, "outside"));
        // Makes the parent of the link, which the "deeper folder" row needs because its link lies
        // under Data.
        QVERIFY(QDir().mkpath(QFileInfo(out(link)).path()));
        QVERIFY(QFile::link(QDir::cleanPath(outside_ + u'/' + linkTarget), out(link)));
        QVERIFY(build(ZipBuilder(ArchivePassword)
                          .add(QStringLiteral("first.txt"), "first")
                          .add(entryName, "through the link?")
                          .add(QStringLiteral("last.txt"), "last")));
        QString error;
        QVERIFY(!unzip(&error));
        QCOMPARE(error, u"Corvane cannot create the folder "_qs + native(link) +
                            u": a symbolic link stands in its place."_qs);
        QCOMPARE(listTree(outside_), QStringList({u"file.txt"_qs}));
        QCOMPARE(readFile(outside_ + u"/file.txt"_qs), QByteArray("outside"));
        // Extraction stopped at the failing entry.
        QVERIFY(QFileInfo::exists(out(u"first.txt"_qs)));
        QVERIFY(!QFileInfo::exists(out(u"last.txt"_qs)));
    }

    // A link that stands where a file entry itself goes is replaced by a regular file, whether it
    // points at a file or at a folder. Nothing is written through it. In the listing of the
    // target, Data/Folder has no trailing slash, so it is no longer listed as a folder.
    void fileLinkIsReplacedNotFollowed() {
        QVERIFY(write(outside_ + u"/secret.txt"_qs, "outside"));
        QVERIFY(QDir().mkpath(out(u"Data"_qs)));
        QVERIFY(QFile::link(outside_ + u"/secret.txt"_qs, out(u"Data/LV.txt"_qs)));
        QVERIFY(QFile::link(outside_, out(u"Data/Folder"_qs)));
        QVERIFY(build(ZipBuilder(ArchivePassword)
                          .add(QStringLiteral("Data/LV.txt"), "extracted")
                          .add(QStringLiteral("Data/Folder"), "a file now")));
        QString error;
        // Unlike a link on the folder chain, a link in the place of the item does not end
        // extraction.
        QVERIFY2(unzip(&error), qPrintable(error));
        QCOMPARE(readFile(outside_ + u"/secret.txt"_qs), QByteArray("outside"));
        QCOMPARE(listTree(outside_), QStringList({u"secret.txt"_qs}));
        QCOMPARE(listTree(target_),
                 QStringList({u"Data/"_qs, u"Data/Folder"_qs, u"Data/LV.txt"_qs}));
        QCOMPARE(readFile(out(u"Data/LV.txt"_qs)), QByteArray("extracted"));
        QCOMPARE(readFile(out(u"Data/Folder"_qs)), QByteArray("a file now"));
    }

    // An entry whose name no folder can hold, or that clashes with what an
    // earlier entry of the same archive made, is refused by itself and
    // reported; the entries after it come out. A stored link is no data file.
    void entriesThatCannotComeOutAreSkipped_data() {
        // Selects how the archive is built. Any shape other than link, file or folder takes the
        // last branch, which adds just the name expected to be skipped.
        QTest::addColumn<QString>("shape");
        QTest::addColumn<QStringList>("skipped");
        QTest::addColumn<QStringList>("extracted");
        // The 5,000-character name is both the entry added and the one expected in skipped. The
        // "deep" row works the same way through skipped.constFirst(), a path with a 300-character
        // folder field.
        const QString longName = u"Data/"_qs + QString(5000, u'x') + u".txt"_qs;
        QTest::newRow("a name of 5,000 characters")
            << longName << QStringList{longName} << QStringList{u"Data/after.txt"_qs};
        QTest::newRow("a folder name of 300 characters")
            << u"deep"_qs << QStringList{u"Data/"_qs + QString(300, u'y') + u"/a.txt"_qs}
            << QStringList{u"Data/after.txt"_qs};
        QTest::newRow("a link entry, then a file under it")
            << u"link"_qs << QStringList{u"Data/Link"_qs}
            << QStringList{u"Data/Link/file.txt"_qs, u"Data/after.txt"_qs};
        QTest::newRow("a file entry, then a file under it")
            << u"file"_qs << QStringList{u"Data/Link/file.txt"_qs}
            << QStringList{u"Data/Link"_qs, u"Data/after.txt"_qs};
        QTest::newRow("a file under a folder, then a file of the folder's name")
            << u"folder"_qs << QStringList{u"Data/Link"_qs}
            << QStringList{u"Data/Link/file.txt"_qs, u"Data/after.txt"_qs};
    }
    // Each skipped entry must carry the reason RefusedName, and writeError must stay empty. A skip
    // never ends extraction, so Data/after.txt always comes out. The report is read whole here
    // rather than through unzip.
    void entriesThatCannotComeOutAreSkipped() {
        QFETCH(QString, shape);
        QFETCH(QStringList, skipped);
        QFETCH(QStringList, extracted);
        ZipBuilder builder(ArchivePassword);
        // link: the stored link is skipped, and Data/Link is then made as a plain folder for the
        // file under it. file: the file Data/Link comes out, and the later entry that needs
        // Data/Link as a folder is refused. folder: the reverse, the file under Data/Link comes
        // out and the later file of that name is refused.
        if (shape == u"link")
            builder.addLink(u"Data/Link"_qs, "../../../outside").add(u"Data/Link/file.txt"_qs, "in");
        else if (shape == u"file")
            builder.add(u"Data/Link"_qs, "a file").add(u"Data/Link/file.txt"_qs, "in");
        else if (shape == u"folder")
            builder.add(u"Data/Link/file.txt"_qs, "in").add(u"Data/Link"_qs, "a file");
        else
            builder.add(skipped.constFirst(), "long");
        QVERIFY(build(builder.add(u"Data/after.txt"_qs, "after")));
        const ExtractionReport report = UnzipData(archive_, target_, ArchivePassword);
        QCOMPARE(report.writeError, QString());
        QStringList names;
        for (const SkippedEntry& entry : report.skipped) {
            names.append(entry.name);
            QCOMPARE(entry.reason, SkippedEntry::Reason::RefusedName);
        }
        QCOMPARE(names, skipped);
        QCOMPARE(report.extracted, extracted);
        QCOMPARE(readFile(out(u"Data/after.txt"_qs)), QByteArray("after"));
        QCOMPARE(listTree(outside_), QStringList());
    }

    // The archive holds first.txt, the failing entry and then last.txt. This shows both that
    // extraction ends at the failure and where it ends.
    void outputThatCannotBeCreatedEndsExtraction_data() {
        QTest::addColumn<QString>("blocker");   // made before extraction; "/" ends a folder
        QTest::addColumn<QString>("entryName"); // the entry that fails
        QTest::addColumn<QString>("message");   // the message up to the system's cause
        // A file named Data stops the folder from being made, so the message names the folder Data
        // and not the entry.
        QTest::newRow("file where a folder must be")
            << u"Data"_qs << u"Data/LV.txt"_qs << u"Corvane cannot create the folder %1: "_qs;
        // A folder that is not empty takes the place of the file Data/LV.txt.
        QTest::newRow("folder where the file must be")
            << u"Data/LV.txt/keep/"_qs << u"Data/LV.txt"_qs
            << u"Corvane cannot write the file %1: "_qs;
        // Data exists, but the test takes away its write permission before extraction.
        QTest::newRow("read-only folder")
            << u"Data/"_qs << u"Data/LV.txt"_qs << u"Corvane cannot write the file %1: "_qs;
    }
    void outputThatCannotBeCreatedEndsExtraction() {
        QFETCH(QString, blocker);
        QFETCH(QString, entryName);
        QFETCH(QString, message);
        // Only the read-only row has the blocker "Data/".
        const bool readOnly = blocker == u"Data/";
        if (readOnly && ::geteuid() == 0)
            QSKIP("the superuser may write into read-only folders");
        if (blocker.endsWith(u'/'))
            QVERIFY(QDir().mkpath(out(blocker)));
        else
            QVERIFY(write(out(blocker), "in the way"));
        // The owner keeps read and search on Data but loses write, so no file can be created in
        // it.
        if (readOnly)
            QVERIFY(QFile::setPermissions(out(u"Data"_qs), QFile::ReadOwner | QFile::ExeOwner));
        QVERIFY(build(ZipBuilder(ArchivePassword)
                          .add(QStringLiteral("first.txt"), "first")
                          .add(entryName, "content")
                          .add(QStringLiteral("last.txt"), "last")));
        // The listing is taken after the blocker is made, so the final comparison counts only what
        // extraction added.
        const QStringList before = listTree(target_);

        QString error;
        const bool ok = unzip(&error);
        // The permissions are given back before any check, because a failing QVERIFY returns at
        // once and would skip a later restore.
        if (readOnly)
            QFile::setPermissions(out(u"Data"_qs),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(!ok);
        // Only the file-blocker row names the folder. For example, with blocker "Data" the message
        // begins "Corvane cannot create the folder <target>/Data: ". The other rows name the
        // entry's own path.
        const QString failing = blocker == u"Data"_qs ? u"Data"_qs : entryName;
        // Only the prefix is compared, since the rest is the cause the system gives.
        QVERIFY2(error.startsWith(message.arg(native(failing))), qPrintable(error));
        // The message must be a single line that ends in a period.
        QVERIFY2(error.endsWith(u'.') && !error.contains(u'\n'), qPrintable(error));
        // Only the entry before the failing one came out, and no partial file is left.
        QCOMPARE(listTree(target_), QStringList(before) << u"first.txt"_qs);
    }

    // With link true the target folder is replaced by a link to outside_; otherwise it is only
    // removed.
    void unusableTargetFolderIsReported_data() {
        QTest::addColumn<bool>("link"); // else missing
        QTest::addColumn<QString>("cause");
        QTest::newRow("missing") << false << u"No such file or directory"_qs;
        QTest::newRow("a link to a folder") << true << u"a symbolic link stands in its place"_qs;
    }
    void unusableTargetFolderIsReported() {
        QFETCH(bool, link);
        QFETCH(QString, cause);
        QVERIFY(build(ZipBuilder(ArchivePassword).add(QStringLiteral("Data/LV.txt"), "lv")));
        // Deletes the target folder itself, so the "missing" row has no target at all.
        QVERIFY(QDir(target_).removeRecursively());
        if (link)
            QVERIFY(QFile::link(outside_, target_));
        QString error;
        QVERIFY(!unzip(&error));
        // The message names the target in native form, then gives the row's cause and a closing
        // period.
        QCOMPARE(error, u"Corvane cannot write into the folder "_qs +
                            QDir::toNativeSeparators(target_) + u": "_qs + cause + u'.');
        QCOMPARE(listTree(outside_), QStringList());
    }

    // entryName is what GetPath receives, path the result expected under the target, and tree
    // every item that must exist there afterwards.
    void getPathMakesFoldersButNotTheItem_data() {
        QTest::addColumn<QString>("entryName");
        QTest::addColumn<QString>("path"); // relative to the target folder
        QTest::addColumn<QStringList>("tree");
        QTest::newRow("file") << u"Data/Manuscripts/P/LV.txt"_qs << u"Data/Manuscripts/P/LV.txt"_qs
                              << QStringList({u"Data/"_qs, u"Data/Manuscripts/"_qs,
                                              u"Data/Manuscripts/P/"_qs});
        // The empty field between the two slashes is dropped, so the path is a/b. The listing
        // expects both a and a/b as folders.
        QTest::newRow("folder name")
            << u"a//b/"_qs << u"a/b"_qs << QStringList({u"a/"_qs, u"a/b/"_qs});
        // A leading slash is dropped. A file at the top level needs no folder, so nothing is made.
        QTest::newRow("top level") << u"/x.txt"_qs << u"x.txt"_qs << QStringList();
        // The empty path turns the expected value into cleanPath(target_ + "/"), which is the
        // target folder itself.
        QTest::newRow("root folder entry") << u"/"_qs << QString() << QStringList();
    }
    void getPathMakesFoldersButNotTheItem() {
        QFETCH(QString, entryName);
        QFETCH(QString, path);
        QFETCH(QStringList, tree);
        QString error;
        // The expected path goes through cleanPath so that the empty path of the last row compares
        // equal to the target itself.
        QCOMPARE(GetPath(target_, entryName, &error), QDir::cleanPath(target_ + u'/' + path));
        QCOMPARE(error, QString());
        QCOMPARE(listTree(target_), tree);
    }

    // A link to outside_ stands where the folder Data must go. GetPath must refuse to pass through
    // it, name the link in native form and make nothing in the outside folder.
    void getPathReportsALinkInTheWay() {
        QVERIFY(QFile::link(outside_, out(u"Data"_qs)));
        QString error;
        QCOMPARE(GetPath(target_, u"Data/P/LV.txt"_qs, &error), QString());
        QCOMPARE(error, u"Corvane cannot create the folder "_qs + native(u"Data"_qs) +
                            u": a symbolic link stands in its place."_qs);
        QCOMPARE(listTree(outside_), QStringList());
    }
};

QTEST_GUILESS_MAIN(TestUnzipSafety)
#include "tst_unzipsafety.moc"

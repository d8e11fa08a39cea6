// Deleting an extracted folder: whatever the length of its paths or its
// depth, without ever following a symbolic link out of it.
#include "ArchiveTestUtil.h"
#include "archive/RemoveTree.h"

#include <QTemporaryDir>
#include <QTest>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace corvane;
using namespace corvane::test;

namespace {

// Makes `depth` nested folders of names `nameLength` long below folder, each
// holding one file, by descriptor (a path this long cannot be named whole).
// Returns the length in bytes of the deepest file's path below folder.
qsizetype makeDeepTree(const QString& folder, int depth, int nameLength) {
    // The walk holds a descriptor to one folder and moves down with openat, so no call ever sees a
    // path longer than one name; a failed open makes fd negative and ends the loop early.
    int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    qsizetype length = 0;
    for (int level = 0; level < depth && fd >= 0; ++level) {
        // Each level's name is nameLength copies of one letter cycling through a to z, so level 26
        // uses 'a' again.
        const QByteArray name(nameLength, char('a' + level % 26));
        // Every level gets its own file before its child folder is made, so each folder holds one
        // file and one subfolder.
        const int file = ::openat(fd, "text.txt", O_WRONLY | O_CREAT, 0600);
        if (file >= 0)
            ::close(file);
        ::mkdirat(fd, name.constData(), 0700);
        const int child = ::openat(fd, name.constData(), O_RDONLY | O_DIRECTORY);
        ::close(fd);
        // The parent is closed as soon as the child is open, so even depth 1500 holds at most two
        // descriptors at once.
        fd = child;
        // Each level adds its name and one slash: 30 levels of 200 give 30 × 201 = 6030 bytes.
        length += nameLength + 1;
    }
    if (fd >= 0) {
        const int file = ::openat(fd, "text.txt", O_WRONLY | O_CREAT, 0600);
        if (file >= 0)
            ::close(file);
        ::close(fd);
    }
    // sizeof counts the terminating zero, so the minus one adds the 8 bytes of "text.txt": 6030 +
    // 8 = 6038 for the PATH_MAX row.
    return length + qsizetype(sizeof "text.txt") - 1;
}

} // namespace

class TestRemoveTree : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void deletesWhateverTheDepth_data() {
        QTest::addColumn<int>("depth");
        QTest::addColumn<int>("nameLength");
        // Depth 0 still writes a file directly in Data, so even the flat tree is not empty.
        QTest::newRow("flat") << 0 << 1;
        QTest::newRow("a few folders") << 3 << 8;
        QTest::newRow("paths longer than PATH_MAX") << 30 << 200;
        QTest::newRow("deeper than the open-file limit") << 1500 << 1;
    }
    void deletesWhateverTheDepth() {
        QFETCH(int, depth);
        QFETCH(int, nameLength);
        QTemporaryDir dir;
        const QString data = dir.filePath(QStringLiteral("Data"));
        QVERIFY(QDir().mkpath(data));
        const qsizetype length = makeDeepTree(data, depth, nameLength);
        // Only the depth-30 row must exceed 4096 bytes, the usual Linux PATH_MAX, which proves
        // that the row tests what its name says.
        if (depth == 30)
            QVERIFY(length > 4096);
        QString error;
        QVERIFY2(RemoveTree(data, &error), qPrintable(error));
        // Listing the temporary folder rather than Data shows that Data itself is gone, not only
        // its contents.
        QCOMPARE(listTree(dir.path()), QStringList());
    }

    void linksAreDeletedNotFollowed_data() {
        QTest::addColumn<QString>("link"); // below the tree; "Data" is the tree itself
        QTest::addColumn<bool>("toFolder");
        QTest::newRow("folder link inside") << u"Data/Manuscripts/P"_qs << true;
        QTest::newRow("file link inside") << u"Data/LV.txt"_qs << false;
        QTest::newRow("the tree itself a link") << u"Data"_qs << true;
    }
    void linksAreDeletedNotFollowed() {
        QFETCH(QString, link);
        QFETCH(bool, toFolder);
        QTemporaryDir dir;
        const QString outside = dir.filePath(QStringLiteral("outside"));
        QVERIFY(QDir().mkpath(outside + u"/kept"_qs));
        QFile file(outside + u"/kept/secret.txt"_qs);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("outside") == 7);
        file.close();
        QVERIFY(QDir().mkpath(QFileInfo(dir.filePath(link)).path()));
        // With toFolder the link points at the whole outside folder; otherwise it points at the
        // single file in outside/kept.
        QVERIFY(QFile::link(toFolder ? outside : file.fileName(), dir.filePath(link)));

        QString error;
        QVERIFY2(RemoveTree(dir.filePath(QStringLiteral("Data")), &error), qPrintable(error));
        // Everything under outside must remain, while the link, which listTree would show with
        // "@", must be gone.
        QCOMPARE(listTree(dir.path()),
                 QStringList({u"outside/"_qs, u"outside/kept/"_qs, u"outside/kept/secret.txt"_qs}));
        QCOMPARE(readFile(file.fileName()), QByteArray("outside"));
    }

    void missingTreeCountsAsDeleted() {
        QTemporaryDir dir;
        QString error;
        QVERIFY(RemoveTree(dir.filePath(QStringLiteral("Data")), &error));
        QVERIFY(RemoveTree(dir.filePath(QStringLiteral("gone/Data")), &error));
        // Neither a missing tree nor a missing parent folder sets an error.
        QCOMPARE(error, QString());
    }

    void whatStaysIsNamed() {
        if (::geteuid() == 0)
            QSKIP("root deletes in a read-only folder");
        QTemporaryDir dir;
        const QString locked = dir.filePath(QStringLiteral("Data/locked"));
        QVERIFY(QDir().mkpath(locked));
        QFile file(locked + u"/LV.txt"_qs);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // 0500 takes write permission away from locked, so its file cannot be unlinked while the
        // folder can still be read.
        QVERIFY(::chmod(QFile::encodeName(locked).constData(), 0500) == 0);
        QString error;
        QCOMPARE(RemoveTree(dir.filePath(QStringLiteral("Data")), &error), false);
        // The message must begin with the first item that stays, written in native separators.
        QVERIFY2(error.startsWith(u"Corvane cannot delete "_qs +
                                  QDir::toNativeSeparators(locked + u"/LV.txt"_qs)),
                 qPrintable(error));
        ::chmod(QFile::encodeName(locked).constData(), 0700);
    }
};

QTEST_GUILESS_MAIN(TestRemoveTree)
#include "tst_removetree.moc"

// Where start-up finds Data.zip: beside the program first, as in a build
// folder, then in the installed data folders in their order. Every file that
// must not be taken holds bytes that are no archive, so taking it would end
// start-up with an extraction error instead of a reader that is ready.

#include "base/BuildConfig.h"
#include "startup/ThisApp.h"
#include "support/DataFixture.h"
#include "support/EnvironmentGuard.h"
#include "support/ZipBuilder.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace corvane;
using namespace Qt::Literals::StringLiterals;

namespace {

// The start of the single message shown when no folder holds Data.zip; each searched folder
// follows it on a line of its own.
const QString MissingText = u"Please put `data.zip' file in the same folder/directory as Corvane."
                            u"\n\nCorvane looks for a file named exactly \"Data.zip\" (capitals "
                            u"count) in these folders, in this order:"_s;

// A program folder and two installed data folders below one temporary folder.
struct Installation {
    QTemporaryDir root;
    StartupPaths paths;
    QStringList messages;

    // bin stands for the program folder, and share1 and share2 for the installed data folders,
    // searched in that order.
    Installation() {
        for (const char* name : {"bin", "share1", "share2", "temp", "config"})
            QDir(root.path()).mkdir(QString::fromLatin1(name));
        paths.programFolder = root.filePath(u"bin"_s);
        paths.dataFolders = {root.filePath(u"share1"_s), root.filePath(u"share2"_s)};
        paths.tempFolder = root.filePath(u"temp"_s);
        paths.preferencesRoot = root.filePath(u"config"_s);
    }

    // "folder/name": the real archive when it is `real`, else bytes that no
    // extraction accepts; a name ending in "/" becomes a folder.
    void place(const QString& entry, const QString& real) const {
        const QString path = root.filePath(entry);
        // A trailing slash makes a folder rather than a file, to show that a folder named Data.zip
        // is not taken.
        if (entry.endsWith(u'/')) {
            QVERIFY(QDir().mkpath(path));
        } else if (entry == real) {
            QTemporaryDir tree;
            test::writeSmallDataSet(tree.path());
            QVERIFY(test::ZipBuilder(QString::fromUtf8(build::DataPassword))
                        .addTree(tree.filePath(u"Data"_s))
                        .write(path));
        } else {
            test::writeFile(root.path(), entry, "not an archive\n");
        }
    }

    // Messages are collected in the order start-up sends them, for comparison as one list.
    MessageSink sink() {
        return [this](const QString& message) {
            messages << message;
        };
    }
};

} // namespace

class DataLocationTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void archiveIsTakenFromTheFirstFolderHoldingIt_data() {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("real");
        // Each row lists the entries to place and which one is the real archive; start-up can
        // reach Ready only by taking that one.
        QTest::newRow("beside the program") << QStringList{u"bin/Data.zip"_s} << u"bin/Data.zip"_s;
        QTest::newRow("beside the program before the installed one")
            << QStringList{u"bin/Data.zip"_s, u"share1/Data.zip"_s} << u"bin/Data.zip"_s;
        QTest::newRow("installed, nothing beside the program")
            << QStringList{u"share2/Data.zip"_s} << u"share2/Data.zip"_s;
        QTest::newRow("first installed folder before the second")
            << QStringList{u"share1/Data.zip"_s, u"share2/Data.zip"_s} << u"share1/Data.zip"_s;
        // The name is matched with its case, so data.zip and DATA.ZIP beside the program are
        // expected to be passed over.
        QTest::newRow("other capitals are another name")
            << QStringList{u"bin/data.zip"_s, u"bin/DATA.ZIP"_s, u"share1/Data.zip"_s}
            << u"share1/Data.zip"_s;
        QTest::newRow("a folder named Data.zip is passed over")
            << QStringList{u"bin/Data.zip/"_s, u"share2/Data.zip"_s} << u"share2/Data.zip"_s;
    }

    void archiveIsTakenFromTheFirstFolderHoldingIt() {
        QFETCH(QStringList, entries);
        QFETCH(QString, real);
        Installation installation;
        for (const QString& entry : entries)
            installation.place(entry, real);
        ThisApp app;
        // Ready with no messages shows that no file holding the bad bytes was opened.
        QCOMPARE(app.OpenThis(installation.paths, installation.sink()), StartupOutcome::Ready);
        QCOMPARE(installation.messages, QStringList());
        // The small data set gives seven entries in ManuscriptDic.
        QCOMPARE(app.data()->ManuscriptDic.size(), 7);
        app.Close();
    }

    void missingArchiveNamesEveryFolderSearched() {
        Installation installation;
        // These names differ from Data.zip only in case, so no folder holds the exact name.
        installation.place(u"bin/data.zip"_s, QString());
        installation.place(u"share2/Data.ZIP"_s, QString());
        // The program folder given again, spelt otherwise, is searched and named once.
        installation.paths.dataFolders.prepend(installation.paths.programFolder + u"/."_s);
        ThisApp app;
        // With no archive found, start-up ends with Quit after its message.
        QCOMPARE(app.OpenThis(installation.paths, installation.sink()), StartupOutcome::Quit);
        const QDir root(installation.root.path());
        // Each folder appears once, in search order and as a full path, with the repeated program
        // folder dropped.
        QCOMPARE(installation.messages,
                 QStringList{MissingText + u'\n' + root.filePath(u"bin"_s) + u'\n' +
                             root.filePath(u"share1"_s) + u'\n' + root.filePath(u"share2"_s)});
        // Nothing is extracted into the temporary folder, and DataFolder stays empty.
        QCOMPARE(QDir(installation.paths.tempFolder).isEmpty(), true);
        QCOMPARE(app.DataFolder, QString());
        app.Close();
    }

    void runningProgramSearchesBesideItselfThenTheDataLocations() {
        // qputenv changes the environment of the whole process, so the guard restores both
        // variables when the test ends.
        const test::EnvironmentGuard environment{"XDG_DATA_HOME", "XDG_DATA_DIRS"};
        qputenv("XDG_DATA_HOME", "/home/reader/.local/share");
        qputenv("XDG_DATA_DIRS", "/usr/local/share:/usr/share/");
        const QString program = QCoreApplication::applicationDirPath();
        // Expected order: the program folder, then the installed data folder relative to it after
        // cleanPath, then each XDG data folder with corvane appended, the trailing slash of
        // /usr/share/ giving no double slash.
        QCOMPARE(StartupPaths::programSearchFolders(),
                 (QStringList{program,
                              QDir::cleanPath(program + u"/"_s +
                                              QString::fromUtf8(build::InstalledDataFromProgram)),
                              u"/home/reader/.local/share/corvane"_s, u"/usr/local/share/corvane"_s,
                              u"/usr/share/corvane"_s}));
    }
};

// Runs the tests without a GUI application object, with moc code for the class taken from the
// include below.
QTEST_GUILESS_MAIN(DataLocationTest)
#include "tst_datalocation.moc"

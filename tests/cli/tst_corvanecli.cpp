// The corvane-cli program itself, run as a separate process on a data folder
// and on an archive that the test builds.

#include "base/BuildConfig.h"
#include "support/CliProcess.h"
#include "support/DataFixture.h"
#include "support/ZipBuilder.h"

#include <QDir>
#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using namespace corvane;
using namespace Qt::Literals::StringLiterals;

namespace {

using Result = test::CliRun;

// The script is one comment line and four session commands fed on standard input; checkReading
// expects four output lines for it.
const QByteArray Script = "# look up laisse 2 of P\ntype 2\nok\nselect 1\ncopy 2\n";

} // namespace

class CorvaneCliTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    // When a temporary folder is given, TMPDIR and XDG_RUNTIME_DIR both point at it, so the test
    // can see what the program leaves there; otherwise the environment is passed through
    // unchanged.
    static Result runCli(const QStringList& arguments, const QByteArray& input,
                         const QString& tempFolder = QString()) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (!tempFolder.isEmpty()) {
            env.insert(u"TMPDIR"_s, tempFolder);
            env.insert(u"XDG_RUNTIME_DIR"_s, tempFolder);
        }
        return test::RunCli(arguments, input, env);
    }

    // A good session exits 0 with nothing on standard error, and its last JSON line reports
    // witness P, laisse 2 and the copied verse.
    static void checkReading(const Result& result) {
        QCOMPARE(result.code, 0);
        QCOMPARE(result.errors, QString());
        QCOMPARE(result.lines.size(), 4);
        const QJsonObject last = QJsonDocument::fromJson(result.lines.at(3).toUtf8()).object();
        QCOMPARE(last.value(u"sigla").toString(), u"P"_s);
        QCOMPARE(last.value(u"laisseNum").toInteger(), 2);
        QCOMPARE(last.value(u"clipboard").toString(), u"Verse 4 of P\nP 4-4"_s);
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        test::writeSmallDataSet(dir_.path());
    }

    void dataFolder() {
        QTemporaryDir temp;
        QVERIFY(temp.isValid());
        checkReading(
            runCli({u"--data"_s, dir_.filePath(u"Data"_s), u"session"_s}, Script, temp.path()));
        // A run on a folder extracts nothing and needs no folder of its own.
        QCOMPARE(
            QDir(temp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList());
    }

    void archive() {
        const QString zip = dir_.filePath(u"Other.zip"_s);
        // The archive is built from the same Data tree with the build's data password, so reading
        // it must give the same answers as the folder.
        QVERIFY(test::ZipBuilder(QString::fromUtf8(build::DataPassword))
                    .addTree(dir_.filePath(u"Data"_s))
                    .write(zip));
        QTemporaryDir temp;
        QVERIFY(temp.isValid());
        checkReading(runCli({u"--archive"_s, zip, u"session"_s}, Script, temp.path()));
        // The private extraction went with the command: no file is left but
        // the per-user temporary folder's lock files.
        QStringList left;
        // Files are walked recursively, hidden ones included, and only files ending in .lock may
        // remain.
        QDirIterator it(temp.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            if (const QString file = it.next(); !file.endsWith(u".lock"_s))
                left << file;
        QCOMPARE(left, QStringList());
    }

    void archiveWithAnotherPassword() {
        const QString zip = dir_.filePath(u"Locked.zip"_s);
        // The same tree packed under another password fails at start-up with code 1 and produces
        // no session output.
        QVERIFY(
            test::ZipBuilder(u"not the password"_s).addTree(dir_.filePath(u"Data"_s)).write(zip));
        QTemporaryDir temp;
        const Result result = runCli({u"--archive"_s, zip, u"session"_s}, Script, temp.path());
        // Start-up says why it cannot go on, and the run fails.
        QCOMPARE(result.code, 1);
        QVERIFY2(result.errors.contains(u"password is wrong"_s), qPrintable(result.errors));
        QCOMPARE(result.lines, QStringList());
    }

    // Every command that reads the data set fails, with start-up's reason,
    // when the archive gives none.
    void unreadableArchiveFails_data() {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QStringList>("command");
        QTest::addColumn<QString>("reason");
        const QStringList session{u"session"_s};
        const QStringList search{u"search"_s, u"verse"_s};
        const QStringList map{u"map"_s, u"--format"_s, u"svg"_s, u"--out"_s, u"OUT"_s};
        // Each of three damages is paired with each of three commands, making nine rows such as
        // "empty archive, map".
        for (const auto& [name, command] :
             {std::pair{u"session"_s, session}, {u"search"_s, search}, {u"map"_s, map}}) {
            const QByteArray row = name.toUtf8();
            QTest::addRow("not a ZIP archive, %s", row.constData())
                << u"text"_s << command << u"not a ZIP archive"_s;
            QTest::addRow("empty archive, %s", row.constData())
                << u"empty"_s << command << u"Error: ThisAp/OpenThis"_s;
            QTest::addRow("most entries locked otherwise, %s", row.constData())
                << u"password"_s << command << u"password is wrong"_s;
        }
    }
    void unreadableArchiveFails() {
        QFETCH(QString, damage);
        QFETCH(QStringList, command);
        QFETCH(QString, reason);
        QTemporaryDir temp;
        const QString zip = temp.filePath(u"Bad.zip"_s);
        if (damage == u"text") {
            // A plain text file is given the .zip name.
            test::writeFile(temp.path(), u"Bad.zip"_s, "Not an archive at all, only some text.\n");
        } else if (damage == u"empty") {
            // A valid archive whose single entry is an unencrypted readme holds none of the data
            // set.
            QVERIFY(test::ZipBuilder()
                        .add(u"readme.txt"_s, "nothing", test::ZipBuilder::Encryption::None)
                        .write(zip));
        } else {
            // One entry with the right password among several with another,
            // as when a wrong password passes one entry's check byte.
            QVERIFY(test::ZipBuilder(u"not the password"_s)
                        .addTree(dir_.filePath(u"Data"_s))
                        .setPassword(QString::fromUtf8(build::DataPassword))
                        .add(u"Data/Correspondances/Extra.txt"_s, "P\tT\n001\t001\n")
                        .write(zip));
        }
        // The map row's OUT placeholder becomes a path in this row's own temporary folder, which
        // the data function cannot know.
        command.replaceInStrings(u"OUT"_s, temp.filePath(u"map.svg"_s));
        // No input is given, since each command must fail before it reads any.
        const Result result = runCli(QStringList{u"--archive"_s, zip} + command, {}, temp.path());
        QCOMPARE(result.code, 1);
        QVERIFY2(result.errors.contains(reason), qPrintable(result.errors));
    }

    void usageErrors_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("no command") << QStringList();
        QTest::newRow("unknown option") << QStringList{u"--bogus"_s, u"session"_s};
        QTest::newRow("unknown command")
            << QStringList{u"--data"_s, dir_.filePath(u"Data"_s), u"list"_s};
    }

    void usageErrors() {
        QFETCH(QStringList, arguments);
        // Usage errors end with code 2, print no output lines and show the usage text on standard
        // error.
        const Result result = runCli(arguments, Script);
        QCOMPARE(result.code, 2);
        QCOMPARE(result.lines, QStringList());
        QVERIFY(result.errors.contains(u"Usage: corvane-cli"_s));
    }
};

QTEST_GUILESS_MAIN(CorvaneCliTest)
#include "tst_corvanecli.moc"

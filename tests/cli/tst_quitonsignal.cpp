// A termination signal quits both programs as the user would: started on an
// archive, running and waiting for input or in its event loop, each deletes
// every file it extracted and ends with 128 + the signal's number. So does
// the window when its X server goes away (Qt then ends the program by exit()).

#include "base/BuildConfig.h"
#include "support/DataFixture.h"
#include "support/ZipBuilder.h"

#include <QDirIterator>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/stat.h>
#include <utility>

using namespace corvane;
using namespace Qt::Literals::StringLiterals;

namespace {

// The files below folder, relative to it (the lock files of the working folder apart).
QStringList filesBelow(const QString& folder) {
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = QDir(folder).relativeFilePath(it.next());
        if (!file.endsWith(u".lock"_s))
            files << file;
    }
    return files;
}

} // namespace

class QuitOnSignalTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString archive_;

    // Starts the window on the Data.zip beside it, extracting into the
    // private runtime folder, and waits until extraction is done (the note
    // beside the data is written then).
    static void startWindow(QProcess& window, const QString& runtime,
                            const QList<std::pair<QString, QString>>& variables) {
        QVERIFY(::chmod(QFile::encodeName(runtime).constData(), 0700) == 0);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"XDG_RUNTIME_DIR"_s, runtime);
        env.insert(u"XDG_CONFIG_HOME"_s, runtime + u"/config"_s);
        for (const auto& [name, value] : variables)
            env.insert(name, value);
        window.setProcessEnvironment(env);
        window.start(QStringLiteral(CORVANE_BIN_DIR "/corvane"), QStringList());
        QVERIFY(window.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(runtime + u"/CorvaneData/.extracted"_s), 120000);
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        test::writeSmallDataSet(dir_.path());
        archive_ = dir_.filePath(u"Data.zip"_s);
        QVERIFY(test::ZipBuilder(QString::fromUtf8(build::DataPassword))
                    .addTree(dir_.filePath(u"Data"_s))
                    .write(archive_));
    }

    void cliSessionQuitsAndDeletes_data() {
        QTest::addColumn<int>("signal");
        QTest::addColumn<bool>("besideProgram"); // else --archive, extracted below TMPDIR
        QTest::newRow("SIGTERM, --archive") << int(SIGTERM) << false;
        QTest::newRow("SIGHUP, --archive") << int(SIGHUP) << false;
        QTest::newRow("SIGINT, --archive") << int(SIGINT) << false;
        QTest::newRow("SIGTERM, runtime folder") << int(SIGTERM) << true;
    }
    void cliSessionQuitsAndDeletes() {
        QFETCH(int, signal);
        QFETCH(bool, besideProgram);
        QTemporaryDir temp;
        QVERIFY(::chmod(QFile::encodeName(temp.path()).constData(), 0700) == 0);
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"TMPDIR"_s, temp.path());
        env.insert(u"XDG_RUNTIME_DIR"_s, temp.path());
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(CORVANE_BIN_DIR "/corvane-cli"),
                      besideProgram ? QStringList{u"session"_s}
                                    : QStringList{u"--archive"_s, archive_, u"session"_s});
        QVERIFY(process.waitForStarted());
        // One answer shows the data loaded and the session waiting for more.
        process.write("type 2\n");
        QVERIFY(process.waitForReadyRead(60000));
        QVERIFY2(process.readAllStandardOutput().startsWith('{'),
                 process.readAllStandardError().constData());
        QVERIFY(!filesBelow(temp.path()).isEmpty());

        ::kill(pid_t(process.processId()), signal);
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 128 + signal);
        QCOMPARE(filesBelow(temp.path()), QStringList());
    }

    void windowQuitsAndDeletes() {
        QTemporaryDir temp;
        QProcess window;
        startWindow(window, temp.path(), {{u"QT_QPA_PLATFORM"_s, u"offscreen"_s}});
        if (QTest::currentTestFailed())
            return;
        window.terminate();
        QVERIFY(window.waitForFinished(120000));
        QCOMPARE(window.exitStatus(), QProcess::NormalExit);
        QCOMPARE(window.exitCode(), 128 + SIGTERM);
        QCOMPARE(filesBelow(temp.path() + u"/CorvaneData"_s), QStringList());
    }

    // A quit by signal keeps the reading place: the settings file and the
    // history are written as at a normal quit, and the next start reads them.
    void windowKeepsThePlaceOnSignal() {
        QTemporaryDir temp;
        const QString preferences = temp.filePath(u"config/Belmor_SoftWare/Corvane"_s);
        QVERIFY(QDir().mkpath(preferences));
        const QString history = preferences + u"/History.txt"_s;
        const QString settings = preferences + u"/Mainwindow.txt"_s;
        // Two places, the second (T 2, verse 3, opened from list 0) current.
        const QByteArray places = "1\nP\t2\t-1\tP\t002\t-1\t-1\nT\t2\t3\tP\t002\t0\t1\n";
        test::writeFile(preferences, u"History.txt"_s, places);

        for (int run = 0; run < 2; ++run) {
            QProcess window;
            startWindow(window, temp.path(),
                        {{u"QT_QPA_PLATFORM"_s, u"offscreen"_s},
                         {u"CORVANE_ANNOUNCE_FIRST_PAINT"_s, u"1"_s}});
            if (QTest::currentTestFailed())
                return;
            QByteArray said;
            QTRY_VERIFY_WITH_TIMEOUT(
                (said += window.readAllStandardOutput()).contains("first-paint"), 120000);
            // What the window writes now can come only from the quit.
            QVERIFY(QFile::remove(history));
            QVERIFY(!QFile::exists(settings) || QFile::remove(settings));
            window.terminate();
            QVERIFY(window.waitForFinished(120000));
            QCOMPARE(window.exitCode(), 128 + SIGTERM);
            QCOMPARE(test::readFile(history), places);
            QCOMPARE(test::readFile(settings).count('\n'), 9);
        }
    }

    void windowLosingItsDisplayDeletes() {
        const QString xvfb = QStandardPaths::findExecutable(u"Xvfb"_s);
        if (xvfb.isEmpty())
            QSKIP("needs Xvfb");
        QProcess server;
        // -displayfd 1: the server picks a free display and names it on stdout.
        server.start(xvfb, {u"-displayfd"_s, u"1"_s, u"-nolisten"_s, u"tcp"_s});
        QVERIFY(server.waitForStarted());
        QVERIFY(server.waitForReadyRead(60000));
        const QByteArray display = server.readAllStandardOutput().trimmed();
        QVERIFY(!display.isEmpty());

        QTemporaryDir temp;
        QProcess window;
        startWindow(window, temp.path(),
                    {{u"QT_QPA_PLATFORM"_s, u"xcb"_s},
                     {u"DISPLAY"_s, u":"_s + QString::fromLatin1(display)}});
        if (QTest::currentTestFailed())
            return;
        server.kill();
        QVERIFY(server.waitForFinished(60000));
        QVERIFY(window.waitForFinished(120000));
        QCOMPARE(window.exitStatus(), QProcess::NormalExit);
        QCOMPARE(filesBelow(temp.path() + u"/CorvaneData"_s), QStringList());
    }
};

QTEST_GUILESS_MAIN(QuitOnSignalTest)
#include "tst_quitonsignal.moc"

// A termination signal quits both programs as the user would: started on an
// archive, running and waiting for input or in its event loop, each deletes
// every file it extracted and ends with 128 + the signal's number. So does
// the window when its X server goes away (Qt then ends the program by exit()).

#include "base/BuildConfig.h"
#include "base/QuitOnSignal.h"
#include "startup/StartupProgress.h"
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

    // A run killed outright cannot delete what it extracted; the next run
    // that extracts an archive of its own deletes it, and leaves nothing of
    // its own. Killed in the middle of extracting an archive of many files.
    // An archive of many files, whose extraction a test can interrupt.
    static QString bigArchive() {
        static QTemporaryDir source;
        static const QString big = [] {
            test::writeSmallDataSet(source.path());
            for (int i = 0; i < 300; ++i)
                test::writeFile(source.path(), u"Data/Padding/%1.txt"_s.arg(i),
                                QByteArray(20000, char('a' + i % 26)));
            const QString path = source.filePath(u"Big.zip"_s);
            if (!test::ZipBuilder(QString::fromUtf8(build::DataPassword))
                     .addTree(source.filePath(u"Data"_s))
                     .write(path))
                qFatal("cannot write the big archive");
            return path;
        }();
        return big;
    }

    // check extracts an archive too: in a run folder of its own, stopped by
    // a signal in the middle, with nothing left.
    void cliCheckOfAnArchiveQuitsAndDeletes() {
        QTemporaryDir runtime;
        QVERIFY(::chmod(QFile::encodeName(runtime.path()).constData(), 0700) == 0);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"TMPDIR"_s, runtime.path());
        env.insert(u"XDG_RUNTIME_DIR"_s, runtime.path());
        QProcess process;
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(CORVANE_BIN_DIR "/corvane-cli"),
                      {u"--archive"_s, bigArchive(), u"check"_s});
        QVERIFY(process.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(!filesBelow(runtime.path()).isEmpty(), 60000);
        ::kill(pid_t(process.processId()), SIGTERM);
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 128 + SIGTERM);
        QCOMPARE(filesBelow(runtime.path()), QStringList());
    }

    void killedCliRunIsDeletedByTheNext() {
        const QString big = bigArchive();

        QTemporaryDir runtime;
        QVERIFY(::chmod(QFile::encodeName(runtime.path()).constData(), 0700) == 0);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"TMPDIR"_s, runtime.path());
        env.insert(u"XDG_RUNTIME_DIR"_s, runtime.path());
        QProcess killed;
        killed.setProcessEnvironment(env);
        killed.start(QStringLiteral(CORVANE_BIN_DIR "/corvane-cli"),
                     {u"--archive"_s, big, u"session"_s});
        QVERIFY(killed.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(!filesBelow(runtime.path()).isEmpty(), 60000);
        ::kill(pid_t(killed.processId()), SIGKILL);
        QVERIFY(killed.waitForFinished(60000));
        QVERIFY(!filesBelow(runtime.path()).isEmpty());

        QProcess next;
        next.setProcessEnvironment(env);
        next.start(QStringLiteral(CORVANE_BIN_DIR "/corvane-cli"),
                   {u"--archive"_s, archive_, u"session"_s});
        QVERIFY(next.waitForStarted());
        next.write("type 2\n");
        next.closeWriteChannel();
        QVERIFY(next.waitForFinished(60000));
        QCOMPARE(next.exitCode(), 0);
        QCOMPARE(filesBelow(runtime.path()), QStringList());
        QCOMPARE(QDir(runtime.path()).entryList({u"corvane-cli-*"_s}, QDir::AllEntries), QStringList());
    }

    // A signal during the search index build of a large text stops the
    // build: the query never runs, nothing is printed, the status is the
    // signal's. (Sent once start-up, which reads no Texte.txt, is over or
    // nearly so; a signal during start-up ends the run as well.)
    void cliSearchStopsDuringTheIndexBuild_data() {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
    }
    void cliSearchStopsDuringTheIndexBuild() {
        QFETCH(int, signal);
        static QTemporaryDir big;
        static const bool written = [] {
            test::writeSmallDataSet(big.path());
            QByteArray text;
            for (int i = 1; i <= 600000; ++i)
                text += "1r\t1\t" + QByteArray::number(i) + "\tLi quens Rolant verse " +
                        QByteArray::number(i) + " par la tere\n";
            test::writeFile(big.path(), u"Data/Manuscripts/P/Texte.txt"_s, text);
            return true;
        }();
        QVERIFY(written);
        QProcess process;
        process.start(QStringLiteral(CORVANE_BIN_DIR "/corvane-cli"),
                      {u"--data"_s, big.filePath(u"Data"_s), u"search"_s, u"rolant"_s});
        QVERIFY(process.waitForStarted());
        QTest::qWait(1500);
        ::kill(pid_t(process.processId()), signal);
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 128 + signal);
        QCOMPARE(process.readAllStandardOutput(), QByteArray());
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

    // A signal asks start-up to stop at its next check, without an event
    // loop to carry it: the command line has none while it extracts and loads.
    // Last: the signal stays noted for the rest of this program.
    void signalAsksStartupToStop() {
        const QuitOnSignal quitOnSignal;
        StartupReporter reporter;
        QVERIFY(!reporter.stopRequested());
        QCOMPARE(::raise(SIGHUP), 0);
        QVERIFY(reporter.stopRequested());
    }
};

QTEST_GUILESS_MAIN(QuitOnSignalTest)
#include "tst_quitonsignal.moc"

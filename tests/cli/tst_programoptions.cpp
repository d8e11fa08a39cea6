// Both programs answer --help and --version as other command-line tools do,
// with no window system at hand (the environment has neither DISPLAY nor a
// Qt platform), and refuse what they do not know without starting.

#include "base/BuildConfig.h"

#include <QProcess>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

class ProgramOptionsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void answers_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("firstLine");
        const QString version = QString::fromUtf8(corvane::build::Version);
        QTest::newRow("corvane --version")
            << u"corvane"_s << QStringList{u"--version"_s} << 0 << u"Corvane "_s + version;
        QTest::newRow("corvane -v")
            << u"corvane"_s << QStringList{u"-v"_s} << 0 << u"Corvane "_s + version;
        QTest::newRow("corvane --help")
            << u"corvane"_s << QStringList{u"--help"_s} << 0 << u"Usage: "_s;
        QTest::newRow("corvane-cli --version")
            << u"corvane-cli"_s << QStringList{u"--version"_s} << 0 << u"corvane-cli "_s + version;
        QTest::newRow("corvane-cli --help")
            << u"corvane-cli"_s << QStringList{u"--help"_s} << 0 << u"Usage: corvane-cli"_s;
        // The unknown option comes before --version, and --version must still not be answered. The
        // empty firstLine tells answers to expect an empty stdout and a message on stderr.
        QTest::newRow("corvane with an unknown option")
            << u"corvane"_s << QStringList{u"--bogus"_s, u"--version"_s} << 1 << QString();
    }

    void answers() {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        QFETCH(int, code);
        QFETCH(QString, firstLine);
        QProcess process;
        // The test starts from the full environment and removes the variables that would point Qt
        // at an X11 or Wayland display or pick a platform plugin. The programs must answer without
        // any window system.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(u"DISPLAY"_s);
        environment.remove(u"WAYLAND_DISPLAY"_s);
        environment.remove(u"QT_QPA_PLATFORM"_s);
        process.setProcessEnvironment(environment);
        // CORVANE_BIN_DIR is a string literal macro, so it joins with "/" at compile time. The
        // program name is then appended at run time.
        process.start(QStringLiteral(CORVANE_BIN_DIR "/") + program, arguments);
        // Sixty seconds allows for a slow start; a hang fails the row rather than blocking the
        // suite.
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), code);
        const QString out = QString::fromUtf8(process.readAllStandardOutput());
        // An empty firstLine marks a refusal. Nothing may reach stdout, and some explanation must
        // reach stderr.
        if (firstLine.isEmpty()) {
            QCOMPARE(out, QString());
            QVERIFY(!process.readAllStandardError().isEmpty());
        } else {
            // Only the first line is compared, and only by prefix, so the text after the version
            // or the usage lines may change freely.
            QVERIFY2(out.section(u'\n', 0, 0).startsWith(firstLine), qPrintable(out));
        }
    }
};

QTEST_GUILESS_MAIN(ProgramOptionsTest)
#include "tst_programoptions.moc"

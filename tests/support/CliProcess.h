#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace corvane::test {

// What a finished corvane-cli process left: its exit status (-1 when it did
// not start, crashed or ran over two minutes), standard output whole and as
// non-empty lines, and standard error.
struct CliRun {
    int code = -1;
    QString out;
    QStringList lines;
    QString errors;
};

// Runs the corvane-cli the tests were built with as a separate process, with
// input on its standard input (then closed) and the given environment.
inline CliRun
RunCli(const QStringList& arguments, const QByteArray& input = {},
       const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(CORVANE_BIN_DIR "/corvane-cli"), arguments);
    CliRun run;
    if (!process.waitForStarted())
        return run;
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(120000))
        return run;
    run.code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.lines = run.out.split(u'\n', Qt::SkipEmptyParts);
    run.errors = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// Runs corvane-cli as from the terminal of a session without a display: no
// platform forced, no X or Wayland display, and a runtime folder of its own
// (private to its owner, as Qt requires) as in a login session, without
// which Qt warns on standard error.
inline CliRun RunCliWithoutDisplay(const QString& runtimeFolder, const QStringList& arguments) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder);
    return RunCli(arguments, {}, environment);
}

} // namespace corvane::test

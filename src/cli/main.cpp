#include "base/BuildConfig.h"
#include "base/QuitOnSignal.h"
#include "cli/CliMain.h"
#include "cli/SignalEndedInput.h"
#include "language/Languages.h"
#include "language/Translators.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdio>
#include <memory>

namespace {

// The application object the command needs: a QGuiApplication on the
// offscreen platform (never a window, never a display) for a command that
// draws text, a QCoreApplication for the others.
//
// The commands' options are made, with their help texts, at the first parse:
// when a translation applies, that parse runs under a first application object
// that has it, so that the texts are made in the reader's language.
std::unique_ptr<QCoreApplication> makeApplication(int& argc, char** argv, const QString& language) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    QString error;
    std::optional<corvane::ParsedCli> parsed;
    if (language.isEmpty()) {
        parsed = corvane::ParseCliArguments(arguments, &error);
    } else {
        const QCoreApplication translating(argc, argv);
        (void)corvane::InstallTranslation(language);
        parsed = corvane::ParseCliArguments(arguments, &error);
    }
    if (parsed && parsed->handler && parsed->handler->needsGuiApplication()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return std::make_unique<QGuiApplication>(argc, argv);
    }
    return std::make_unique<QCoreApplication>(argc, argv);
}

} // namespace

int main(int argc, char** argv) {
    // The command line follows the system's language alone: a script run
    // under LANG=C reads the texts it has always read.
    const QString language = corvane::ChooseTranslation(QString());
    const std::unique_ptr<QCoreApplication> application = makeApplication(argc, argv, language);
    QString languageError;
    if (!corvane::InstallTranslation(language, &languageError))
        std::fprintf(stderr, "corvane-cli: %s\n", qPrintable(languageError));
    QCoreApplication::setApplicationName(QStringLiteral("corvane-cli"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(corvane::build::Version));
    // A termination signal ends the input and the run as the end of the input would.
    const corvane::QuitOnSignal quitOnSignal;
    corvane::SignalEndedInput input;
    input.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    QTextStream in(&input);
    QTextStream out(stdout);
    QTextStream err(stderr);
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    return corvane::RunCli(arguments, in, out, err);
}

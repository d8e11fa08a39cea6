#include "base/BuildConfig.h"
#include "base/QuitOnSignal.h"
#include "base/SystemCall.h"
#include "gui/App.h"
#include "gui/FirstPaintProbe.h"
#include "gui/MainWindow.h"
#include "language/LanguageSetting.h"
#include "language/Languages.h"
#include "language/Translators.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStandardPaths>
#include <cstdio>
#include <cstring>

namespace {

// --help and --version, and nothing else: the window takes no arguments of its
// own (Qt's options such as -platform are taken by the application object).
void describeOptions(QCommandLineParser& parser) {
    QCoreApplication::setApplicationName(QStringLiteral("Corvane"));
    QCoreApplication::setApplicationVersion(QString::fromUtf8(corvane::build::Version));
    parser.setApplicationDescription(QCoreApplication::translate(
        "main", "Reader and concordance for the manuscripts of an epic poem."));
    parser.addHelpOption();
    parser.addVersionOption();
}

// Help and the version are answered without a window system: from a terminal
// with no display, over ssh, or by packaging tools.
bool asksForInformation(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0)
            return false;
        for (const char* option : {"-h", "--help", "--help-all", "-v", "--version"})
            if (std::strcmp(argv[i], option) == 0)
                return true;
    }
    return false;
}

// The language the reader chose in the Language menu, else the system's; set
// before the first caption is made.
void installLanguage() {
    // The preferences root as start-up finds it (StartupPaths::system).
    const QString choice = corvane::LanguageSetting::read(
        corvane::LanguageSetting::filePath(corvane::LanguageSetting::folder(
            QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))));
    QString error;
    if (!corvane::InstallTranslation(corvane::ChooseTranslation(choice), &error))
        std::fprintf(stderr, "corvane: %s\n", qPrintable(error));
}

} // namespace

int main(int argc, char** argv) {
    if (asksForInformation(argc, argv)) {
        QCoreApplication information(argc, argv);
        installLanguage();
        QCommandLineParser parser;
        describeOptions(parser);
        parser.process(information); // prints and ends the program
        return 0;
    }
    // The search index's readers and fillers would each leave an arena
    // holding memory they freed: two keep the window's peak with the
    // largest data sets some 18 MB lower (bench/search/README.md), at no
    // cost in speed seen.
    corvane::LimitAllocatorArenas(2);
    corvane::App app(argc, argv);
    installLanguage();
    {
        QCommandLineParser parser;
        describeOptions(parser);
        parser.process(app); // ends the program on an unknown option
        if (!parser.positionalArguments().isEmpty()) {
            std::fprintf(stderr, "%s\n",
                         qPrintable(QCoreApplication::translate(
                             "main", "corvane takes no arguments; see corvane --help")));
            return 1;
        }
    }
    // From here on a termination signal quits as the user would, so the
    // extracted data goes with the program.
    const corvane::QuitOnSignal quitOnSignal;
    const bool opened = app.Open();
    if (corvane::QuitOnSignal::received() != 0) {
        app.Close();
        return corvane::QuitOnSignal::exitCode();
    }
    if (!opened)
        return 1;
    corvane::MainWindow window(app.state());
    // A quit by signal closes no window: the place being read is kept all the same.
    QObject::connect(&quitOnSignal, &corvane::QuitOnSignal::quitRequested, &window,
                     &corvane::MainWindow::saveState);
    corvane::FirstPaintProbe::attachIfAsked(&window);
    window.show();
    return corvane::App::exec();
}

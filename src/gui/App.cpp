/*
 * Ties the application object to start-up and shutdown: the constructor sets the names Qt settings
 * use and connects quit to Close. Open finds the start-up paths and hands OpenThis to a
 * StartupRunner over the shared state; Close hands clean-up to that same state.
 */
#include "gui/App.h"

#include "gui/StartupRunner.h"

#include <QMessageBox>

namespace corvane {

namespace {

void showMessageBox(const QString& message) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Corvane"), message, QMessageBox::Ok);
    box.exec();
}

} // namespace

App::App(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("Corvane"));
    setOrganizationName(QStringLiteral("Belmor_SoftWare"));
    connect(this, &QCoreApplication::aboutToQuit, this, &App::Close);
}

bool App::Open() {
    QString error;
    const std::optional<StartupPaths> paths = StartupPaths::system(&error);
    // Without paths start-up ends here, before a runner is made, and the error goes to a message
    // box.
    if (!paths) {
        showMessageBox(error);
        return false;
    }
    StartupRunner runner(state_, showMessageBox);
    const StartupOutcome outcome =
        runner.run([&paths](ThisApp& app, const MessageSink& showMessage) {
            return app.OpenThis(*paths, showMessage);
        });
    // Every outcome but Quit lets the program go on to its window.
    return outcome != StartupOutcome::Quit;
}

void App::Close() {
    state_.Close();
}

} // namespace corvane

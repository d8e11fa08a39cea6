#pragma once

#include "base/LoadProblem.h"
#include "gui/StartupProgressWindow.h"
#include "startup/ThisApp.h"

#include <QObject>
#include <functional>

namespace corvane {

// Runs start-up on a thread of its own while this (the user-interface)
// thread goes on with its events, so the progress window can show and answer.
// Start-up's messages are shown here, one at a time, and start-up waits for
// each as before: their order and the outcome do not change. Stop (the
// progress window's button) or a quit signal (which ends the event loop) makes
// start-up stop early; its outcome is then Quit and no extracted data is left.
class StartupRunner : public QObject {
    Q_OBJECT

public:
    // The start-up work, given the message sink to use from its thread.
    using Job = std::function<StartupOutcome(ThisApp& app, const MessageSink& showMessage)>;

    StartupRunner(ThisApp& app, MessageSink showMessage,
                  int delayMs = StartupProgressWindow::DefaultDelayMs,
                  StartupProgressWindow::Clock clock = {});

    // Runs job and returns its outcome once it has ended.
    [[nodiscard]] StartupOutcome run(const Job& job);

    // The progress window of the run going on; null outside run().
    [[nodiscard]] StartupProgressWindow* progressWindow() const { return progress_; }

Q_SIGNALS:
    // run() has begun; its progress window exists (tests drive it from here).
    void started();

private:
    void stop();

    ThisApp& app_;
    MessageSink showMessage_;
    int delayMs_;
    StartupProgressWindow::Clock clock_;
    StartupProgressWindow* progress_ = nullptr;
    bool stopping_ = false;
};

} // namespace corvane

#include "gui/StartupRunner.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QThread>
#include <memory>

namespace corvane {

StartupRunner::StartupRunner(ThisApp& app, MessageSink showMessage, int delayMs,
                             StartupProgressWindow::Clock clock)
    : app_(app), showMessage_(std::move(showMessage)), delayMs_(delayMs), clock_(std::move(clock)) {
}

void StartupRunner::stop() {
    stopping_ = true;
    app_.requestStop();
}

StartupOutcome StartupRunner::run(const Job& job) {
    StartupProgressWindow progress(delayMs_, clock_);
    progress_ = &progress;
    stopping_ = false;
    connect(&progress, &StartupProgressWindow::stopRequested, this, &StartupRunner::stop);
    // Queued: the window is this thread's; it outlives start-up's threads, and
    // calls still queued when it goes are dropped with it.
    app_.setProgressSink([window = &progress](const StartupProgress& report) {
        QMetaObject::invokeMethod(
            window, [window, report] { window->report(report); }, Qt::QueuedConnection);
    });
    const MessageSink showHere = [this](const QString& message) {
        QMetaObject::invokeMethod(
            this,
            [this, message] {
                // Once stopping, the user has asked to quit: nothing more to say.
                if (stopping_)
                    return;
                if (progress_)
                    progress_->setPaused(true);
                showMessage_(message);
                if (progress_)
                    progress_->setPaused(false);
            },
            Qt::BlockingQueuedConnection);
    };

    StartupOutcome outcome = StartupOutcome::Quit;
    std::unique_ptr<QThread> thread(
        QThread::create([this, &job, &showHere, &outcome] { outcome = job(app_, showHere); }));
    QEventLoop loop;
    connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit);
    thread->start();
    Q_EMIT started();
    loop.exec();
    if (!thread->isFinished()) {
        // A quit signal ended every event loop: stop, and deliver the calls
        // start-up may be waiting for while it ends.
        stop();
        while (!thread->wait(QDeadlineTimer(20)))
            QCoreApplication::sendPostedEvents();
    }
    thread->wait();
    app_.setProgressSink({});
    progress_ = nullptr;
    if (stopping_ && outcome != StartupOutcome::Quit) {
        // Stopped after the last step: the data goes all the same.
        app_.Close();
        outcome = StartupOutcome::Quit;
    }
    return outcome;
}

} // namespace corvane

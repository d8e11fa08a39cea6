#pragma once

#include <QObject>

class QSocketNotifier;

namespace corvane {

// Turns SIGTERM, SIGHUP and SIGINT into a normal quit, so that what start-up
// extracted is deleted as at any other quit: a logout, a closed terminal, a
// service manager stopping the program. The signal handler only notes the
// signal and writes one byte to a pipe (the self-pipe way); the rest runs in
// ordinary code: the event loop ends with exitCode() as soon as it sees the
// pipe, and a program that blocks elsewhere (reading its input) watches
// wakeFd() and received(). One object per program, for its whole run.
class QuitOnSignal : public QObject {
    Q_OBJECT

public:
    explicit QuitOnSignal(QObject* parent = nullptr);
    ~QuitOnSignal() override; // the default handlers again
    QuitOnSignal(const QuitOnSignal&) = delete;
    QuitOnSignal& operator=(const QuitOnSignal&) = delete;

    // The first signal that asked to quit, or 0.
    [[nodiscard]] static int received();
    // The exit status of a program that quits on a signal: 128 + its number.
    [[nodiscard]] static int exitCode();
    // Becomes readable once a signal has asked to quit; -1 before the first object.
    [[nodiscard]] static int wakeFd();

Q_SIGNALS:
    void quitRequested(int signal);

private:
    void onWake();

    QSocketNotifier* notifier_ = nullptr;
};

} // namespace corvane

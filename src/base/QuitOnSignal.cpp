#include "base/QuitOnSignal.h"

#include "base/BaseLog.h"
#include "base/SystemCall.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace corvane {

namespace {

constexpr int QuitSignals[] = {SIGTERM, SIGHUP, SIGINT};

volatile std::sig_atomic_t receivedSignal = 0;
int wakePipe[2] = {-1, -1};

extern "C" void noteSignal(int signal) {
    const int savedErrno = errno;
    if (receivedSignal == 0)
        receivedSignal = signal;
    const char byte = 1;
    // Non-blocking: a full pipe already holds a wake-up.
    (void)!::write(wakePipe[1], &byte, 1);
    errno = savedErrno;
}

void setHandler(void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    // Other system calls go on as if nothing happened; only the quit is asked for.
    action.sa_flags = SA_RESTART;
    for (const int signal : QuitSignals)
        ::sigaction(signal, &action, nullptr);
}

} // namespace

QuitOnSignal::QuitOnSignal(QObject* parent) : QObject(parent) {
    if (wakePipe[0] < 0 && ::pipe2(wakePipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        qCWarning(lcBase) << "no pipe for quitting on signals:" << SystemErrorText(errno);
        return;
    }
    notifier_ = new QSocketNotifier(wakePipe[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &QuitOnSignal::onWake);
    setHandler(noteSignal);
}

QuitOnSignal::~QuitOnSignal() {
    if (notifier_)
        setHandler(SIG_DFL);
}

int QuitOnSignal::received() {
    return receivedSignal;
}

int QuitOnSignal::exitCode() {
    return 128 + receivedSignal;
}

int QuitOnSignal::wakeFd() {
    return wakePipe[0];
}

void QuitOnSignal::onWake() {
    char bytes[64];
    while (::read(wakePipe[0], bytes, sizeof bytes) > 0) {
    }
    qCInfo(lcBase) << "quitting on signal" << received();
    Q_EMIT quitRequested(received());
    // Every running event loop ends, a modal message box's too, so start-up
    // goes on to its end and the program to its normal quit.
    QCoreApplication::exit(exitCode());
}

} // namespace corvane

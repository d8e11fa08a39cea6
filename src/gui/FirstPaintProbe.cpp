#include "gui/FirstPaintProbe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <ctime>

namespace corvane {

void FirstPaintProbe::attachIfAsked(QWidget* window) {
    const bool quit = !qEnvironmentVariableIsEmpty("CORVANE_QUIT_AFTER_FIRST_PAINT");
    if (!quit && qEnvironmentVariableIsEmpty("CORVANE_ANNOUNCE_FIRST_PAINT"))
        return;
    window->installEventFilter(new FirstPaintProbe(quit, window));
}

namespace {

void print(const char* what) {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    std::printf("%s %lld\n", what,
                static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
    std::fflush(stdout);
}

} // namespace

void FirstPaintProbe::announce(const char* what) {
    if (!qEnvironmentVariableIsEmpty("CORVANE_ANNOUNCE_FIRST_PAINT"))
        print(what);
}

bool FirstPaintProbe::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint) {
        watched->removeEventFilter(this);
        print("first-paint");
        // After this paint has ended, as the program's own quit would be.
        if (quit_)
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace corvane

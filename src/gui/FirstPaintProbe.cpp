/*
 * Reads environment variables to decide whether to watch a window's first paint, print timed lines
 * to standard output and quit. attachIfAsked() installs a probe, owned by the window, as the
 * window's event filter. When a stall threshold is set, it also starts a 5 ms heartbeat whose late
 * ticks are reported. The probe removes itself at the first paint and may queue a quit. announce()
 * prints other named moments only under the announce variable.
 */
#include "gui/FirstPaintProbe.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <ctime>

namespace corvane {

void FirstPaintProbe::attachIfAsked(QWidget* window) {
    // Either variable attaches the probe: quit alone is enough, and announce alone prints without
    // quitting. Stalls are only reported when one of the two is set.
    const bool quit = !qEnvironmentVariableIsEmpty("CORVANE_QUIT_AFTER_FIRST_PAINT");
    if (!quit && qEnvironmentVariableIsEmpty("CORVANE_ANNOUNCE_FIRST_PAINT"))
        return;
    window->installEventFilter(new FirstPaintProbe(quit, window));
    const int stallMs = qEnvironmentVariableIntValue("CORVANE_REPORT_STALLS_MS");
    if (stallMs <= 0)
        return;
    // A beat every few milliseconds: a late one measures how long the
    // thread was busy elsewhere.
    auto* beat = new QTimer(window);
    auto* clock = new QElapsedTimer;
    clock->start();
    QObject::connect(beat, &QTimer::timeout, window, [clock, stallMs] {
        // restart() returns the milliseconds since the last tick and starts the next interval;
        // with a threshold of 50, a tick arriving 60 ms after the previous one prints "stall 60
        // <ns>".
        const qint64 gap = clock->restart();
        if (gap >= stallMs) {
            timespec now{};
            ::clock_gettime(CLOCK_REALTIME, &now);
            std::printf("stall %lld %lld\n", static_cast<long long>(gap),
                        static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
            std::fflush(stdout);
        }
    });
    // The elapsed timer is not a QObject, so it is deleted by hand when the heartbeat timer, owned
    // by the window, is destroyed.
    QObject::connect(beat, &QObject::destroyed, [clock] { delete clock; });
    beat->start(5);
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
        // Removed before printing, so later paints pass through untouched and "first-paint" prints
        // once per window.
        watched->removeEventFilter(this);
        print("first-paint");
        // After this paint has ended, as the program's own quit would be.
        if (quit_)
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace corvane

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

bool FirstPaintProbe::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint) {
        watched->removeEventFilter(this);
        timespec now{};
        ::clock_gettime(CLOCK_REALTIME, &now);
        std::printf("first-paint %lld\n",
                    static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
        std::fflush(stdout);
        // After this paint has ended, as the program's own quit would be.
        if (quit_)
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace corvane

// The window on its screen: fitted to the screen's free area when it is
// first shown, and once more when the window system's frame is known.
#include "gui/MainWindow.h"

#include "gui/ListBox.h"
#include "gui/ScreenFit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

namespace corvane {

// The window opens within the free area of its screen, a stored size
// included. Before the window is shown its frame is not known; once shown,
// the fit is made again with it.
void MainWindow::fitToScreen() {
    const QRect wanted = geometry();
    const QRect fitted = fittedToScreen(wanted);
    if (fitted != wanted)
        setGeometry(fitted);
}

QRect MainWindow::fittedToScreen(QRect wanted) const {
    QScreen* screen = QGuiApplication::screenAt(wanted.center());
    if (!screen)
        screen = QGuiApplication::screenAt(wanted.topLeft());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return wanted;
    const QRect frame = frameGeometry();
    const QRect now = geometry();
    const QMargins margins(now.left() - frame.left(), now.top() - frame.top(),
                           frame.right() - now.right(), frame.bottom() - now.bottom());
    return fitWithin(wanted, screen->availableGeometry(), margins);
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (shownOnce_)
        return;
    shownOnce_ = true;
    fitToScreen();
    // A frame known already was fitted with; else it is waited for.
    framedOnce_ = frameGeometry() != geometry();
    if (!framedOnce_)
        watchForFrame();
    // A place restored before the list had its size is brought into view now.
    if (!session_.textSelection().isEmpty())
        mainLB_->showRow(session_.textSelection().constFirst());
}

// A window manager frames the window only after it is shown, and places it
// where it was asked, its title bar above: on a screen smaller than the
// window that is above the screen's top edge. Once the frame is known the
// window is fitted again, frame included; later moves are the reader's.
// Some managers frame the window without moving it, so no move event tells
// of the frame: it is also looked for a few times after the window is shown.
void MainWindow::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    fitOnceFramed();
}

bool MainWindow::fitOnceFramed() {
    if (!shownOnce_ || framedOnce_)
        return true;
    if (frameGeometry() == geometry())
        return false;
    framedOnce_ = true;
    stopFrameWatch(); // a move may have told of the frame first
    fitToScreen();
    return true;
}

void MainWindow::watchForFrame() {
    frameWatch_ = new QTimer(this);
    frameWatch_->setInterval(FrameWatchInterval);
    connect(frameWatch_, &QTimer::timeout, this, [this, tries = FrameWatchTries]() mutable {
        if (fitOnceFramed() || --tries <= 0)
            stopFrameWatch();
    });
    frameWatch_->start();
}

// For good: only the first showing starts a watch.
void MainWindow::stopFrameWatch() {
    if (frameWatch_) {
        frameWatch_->stop();
        frameWatch_->deleteLater(); // it may be the one calling
    }
    frameWatch_ = nullptr;
}

} // namespace corvane

/*
 * Opens tool windows beside the main window: the constructor installs the close action, the first
 * show places the window once on the main window's screen, allowing for the main window's frame,
 * and shareShortcuts lends the main window's actions.
 */
#include "gui/ToolWindow.h"

#include "gui/ScreenFit.h"

#include <QAction>
#include <QGuiApplication>
#include <QScreen>

namespace corvane {

ToolWindow::ToolWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    close_ = new QAction(tr("Close"), this);
    close_->setObjectName(QStringLiteral("ToolWindowClose"));
    close_->setShortcuts({QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)});
    // With WindowShortcut, Escape and Ctrl+W act only while this window is active, so they never
    // close it from the main window.
    close_->setShortcutContext(Qt::WindowShortcut);
    connect(close_, &QAction::triggered, this, &QWidget::close);
    addAction(close_);
}

void ToolWindow::shareShortcuts(const QList<QAction*>& actions) {
    for (QAction* action : actions)
        if (action && !action->shortcuts().isEmpty() && !this->actions().contains(action))
            addAction(action);
}

void ToolWindow::showEvent(QShowEvent* event) {
    // placed_ makes only the first show place the window; later shows leave its geometry as it is.
    if (!placed_) {
        placed_ = true;
        placeOnScreen();
    }
    QWidget::showEvent(event);
}

// The window system adds about the frame the main window has; before this
// window is shown its own is unknown.
void ToolWindow::placeOnScreen() {
    const QWidget* near = parentWidget() ? parentWidget()->window() : nullptr;
    QScreen* screen = near ? near->screen() : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QMargins frame;
    if (near && near->isVisible()) {
        const QRect outer = near->frameGeometry();
        const QRect inner = near->geometry();
        frame = QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                         outer.right() - inner.right(), outer.bottom() - inner.bottom());
    }
    // Without a wanted size the size hint serves; either is grown to at least the minimum size
    // hint before it is fitted to the screen.
    const QSize wanted = wanted_.isValid() ? wanted_ : sizeHint();
    setGeometry(openingGeometry(wanted.expandedTo(minimumSizeHint()),
                                screen->availableGeometry(), frame));
}

void setTabChain(std::initializer_list<QWidget*> widgets) {
    QWidget* before = nullptr;
    for (QWidget* widget : widgets) {
        if (before)
            QWidget::setTabOrder(before, widget);
        before = widget;
    }
}

} // namespace corvane

// The window's keys beyond those of its controls: the laisse before and
// after, the number field, Back and Forward through the history, and F10
// into the menu bar (the menu items without keys of their own are reached so).
#include "gui/MainMenuBar.h"
#include "gui/MainWindow.h"
#include "gui/NavigationBar.h"

#include <QAction>
#include <QMenu>
#include <QShortcut>

namespace corvane {

void MainWindow::connectKeys() {
    const auto onKeys = [this](std::initializer_list<QKeySequence> keys, auto run) {
        for (const QKeySequence& sequence : keys) {
            auto* shortcut = new QShortcut(sequence, this);
            shortcut->setContext(Qt::WindowShortcut);
            connect(shortcut, &QShortcut::activated, this, run);
        }
    };
    onKeys({QKeySequence(Qt::Key_PageUp), QKeySequence(Qt::ALT | Qt::Key_Up)},
           [this] { session_.pressPrevNext(ReadingSession::PreviousButton); });
    onKeys({QKeySequence(Qt::Key_PageDown), QKeySequence(Qt::ALT | Qt::Key_Down)},
           [this] { session_.pressPrevNext(ReadingSession::NextButton); });
    onKeys({QKeySequence(Qt::CTRL | Qt::Key_L)}, [this] { focusSearchField(); });
    onKeys({QKeySequence(Qt::Key_F10)}, [this] {
        const QList<QAction*> menus = menuBar_->actions();
        if (!menus.isEmpty())
            menuBar_->setActiveAction(menus.constFirst());
    });

    connect(navigationBar_->backAction(), &QAction::triggered, this, [this] { session_.goBack(); });
    connect(navigationBar_->forwardAction(), &QAction::triggered, this,
            [this] { session_.goForward(); });
}

} // namespace corvane

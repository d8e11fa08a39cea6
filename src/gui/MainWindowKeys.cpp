// The window's keys beyond those of its controls: the laisse before and
// after, the number field, and Back and Forward through the history.
#include "gui/MainWindow.h"
#include "gui/NavigationBar.h"

#include <QAction>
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

    connect(navigationBar_->backAction(), &QAction::triggered, this, [this] { session_.goBack(); });
    connect(navigationBar_->forwardAction(), &QAction::triggered, this,
            [this] { session_.goForward(); });
}

} // namespace corvane

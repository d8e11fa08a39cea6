/*
 * Maps a key event to one of the steps a view set in ViewKeys. Each branch returns true only when
 * the matching step exists and was run, so a key whose step is unset goes on to the parent.
 * overridesShortcut applies the same Page Up/Down test as handle, so a view with a page step keeps
 * those keys from the window's shortcuts.
 */
#include "gui/ViewKeys.h"

#include <QKeyEvent>

namespace corvane {

namespace {

// Runs the step when the view has it.
template <typename Step, typename... Args>
bool run(const Step& step, Args... args) {
    // An empty std::function means the view takes no such key.
    if (!step)
        return false;
    step(args...);
    return true;
}

} // namespace

bool ViewKeys::handle(const QKeyEvent& event) const {
    const bool control = event.modifiers() & Qt::ControlModifier;
    switch (event.key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        return run(zoomIn);
    case Qt::Key_Minus:
        return run(zoomOut);
    case Qt::Key_0:
        return run(whole);
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down: {
        // Each of dx and dy is -1, 0 or 1, and only one of them is non-zero.
        const int dx = event.key() == Qt::Key_Left ? -1 : event.key() == Qt::Key_Right ? 1 : 0;
        const int dy = event.key() == Qt::Key_Up ? -1 : event.key() == Qt::Key_Down ? 1 : 0;
        // A view that pans only sideways moves its mark with Ctrl+Up/Down.
        if (control && pan && (dx != 0 || panVertically))
            return run(pan, dx, dy);
        const Move where = dx < 0 ? Move::Left : dx > 0 ? Move::Right : dy < 0 ? Move::Up : Move::Down;
        return run(move, where);
    }
    case Qt::Key_Home:
        return run(move, Move::First);
    case Qt::Key_End:
        return run(move, Move::Last);
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        return run(open);
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        // Page keys with any modifier are left to others. The zoom, Home, End and open keys check
        // no modifiers.
        if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier))
            return false;
        return run(page, event.key() == Qt::Key_PageUp ? -1 : 1);
    default:
        return false;
    }
}

bool ViewKeys::overridesShortcut(const QKeyEvent& event) const {
    return page && (event.key() == Qt::Key_PageUp || event.key() == Qt::Key_PageDown) &&
           !(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier));
}

} // namespace corvane

#pragma once

#include <functional>

class QKeyEvent;

namespace corvane {

// The keys of the views one zooms, pans and walks item by item (the map and
// its laisses, the facsimile and its lines), read in one place so that they
// mean the same in every such view: + (or =) and - zoom, 0 shows the whole,
// Ctrl and an arrow pans, the arrow keys, Home and End move the marked item,
// Return, Enter or Space open it, Page Up and Page Down step to the page
// before or after. A view gives what each does; a step it leaves unset is a
// key it does not take (the event goes on to its parent).
struct ViewKeys {
    enum class Move { Left, Right, Up, Down, First, Last };

    std::function<void()> zoomIn;
    std::function<void()> zoomOut;
    std::function<void()> whole;
    std::function<void(int dx, int dy)> pan; // -1, 0 or 1 each: the direction
    std::function<void(Move)> move;
    std::function<void()> open;
    std::function<void(int step)> page; // -1 before, 1 after
    // Ctrl+Up and Ctrl+Down pan too (else they move the mark as Up and Down).
    bool panVertically = false;

    // Runs what the key does; false when the view takes no such key.
    bool handle(const QKeyEvent& event) const;
    // Whether the key is one of the view's own, to be kept from the window's
    // shortcuts while the view has the focus (Page Up and Page Down).
    [[nodiscard]] bool overridesShortcut(const QKeyEvent& event) const;
};

} // namespace corvane

#pragma once

#include <QList>
#include <QMargins>
#include <QRect>

namespace corvane {

// Where a window asked for at wanted (its geometry without the frame) may
// open on a screen whose free area is available, given the frame the window
// system adds around it: no larger than the free area, and moved into it
// when it would reach past an edge.
[[nodiscard]] QRect fitWithin(QRect wanted, QRect available, QMargins frame);

// Where a new window of the wanted size opens: centred on the free area,
// within it as fitWithin places it.
[[nodiscard]] QRect openingGeometry(QSize wanted, QRect available, QMargins frame);

// How a side panel (the search panel) joins a window: docked beside the
// controls at a width the window can spare or the screen has beside it, or
// floating over the window when neither has room and docking would make the
// controls begin to scroll sideways. A window whose controls scroll already
// (a screen smaller than their design) grows to the screen's edge and docks
// the panel at the width it wants.
struct PanelPlace {
    bool floating = false;
    int width = 0; // the panel's width
    int grow = 0;  // what the window grows by for it
    friend bool operator==(const PanelPlace&, const PanelPlace&) = default;
};
// spare: the window's width beyond what its controls need (negative when
// they scroll sideways); free: the screen's room beside the window; wanted,
// minimum: the panel's width at best and at least.
[[nodiscard]] PanelPlace placeSidePanel(int spare, int free, int wanted, int minimum);

// Widths for columns that want the given widths and share available: each
// gets what it wants when all fit, the room left over shared out equally;
// otherwise the narrow ones keep their widths and the wide ones share what
// is left equally, none narrower than minimum.
[[nodiscard]] QList<int> shareWidth(const QList<int>& wanted, int available, int minimum);

} // namespace corvane

#pragma once

#include <QtGlobal>

class QAccessibleInterface;

namespace corvane {

class MapView;

// What a screen reader reads of the map, which is painted rather than made
// of widgets: the view is a chart whose children are its bands (one per
// witness, named as the band's label tooltip names it), and a band's
// children are its laisses, named as a hover names them. A laisse that
// opens one can be pressed (it opens, as Return does) and focused (it is
// marked, as the arrow keys mark it); moving the mark with the keys moves
// the reader's focus with it.
namespace MapAccessible {

// The interface of the view (made by the factory of AccessibleViews.h).
[[nodiscard]] QAccessibleInterface* create(MapView* view);

// Tells assistive technology that the keyboard's laisse is now this one.
void cellFocused(MapView* view, int band, qsizetype cell);

} // namespace MapAccessible

} // namespace corvane

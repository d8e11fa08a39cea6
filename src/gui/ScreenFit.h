#pragma once

#include <QMargins>
#include <QRect>

namespace corvane {

// Where a window asked for at wanted (its geometry without the frame) may
// open on a screen whose free area is available, given the frame the window
// system adds around it: no larger than the free area, and moved into it
// when it would reach past an edge.
[[nodiscard]] QRect fitWithin(QRect wanted, QRect available, QMargins frame);

} // namespace corvane

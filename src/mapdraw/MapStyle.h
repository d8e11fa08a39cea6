#pragma once

#include "map/PoemMap.h"

#include <QColor>

namespace corvane {

// The colours of the map, shared by the drawing and the legend.
namespace MapStyle {
inline const QColor Laisse{0x4a, 0x6f, 0xa5};
inline const QColor OwnLaisse{0x7f, 0x9c, 0xc7};
inline const QColor OwnLaisseAlternate{0x5a, 0x7c, 0xb0};
inline const QColor OneForSeveral{0x2a, 0x9d, 0x8f};
inline const QColor SeveralForOne{0x8e, 0x5e, 0xa2};
inline const QColor OutOfOrder{0xe0, 0x7b, 0x1a};
inline const QColor NoOwnLaisse{0x9a, 0x9a, 0x9a};
inline const QColor Lacuna{0xf3, 0xc4, 0xc4};
inline const QColor LacunaEdge{0xc0, 0x39, 0x2b};
inline const QColor ShiftedLink{0xb8, 0xc4, 0xd6};
inline const QColor Current{0xf1, 0xc4, 0x0f, 110}; // over the bands: translucent
inline const QColor Text{0x22, 0x22, 0x22};
inline const QColor Rule{0x88, 0x88, 0x88};
inline const QColor Background{0xff, 0xff, 0xff};

// A cell's colour: out of order first, then a missing own number, then the
// one-to-many cases.
[[nodiscard]] inline QColor cellColor(const MapCell& cell) {
    if (cell.flags & MapCellFlag::OutOfOrder)
        return OutOfOrder;
    if (cell.flags & MapCellFlag::NoOwnLaisse)
        return NoOwnLaisse;
    if (cell.flags & MapCellFlag::SeveralForOne)
        return SeveralForOne;
    if (cell.flags & MapCellFlag::OneForSeveral)
        return OneForSeveral;
    return Laisse;
}

// Colour alone does not tell the kinds apart for every reader: each kind but
// the plain laisse also carries a texture along the top edge of its cell
// (the edge only, so the cell's colour still shows whole below it).
inline constexpr double PatternHeight = 4;
inline const QColor Pattern{0x22, 0x22, 0x22};
[[nodiscard]] inline Qt::BrushStyle cellPattern(const MapCell& cell) {
    if (cell.flags & MapCellFlag::OutOfOrder)
        return Qt::BDiagPattern;
    if (cell.flags & MapCellFlag::NoOwnLaisse)
        return Qt::Dense6Pattern;
    if (cell.flags & MapCellFlag::SeveralForOne)
        return Qt::VerPattern;
    if (cell.flags & MapCellFlag::OneForSeveral)
        return Qt::CrossPattern;
    return Qt::NoBrush;
}
} // namespace MapStyle

} // namespace corvane

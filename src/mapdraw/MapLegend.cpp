// The legend of the map: one colour key per kind of cell and how to read it.
#include "mapdraw/MapPainter.h"
#include "mapdraw/MapStyle.h"
#include "mapdraw/MapTexts.h"

#include <QFontMetricsF>
#include <QPainter>
#include <iterator>

namespace corvane {

namespace {

// The texture of a kind of cell, as the map draws it over the cell's top edge.
void paintKeyPattern(QPainter& painter, const QRectF& box, int kind) {
    // Indexed by legend kind: kinds 2 to 5 carry the flag whose texture keys them, and the others
    // carry none. A kind outside the table also gets none.
    static constexpr quint8 Flags[] = {0, 0, OneForSeveral, SeveralForOne, OutOfOrder, NoOwnLaisse, 0};
    // A cell with only its flags set, so cellPattern picks the texture those flags alone call for.
    MapCell cell;
    cell.flags = kind >= 0 && kind < int(std::size(Flags)) ? Flags[kind] : 0;
    if (const Qt::BrushStyle pattern = MapStyle::cellPattern(cell); pattern != Qt::NoBrush)
        painter.fillRect(QRectF(box.left(), box.top(), box.width(), MapStyle::PatternHeight),
                         QBrush(MapStyle::Pattern, pattern));
}

// Lacunae are drawn 2 pixels short at top and bottom, as the place track draws them.
void paintKey(QPainter& painter, const QRectF& box, int kind) {
    switch (kind) {
    case 1:
        painter.fillRect(box.adjusted(0, 2, 0, -2), MapStyle::Lacuna);
        break;
    case 4: {
        painter.fillRect(box, MapStyle::OutOfOrder);
        break;
    }
    case MapTexts::CurrentKind: {
        painter.fillRect(box, MapStyle::Current);
        break;
    }
    default: {
        const QColor colors[] = {MapStyle::Laisse,        {}, MapStyle::OneForSeveral,
                                 MapStyle::SeveralForOne, {}, MapStyle::NoOwnLaisse};
        // Kinds 0, 2, 3 and 5 read their colour here; the empty slots belong to kinds drawn above.
        painter.fillRect(box, colors[kind]);
    }
    }
}

} // namespace

void MapPainter::paintLegend(QPainter& painter, const QRectF& area, bool currentKey,
                             const MapInk& ink) {
    // Saved and restored so the font, pen and render hints set below do not reach the caller.
    painter.save();
    QFont font = painter.font();
    font.setPixelSize(11);
    font.setBold(false);
    painter.setFont(font);
    painter.setPen(ink.text);
    const QFontMetricsF metrics(font);
    double x = area.left() + 8;
    double y = area.top() + 8;
    const double line = 18;
    for (const MapTexts::LegendEntry& entry : MapTexts::legend()) {
        if (entry.kind == MapTexts::CurrentKind && !currentKey)
            continue;
        // A 16-pixel key, a 6-pixel gap, the text, then 18 pixels before the next entry.
        const double width = 22 + metrics.horizontalAdvance(entry.text) + 18;
        // Wraps only if the line already holds an entry, so an entry wider than the area is drawn
        // anyway rather than pushed onto an empty line.
        if (x + width > area.right() && x > area.left() + 8) {
            x = area.left() + 8;
            y += line;
        }
        paintKey(painter, QRectF(x, y + 2, 16, 10), entry.kind);
        paintKeyPattern(painter, QRectF(x, y + 2, 16, 10), entry.kind);
        painter.drawText(QRectF(x + 22, y, width, line - 4), Qt::AlignLeft | Qt::AlignVCenter,
                         entry.text);
        x += width;
    }
    // A crossing drawn as it appears on the map.
    y += line + 2;
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(MapStyle::OutOfOrder, 1.4));
    // Two strokes form a 14-pixel X, drawn in the OutOfOrder pen that paintLinks uses for moved
    // laisses.
    painter.drawLine(QPointF(area.left() + 10, y + 14), QPointF(area.left() + 24, y));
    painter.drawLine(QPointF(area.left() + 10, y), QPointF(area.left() + 24, y + 14));
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(ink.text);
    painter.drawText(QRectF(area.left() + 34, y - 2, area.width() - 42, area.bottom() - y),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, MapTexts::legendReading());
    painter.restore();
}

} // namespace corvane

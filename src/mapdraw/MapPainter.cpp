/*
 * Draws the map with a QPainter in a MapLayout's coordinates. paintAll draws the ruler, then moves
 * the origin to each band's top for paintBand. paintBand draws the label; then, clipped to the
 * plot, the place track, the own-order track and the links; then the optional strip. Marks go
 * last, over everything. Tracks visit only the cells of visible places, found through cellsAt, and
 * RunPainter merges touching cells of one colour. The layout is held by reference and must outlive
 * the painter.
 */
#include "mapdraw/MapPainter.h"

#include "mapdraw/MapStyle.h"
#include "mapdraw/MapTexts.h"
#include "mapdraw/WitnessColours.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace corvane {

namespace {

// Joins touching rectangles of one colour on one row before they are drawn.
class RunPainter {
public:
    // One run is open at a time and the destructor draws it, so callers end a RunPainter's scope
    // before drawing anything that must lie on top.
    RunPainter(QPainter& painter, double top, double height)
        : painter_(painter), top_(top), height_(height) {}
    ~RunPainter() { flush(); }
    RunPainter(const RunPainter&) = delete;
    RunPainter& operator=(const RunPainter&) = delete;

    void add(double left, double right, const QColor& color) {
        // Thin cells still get a pixel; a run continues over a gap below half a pixel.
        right = std::max(right, left + 0.75);
        // Example: with a run ending at 12, a same-coloured cell starting at 12.3 extends it,
        // while one starting at 12.6 starts a new run.
        if (open_ && color == color_ && left <= right_ + 0.5) {
            right_ = std::max(right_, right);
            return;
        }
        flush();
        open_ = true;
        left_ = left;
        right_ = right;
        color_ = color;
    }

private:
    void flush() {
        if (open_)
            painter_.fillRect(QRectF(left_, top_, right_ - left_, height_), color_);
        open_ = false;
    }

    QPainter& painter_;
    double top_;
    double height_;
    bool open_ = false;
    double left_ = 0;
    double right_ = 0;
    QColor color_;
};

// A step between ruler ticks of 1, 2 or 5 times a power of ten, at least minimum.
double niceStep(double minimum) {
    // Takes the power of ten at or below minimum, never below 1. For 23 it is 10 and the loop
    // returns 50; for 0.4 it is 1, giving 1.
    const double power = std::pow(10.0, std::floor(std::log10(std::max(minimum, 1.0))));
    for (const double factor : {1.0, 2.0, 5.0, 10.0})
        if (factor * power >= minimum)
            return factor * power;
    return 10 * power;
}

} // namespace

void MapPainter::paintRuler(QPainter& painter) const {
    const double base = MapLayout::RulerHeight - 6;
    painter.setPen(ink_.rule);
    painter.drawLine(QPointF(layout_.plotLeft(), base), QPointF(layout_.plotRight(), base));
    const auto [first, last] = layout_.visiblePlaces();
    // Ticks stay at least 70 pixels apart, the width of a label box. At 3.81 pixels a place, 70 /
    // 3.81 ≈ 18.4, so every 20th place gets a tick.
    const double step = niceStep(70 / layout_.placeWidth());
    QFont font = painter.font();
    font.setPixelSize(10);
    painter.setFont(font);
    painter.setPen(ink_.text);
    // Tick numbers count places from 1, starting at the first multiple of step from first + 1.
    // Example: first 0 and step 20 give 20, 40, … up to last.
    for (double place = std::ceil((first + 1) / step) * step; place <= last; place += step) {
        // Number n marks the centre of zero-based place n − 1.
        const double x = layout_.x(place - 0.5);
        painter.drawLine(QPointF(x, base - 4), QPointF(x, base));
        painter.drawText(QRectF(x - 35, 2, 70, base - 6), Qt::AlignHCenter | Qt::AlignBottom,
                         QString::number(qint64(place)));
    }
}

void MapPainter::paintPlaceTrack(QPainter& painter, const WitnessBand& band) const {
    const double top = MapLayout::PlaceTrackTop;
    const double height = MapLayout::PlaceTrackHeight;
    const auto [first, last] = layout_.visiblePlaces();
    {
        // Lacunae are drawn first so the laisses cover them; the scope closes to flush them.
        RunPainter lacunae(painter, top + 2, height - 4);
        for (const PlaceRun& run : band.lacunae)
            if (run.last >= first && run.first < last)
                lacunae.add(layout_.x(run.first), layout_.x(run.last + 1), MapStyle::Lacuna);
    }
    // The cells from the first visible place up to, not including, those of place last.
    const qsizetype begin = band.cellsAt(first).first;
    const qsizetype end = band.cellsAt(last).first;
    {
        // The scope ends before the textures, so they are painted over the filled cells.
        RunPainter laisses(painter, top, height);
        for (qsizetype i = begin; i < end; ++i) {
            const MapCell& cell = band.cells.at(i);
            const auto [left, right] = layout_.cellSpan(cell);
            laisses.add(left, right, MapStyle::cellColor(cell));
        }
    }
    for (qsizetype i = begin; i < end; ++i) {
        const MapCell& cell = band.cells.at(i);
        if (const Qt::BrushStyle pattern = MapStyle::cellPattern(cell); pattern != Qt::NoBrush) {
            const auto [left, right] = layout_.cellSpan(cell);
            // Textures are drawn cell by cell over the top PatternHeight pixels, at least 0.75
            // wide like the fills.
            painter.fillRect(QRectF(left, top, std::max(right - left, 0.75), MapStyle::PatternHeight),
                             QBrush(MapStyle::Pattern, pattern));
        }
    }
}

void MapPainter::paintOwnTrack(QPainter& painter, const WitnessBand& band) const {
    const auto [first, last] = layout_.visiblePlaces();
    // Wide enough, alternate shades show where one own laisse ends and the next begins.
    const bool showBounds = layout_.placeWidth() >= 4;
    RunPainter laisses(painter, MapLayout::OwnTrackTop, MapLayout::OwnTrackHeight);
    const qsizetype begin = band.cellsAt(first).first;
    const qsizetype end = band.cellsAt(last).first;
    // Slot i sits where cells[i] sits on the place track, and slotCell names the cell whose own
    // laisse fills it, or a negative value for none.
    for (qsizetype slot = begin; slot < end; ++slot) {
        const qint32 owner = band.slotCell.at(slot);
        if (owner < 0)
            continue;
        const MapCell& cell = band.cells.at(owner);
        QColor color = MapStyle::cellColor(cell);
        // Only plain laisses take the own-track shades, alternating by the parity of own when
        // places are wide enough; other kinds keep their colours.
        if (color == MapStyle::Laisse)
            color = showBounds && cell.own % 2 ? MapStyle::OwnLaisseAlternate : MapStyle::OwnLaisse;
        const auto [left, right] = layout_.cellSpan(band.cells.at(slot));
        laisses.add(left, right, color);
    }
}

void MapPainter::paintLinks(QPainter& painter, const WitnessBand& band) const {
    if (band.shifted.isEmpty())
        return;
    const double top = MapLayout::PlaceTrackTop + MapLayout::PlaceTrackHeight;
    const double bottom = MapLayout::OwnTrackTop;
    const auto centre = [this](const MapCell& cell) {
        const auto [left, right] = layout_.cellSpan(cell);
        return (left + right) / 2;
    };
    QList<QLineF> shifted;
    QList<QLineF> moved;
    for (const qint32 index : band.shifted) {
        const MapCell& cell = band.cells.at(index);
        // Runs from the centre of the cell's own slot at the own track's top up to the cell's
        // centre at the place track's bottom, y 34 to 18.
        const QLineF line(centre(band.cells.at(cell.ownSlot)), bottom, centre(cell), top);
        // Lines wholly left or right of the plot are skipped; partly visible ones are left to the
        // clip.
        if (std::max(line.x1(), line.x2()) < layout_.plotLeft() ||
            std::min(line.x1(), line.x2()) > layout_.plotRight())
            continue;
        (cell.flags & OutOfOrder ? moved : shifted).append(line);
    }
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(MapStyle::ShiftedLink, 1));
    painter.drawLines(shifted);
    painter.setPen(QPen(MapStyle::OutOfOrder, 1.4));
    painter.drawLines(moved);
    painter.setRenderHint(QPainter::Antialiasing, false);
}

void MapPainter::paintLabel(QPainter& painter, const WitnessBand& band) const {
    QFont font = painter.font();
    font.setPixelSize(13);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(ink_.text);
    // A caption longer than the label's room (a long siglum, a translation)
    // ends with an ellipsis rather than being clipped; the band's hover text
    // and its accessible name and description say it whole.
    const QRectF area(4, 0, MapLayout::LabelWidth - 10, MapLayout::BandHeight - 14);
    painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter,
                     painter.fontMetrics().elidedText(band.siglum, Qt::ElideRight, int(area.width())));
    font.setPixelSize(9);
    font.setBold(false);
    painter.setFont(font);
    const QRectF kind(4, MapLayout::OwnTrackTop - 4, MapLayout::LabelWidth - 8, 14);
    painter.drawText(kind, Qt::AlignLeft | Qt::AlignVCenter,
                     painter.fontMetrics().elidedText(
                         band.hasData ? MapTexts::tr("own order") : MapTexts::tr("fragment"),
                         Qt::ElideRight, int(kind.width())));
}

void MapPainter::paintStrip(QPainter& painter, int index) const {
    const WitnessBand& band = layout_.map().bands.at(index);
    // An 8-pixel square in the witness's colour at the label's right end, near the strip, keys the
    // strip's colour.
    painter.fillRect(QRectF(MapLayout::LabelWidth - 12, MapLayout::StripTop - 6, 8, 8),
                     WitnessColour(band.siglum));
    painter.save();
    painter.setClipRect(QRectF(layout_.plotLeft(), 0, layout_.plotRight() - layout_.plotLeft(),
                               MapLayout::BandHeight));
    const auto [first, last] = layout_.visiblePlaces();
    {
        RunPainter strip(painter, MapLayout::StripTop, MapLayout::StripHeight);
        for (qint32 place = first; place < last; ++place)
            if (const QColor colour = strips_->at(index, place); colour.isValid())
                strip.add(layout_.x(place), layout_.x(place + 1), colour);
    }
    painter.restore();
}

void MapPainter::paintBand(QPainter& painter, int index) const {
    const WitnessBand& band = layout_.map().bands.at(index);
    painter.fillRect(QRectF(0, MapLayout::BandHeight - 1, layout_.width(), 1),
                     ink_.separator);
    paintLabel(painter, band);
    painter.save();
    // The clip keeps partly visible places and links out of the label column and the margin.
    painter.setClipRect(QRectF(layout_.plotLeft(), 0, layout_.plotRight() - layout_.plotLeft(),
                               MapLayout::BandHeight));
    paintPlaceTrack(painter, band);
    paintOwnTrack(painter, band);
    paintLinks(painter, band);
    painter.restore();
    // The strip is drawn after the restore: its key square lies left of the plot, and paintStrip
    // sets its own clip.
    if (strips_)
        paintStrip(painter, index);
}

void MapPainter::paintMarks(QPainter& painter, const MapMarks& marks) const {
    painter.save();
    painter.setClipRect(QRectF(layout_.plotLeft(), 0, layout_.plotRight() - layout_.plotLeft(),
                               layout_.bandsHeight()));
    const QColor& fill = MapStyle::Current;
    for (const qint32 place : marks.places) {
        // At least three pixels wide, so the place shows on a whole poem.
        const double width = std::max(layout_.placeWidth(), 3.0);
        const double left = layout_.x(place + 0.5) - width / 2;
        painter.fillRect(QRectF(left, 0, width, layout_.bandsHeight()), fill);
    }
    if (marks.band >= 0 && !marks.places.isEmpty()) {
        painter.setPen(QPen(ink_.text, 1.5));
        const double top = layout_.bandTop(marks.band) + MapLayout::PlaceTrackTop - 2;
        // The outline runs from the left edge of the first listed place to the right edge of the
        // last.
        const double left = layout_.x(marks.places.constFirst());
        const double right = layout_.x(marks.places.constLast() + 1);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(left - 1, top, std::max(right - left, 2.0) + 2,
                                MapLayout::PlaceTrackHeight + 4));
    }
    if (marks.hoverBand >= 0 && marks.hoverCell >= 0) {
        const WitnessBand& band = layout_.map().bands.at(marks.hoverBand);
        const MapCell& cell = band.cells.at(marks.hoverCell);
        painter.setPen(QPen(ink_.text, 1));
        painter.setBrush(Qt::NoBrush);
        const double top = layout_.bandTop(marks.hoverBand);
        // Outlines the hovered cell on the place track and the cell at its own slot on the
        // own-order track. A negative ownSlot is clamped to 0 only to form an address, then
        // skipped.
        for (const MapCell* shown : {&cell, &band.cells.at(std::max(cell.ownSlot, 0))}) {
            const bool own = shown != &cell;
            if (own && cell.ownSlot < 0)
                continue;
            const auto [left, right] = layout_.cellSpan(*shown);
            const double y = top + (own ? MapLayout::OwnTrackTop : MapLayout::PlaceTrackTop);
            const double h = own ? MapLayout::OwnTrackHeight : MapLayout::PlaceTrackHeight;
            painter.drawRect(QRectF(left - 1, y - 1, std::max(right - left, 1.0) + 2, h + 2));
        }
    }
    painter.restore();
}

void MapPainter::paintAll(QPainter& painter, const MapMarks& marks) const {
    paintRuler(painter);
    for (int band = 0; band < layout_.map().bands.size(); ++band) {
        painter.save();
        // paintBand draws with the band's top at y = 0; save and restore undo the move.
        painter.translate(0, layout_.bandTop(band));
        paintBand(painter, band);
        painter.restore();
    }
    paintMarks(painter, marks);
}

} // namespace corvane

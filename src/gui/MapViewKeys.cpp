// The map from the keyboard: zooming and panning, and a marked laisse the
// arrow keys move and Return opens, as a click would.
#include "gui/MapView.h"

#include "gui/MapAccessible.h"
#include "mapdraw/MapLayout.h"
#include "mapdraw/MapTexts.h"

#include <QKeyEvent>
#include <QScrollBar>
#include <QToolTip>
#include <algorithm>
#include <cmath>

namespace corvane {

// Clicks, Return and assistive technology share this rule; out-of-range indices and -1 give false,
// with or without a map.
bool MapView::opens(int band, qsizetype cell) const {
    if (!map_ || band < 0 || band >= map_->bands.size())
        return false;
    const WitnessBand& shown = map_->bands.at(band);
    return shown.hasData && cell >= 0 && cell < shown.cells.size() && shown.cells.at(cell).own > 0;
}

// The cell of the band that opens a laisse nearest to the place, or -1.
qsizetype MapView::nearestCell(int band, double place) const {
    if (!map_ || band < 0 || band >= map_->bands.size())
        return -1;
    qsizetype best = -1;
    // Only read once best is set.
    double distance = 0;
    const QList<MapCell>& cells = map_->bands.at(band).cells;
    for (qsizetype cell = 0; cell < cells.size(); ++cell) {
        if (!opens(band, cell))
            continue;
        // Measured from the cell's middle; with a strict less-than, a tie keeps the earlier cell:
        // for place 10.5, cells on places 9 and 11 are both 1 away, and the one on 9 wins.
        const double d = std::abs(cells.at(cell).place + 0.5 - place);
        if (best < 0 || d < distance) {
            best = cell;
            distance = d;
        }
    }
    return best;
}

// Where the keyboard starts: the current place when there is one, else the
// first laisse in view of the first band that has one.
std::pair<int, qsizetype> MapView::firstKeyCell() const {
    if (!map_)
        return {-1, -1};
    if (marks_.band >= 0 && !marks_.places.isEmpty()) {
        // Searches from the middle of the first marked place.
        const qsizetype cell = nearestCell(marks_.band, marks_.places.constFirst() + 0.5);
        if (cell >= 0)
            return {marks_.band, cell};
    }
    for (int band = 0; band < map_->bands.size(); ++band)
        if (const qsizetype cell = nearestCell(band, first_); cell >= 0)
            return {band, cell};
    return {-1, -1};
}

// The keyboard's cell and the hover marks are set together, so the painted highlight follows the
// keys; no check is made here, callers pass a cell that opens.
void MapView::setKeyCell(int band, qsizetype cell) {
    keyBand_ = band;
    keyCell_ = cell;
    marks_.hoverBand = band;
    marks_.hoverCell = cell;
    showKeyCell();
    viewport()->update();
    MapAccessible::cellFocused(this, band, cell);
}

void MapView::markCell(int band, qsizetype cell) {
    if (opens(band, cell))
        setKeyCell(band, cell);
}

bool MapView::openCell(int band, qsizetype cell) {
    // Returns false without emitting, which the open key uses to mark a first laisse instead.
    if (!opens(band, cell))
        return false;
    const WitnessBand& shown = map_->bands.at(band);
    Q_EMIT laisseClicked(shown.siglum, shown.cells.at(cell).own);
    return true;
}

QRect MapView::bandRect(int band) const {
    if (!map_ || band < 0 || band >= map_->bands.size())
        return {};
    const MapLayout layout = currentLayout();
    // In viewport coordinates, and clipped to the viewport, so a band scrolled out of view gives
    // an empty rect.
    const QRectF area(0, layout.bandTop(band) - verticalScrollBar()->value(), layout.width(),
                      MapLayout::BandHeight);
    return area.toAlignedRect() & viewport()->rect();
}

QRect MapView::cellRect(int band, qsizetype cell) const {
    if (!map_ || band < 0 || band >= map_->bands.size() || cell < 0 ||
        cell >= map_->bands.at(band).cells.size())
        return {};
    const MapLayout layout = currentLayout();
    const auto [left, right] = layout.cellSpan(map_->bands.at(band).cells.at(cell));
    const QRectF area(left,
                      layout.bandTop(band) + MapLayout::PlaceTrackTop - verticalScrollBar()->value(),
                      std::max(right - left, 1.0), MapLayout::PlaceTrackHeight);
    const QRect plot(int(layout.plotLeft()), 0, int(layout.plotRight() - layout.plotLeft()),
                     viewport()->height());
    // Clipped to the plot's columns and not the label column, so a cell scrolled off either side
    // is empty.
    return area.toAlignedRect() & plot;
}

// Brings the keyboard's laisse into view and shows its numbers.
void MapView::showKeyCell() {
    if (!opens(keyBand_, keyCell_))
        return;
    const MapCell& cell = map_->bands.at(keyBand_).cells.at(keyCell_);
    // Centred when not wholly in view: a cell on place 80 with 20 places shown sets first_ to
    // 70.5.
    if (cell.place < first_ || cell.place + 1 > first_ + placesShown())
        setFirstPlace(cell.place + 0.5 - placesShown() / 2);
    // Built after setFirstPlace, so the cell's span is that of the new position.
    const MapLayout layout = currentLayout();
    QScrollBar* vertical = verticalScrollBar();
    const int top = int(layout.bandTop(keyBand_));
    const int bottom = int(layout.bandTop(keyBand_) + MapLayout::BandHeight);
    // Scrolls only as far as needed to show the whole band.
    if (top < vertical->value())
        vertical->setValue(top);
    else if (bottom > vertical->value() + viewport()->height())
        vertical->setValue(bottom - viewport()->height());
    const auto [left, right] = layout.cellSpan(cell);
    // The tooltip sits under the middle of the cell's place track, in viewport coordinates.
    const QPoint at(int((left + right) / 2),
                    top + int(MapLayout::PlaceTrackTop + MapLayout::PlaceTrackHeight) -
                        vertical->value());
    QToolTip::showText(viewport()->mapToGlobal(at),
                       MapTexts::cellText(*map_, map_->bands.at(keyBand_), cell), viewport());
}

bool MapView::moveKeyCell(int key) {
    if (!map_)
        return false;
    // Without a cell that opens, any key only marks the starting one, and returns whether it found
    // one.
    if (!opens(keyBand_, keyCell_)) {
        const auto [band, cell] = firstKeyCell();
        if (band >= 0)
            setKeyCell(band, cell);
        return band >= 0;
    }
    const QList<MapCell>& cells = map_->bands.at(keyBand_).cells;
    const double place = cells.at(keyCell_).place + 0.5;
    if (key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Home || key == Qt::Key_End) {
        const bool forward = key == Qt::Key_Right || key == Qt::Key_Home;
        // Home starts before the first cell and goes forward, End after the last and goes back, so
        // they find the first and last cells that open.
        qsizetype cell = key == Qt::Key_Home ? -1 : key == Qt::Key_End ? cells.size() : keyCell_;
        do
            cell += forward ? 1 : -1;
        while (cell >= 0 && cell < cells.size() && !opens(keyBand_, cell));
        // When no cell that opens lies that way, the mark stays where it is.
        if (cell >= 0 && cell < cells.size())
            setKeyCell(keyBand_, cell);
        return true;
    }
    // Up and down: the nearest laisse of the next band that has one.
    const int step = key == Qt::Key_Up ? -1 : 1;
    // Bands with no cell that opens are passed over; past the first or last band nothing changes.
    for (int band = keyBand_ + step; band >= 0 && band < map_->bands.size(); band += step) {
        if (const qsizetype cell = nearestCell(band, place); cell >= 0) {
            setKeyCell(band, cell);
            break;
        }
    }
    return true;
}

ViewKeys MapView::makeKeys() {
    ViewKeys keys;
    keys.zoomIn = [this] { zoomIn(); };
    keys.zoomOut = [this] { zoomOut(); };
    keys.whole = [this] { showWholePoem(); };
    // Each unit of dx pans a tenth of the view; dy goes unused.
    keys.pan = [this](int dx, int) { setFirstPlace(first_ + dx * placesShown() / 10); };
    keys.move = [this](ViewKeys::Move where) {
        // Indexed by ViewKeys::Move, so its order has to follow that enumeration's values.
        static constexpr Qt::Key Keys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up,
                                           Qt::Key_Down, Qt::Key_Home,  Qt::Key_End};
        moveKeyCell(Keys[int(where)]);
    };
    // With no laisse marked yet, the first key marks one.
    keys.open = [this] {
        if (!openCell(keyBand_, keyCell_))
            moveKeyCell(Qt::Key_Return);
    };
    return keys;
}

void MapView::keyPressEvent(QKeyEvent* event) {
    // Keys ViewKeys does not take go to the scroll area.
    if (keys_.handle(*event))
        event->accept();
    else
        QAbstractScrollArea::keyPressEvent(event);
}

void MapView::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    // Unlike setKeyCell, neither scrolls nor shows a tooltip; both indices stay -1 when no cell
    // opens.
    if (!opens(keyBand_, keyCell_)) {
        const auto [band, cell] = firstKeyCell();
        keyBand_ = band;
        keyCell_ = cell;
    }
    marks_.hoverBand = keyBand_;
    marks_.hoverCell = keyCell_;
    viewport()->update();
    MapAccessible::cellFocused(this, keyBand_, keyCell_);
}

void MapView::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    // The keyboard's cell is kept, so focus coming back marks it again.
    marks_.hoverBand = -1;
    marks_.hoverCell = -1;
    viewport()->update();
}

} // namespace corvane

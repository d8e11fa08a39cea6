/*
 * Converts between places, bands and the pixels of a surface. Place p's left edge lies at plotLeft
 * plus (p − firstPlace) place widths, and band b's top at RulerHeight plus b band heights. hitTest
 * runs the same arithmetic backwards to find what a point lies over.
 */
#include "mapdraw/MapLayout.h"

#include <algorithm>
#include <cmath>

namespace corvane {

MapLayout::MapLayout(const PoemMap& map, double width, double firstPlace, double placesShown)
    : map_(&map), width_(width), first_(firstPlace), shown_(std::max(placesShown, 1.0)),
      placeWidth_(std::max(width - LabelWidth - RightMargin, 1.0) / shown_) {}

MapLayout MapLayout::whole(const PoemMap& map, double width) {
    return MapLayout(map, width, 0, double(map.places.size()));
}

double MapLayout::bandsHeight() const {
    return RulerHeight + map_->bands.size() * BandHeight;
}

std::pair<double, double> MapLayout::cellSpan(const MapCell& cell) const {
    const double left = x(cell.place);
    // Example: placeWidth 12, three parts, part 1 → left + 4 to left + 8.
    const double share = placeWidth_ / cell.parts;
    return {left + cell.part * share, left + (cell.part + 1) * share};
}

std::pair<qint32, qint32> MapLayout::visiblePlaces() const {
    const auto count = qint32(map_->places.size());
    // Floor and ceil count partly shown places: first 2.5 with 3 shown gives [2, 6).
    const auto first = qint32(std::clamp(std::floor(first_), 0.0, double(count)));
    const auto last = qint32(std::clamp(std::ceil(first_ + shown_), 0.0, double(count)));
    return {first, last};
}

MapLayout::Hit MapLayout::hitTest(QPointF point) const {
    Hit hit;
    if (point.x() < plotLeft() || point.x() >= plotRight() || point.y() < 0)
        return hit;
    const double place = std::floor(placeAt(point.x()));
    if (place < 0 || place >= double(map_->places.size()))
        return hit;
    hit.place = qint32(place);
    if (point.y() < RulerHeight)
        return hit;
    const int band = int((point.y() - RulerHeight) / BandHeight);
    if (band >= map_->bands.size())
        return hit;
    hit.band = band;
    const WitnessBand& witness = map_->bands.at(band);
    const double inBand = point.y() - bandTop(band);
    // Splits at the middle of the gap between the two tracks, (6 + 12 + 34) / 2 = 26 pixels down.
    hit.ownTrack = inBand >= (PlaceTrackTop + PlaceTrackHeight + OwnTrackTop) / 2;
    const auto [first, last] = witness.cellsAt(hit.place);
    for (qsizetype i = first; i < last; ++i) {
        const auto [left, right] = cellSpan(witness.cells.at(i));
        if (point.x() >= left && point.x() < right) {
            // On the own-order track the slot's owning cell is meant, or -1 where there is none.
            hit.cell = hit.ownTrack ? witness.slotCell.value(i, -1) : i;
            break;
        }
    }
    return hit;
}

} // namespace corvane

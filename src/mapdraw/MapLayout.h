#pragma once

#include "map/PoemMap.h"

#include <QPointF>
#include <QRectF>

namespace corvane {

// Where the parts of the map go on a surface: the ruler of places on top, one
// band per witness below it, each with its place track (the laisses at their
// places), a strip of links and its own-order track (the same laisses in the
// witness's own order). The horizontal axis shows the places from firstPlace
// on, placesShown of them across the plot; the view zooms and pans by
// changing these two, an export shows all places.
class MapLayout {
public:
    static constexpr double LabelWidth = 64;
    static constexpr double RulerHeight = 28;
    static constexpr double BandHeight = 48;
    static constexpr double PlaceTrackTop = 6;
    static constexpr double PlaceTrackHeight = 12;
    static constexpr double OwnTrackTop = 34;
    static constexpr double OwnTrackHeight = 8;
    static constexpr double StripTop = 43; // the strip under the band, when one is shown
    static constexpr double StripHeight = 4;
    static constexpr double RightMargin = 12;
    static constexpr double LegendHeight = 92;

    MapLayout(const PoemMap& map, double width, double firstPlace, double placesShown);
    // All places across the width.
    static MapLayout whole(const PoemMap& map, double width);

    [[nodiscard]] const PoemMap& map() const { return *map_; }
    [[nodiscard]] double width() const { return width_; }
    [[nodiscard]] double bandsHeight() const; // ruler and bands
    [[nodiscard]] double firstPlace() const { return first_; }
    [[nodiscard]] double placesShown() const { return shown_; }
    [[nodiscard]] double placeWidth() const { return placeWidth_; }
    [[nodiscard]] double plotLeft() const { return LabelWidth; }
    [[nodiscard]] double plotRight() const { return width_ - RightMargin; }

    [[nodiscard]] double x(double place) const {
        return plotLeft() + (place - first_) * placeWidth_;
    }
    [[nodiscard]] double placeAt(double x) const { return first_ + (x - plotLeft()) / placeWidth_; }
    [[nodiscard]] double bandTop(int band) const { return RulerHeight + band * BandHeight; }
    // The cell's share of its place: its left and right edge.
    [[nodiscard]] std::pair<double, double> cellSpan(const MapCell& cell) const;
    // The places at least partly in the plot, as a range [first, second).
    [[nodiscard]] std::pair<qint32, qint32> visiblePlaces() const;

    // What lies under a point: a band's cell (on its place or own-order track)
    // or a place of the ruler.
    struct Hit {
        int band = -1;
        qsizetype cell = -1; // index in the band's cells
        qint32 place = -1;
        bool ownTrack = false;
    };
    [[nodiscard]] Hit hitTest(QPointF point) const;

private:
    const PoemMap* map_;
    double width_;
    double first_;
    double shown_;
    double placeWidth_;
};

} // namespace corvane

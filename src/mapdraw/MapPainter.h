#pragma once

#include "mapdraw/MapLayout.h"
#include "mapdraw/MapStrips.h"
#include "mapdraw/MapStyle.h"

#include <QList>
#include <QRectF>

class QPainter;

namespace corvane {

// What the view marks on top of the map: the current place (the laisse last
// looked up, in its witness's band) and the cell under the pointer.
struct MapMarks {
    int band = -1;
    QList<qint32> places;
    int hoverBand = -1;
    qsizetype hoverCell = -1;
};

// The ground of the map and the colours of its texts and rules: the designed
// ones (dark on white) in exports and under a light palette; a view under a
// dark or high-contrast palette gives its palette's. The laisses keep their
// colours and textures, which tell their kinds apart.
struct MapInk {
    QColor ground = MapStyle::Background;
    QColor text = MapStyle::Text;
    QColor rule = MapStyle::Rule;
    QColor separator{0xe4, 0xe4, 0xe4}; // between the bands
};

// Draws the map with a QPainter onto any surface (a widget, an image, an SVG
// generator), in the coordinates of the layout. Neighbouring cells of one
// colour are drawn as one rectangle and only the visible places are visited,
// so the cost follows the pixels shown rather than the size of the poem.
class MapPainter {
public:
    explicit MapPainter(const MapLayout& layout) : layout_(layout) {}
    // Strips to draw under the bands (none by default), each band's label
    // then marked with the witness's colour (WitnessColour).
    void setStrips(const MapStrips* strips) { strips_ = strips; }
    void setInk(const MapInk& ink) { ink_ = ink; }

    void paintRuler(QPainter& painter) const;
    // One band, its top at y = 0.
    void paintBand(QPainter& painter, int band) const;
    void paintMarks(QPainter& painter, const MapMarks& marks) const;
    // The legend in the area: colour keys and how to read the map. The key
    // of the current place only where one can be marked (on screen, not in
    // an export).
    // Its texts in the ink's text colour (the designed one by default).
    static void paintLegend(QPainter& painter, const QRectF& area, bool currentKey = true,
                            const MapInk& ink = {});
    // Ruler and bands at their places, then the marks.
    void paintAll(QPainter& painter, const MapMarks& marks = {}) const;

private:
    void paintPlaceTrack(QPainter& painter, const WitnessBand& band) const;
    void paintOwnTrack(QPainter& painter, const WitnessBand& band) const;
    void paintLinks(QPainter& painter, const WitnessBand& band) const;
    void paintLabel(QPainter& painter, const WitnessBand& band) const;
    void paintStrip(QPainter& painter, int band) const;

    const MapLayout& layout_;
    const MapStrips* strips_ = nullptr;
    MapInk ink_;
};

} // namespace corvane

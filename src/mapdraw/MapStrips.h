#pragma once

#include <QColor>
#include <QList>

namespace corvane {

// Colours shown in a thin strip under each witness's band, place by place;
// what a colour says is the caller's (the nearest witness of the tradition
// along the poem). An invalid colour leaves the place blank.
struct MapStrips {
    QList<QList<QColor>> colours; // per band of the map, per place

    [[nodiscard]] QColor at(int band, qint32 place) const {
        if (band < 0 || band >= colours.size() || place < 0 || place >= colours.at(band).size())
            return {};
        return colours.at(band).at(place);
    }
};

} // namespace corvane

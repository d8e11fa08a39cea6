#pragma once

#include "map/PoemMap.h"

#include <QCoreApplication>
#include <QString>

namespace corvane {

// The words of the map: band titles (the SVG's <title> of each band, the
// label's tooltip), what a hover shows, and the legend.
class MapTexts {
    Q_DECLARE_TR_FUNCTIONS(MapTexts)

public:
    [[nodiscard]] static QString documentTitle();
    [[nodiscard]] static QString documentDescription();
    [[nodiscard]] static QString bandTitle(const WitnessBand& band);
    [[nodiscard]] static QString cellText(const PoemMap& map, const WitnessBand& band,
                                          const MapCell& cell);
    [[nodiscard]] static QString placeText(const PoemMap& map, qint32 place);
    [[nodiscard]] static QString rulerTitle();

    static constexpr int CurrentKind = 6;
    struct LegendEntry {
        int kind; // 0 laisse, 1 lacuna, 2 one for several, 3 several for one, 4 out of order,
                  // 5 no own number, 6 current place
        QString text;
    };
    [[nodiscard]] static QList<LegendEntry> legend();
    [[nodiscard]] static QString legendReading();
};

} // namespace corvane

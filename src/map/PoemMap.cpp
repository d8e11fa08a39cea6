/*
 * Lookups over a built map: cellsAt binary-searches a band's place-sorted cells, placesOf scans
 * them, and bandIndex matches sigla ignoring case.
 */
#include "map/PoemMap.h"

#include <algorithm>

namespace corvane {

std::pair<qsizetype, qsizetype> WitnessBand::cellsAt(qint32 place) const {
    const auto byPlace = [](const MapCell& cell, qint32 value) {
        return cell.place < value;
    };
    const auto first = std::lower_bound(cells.cbegin(), cells.cend(), place, byPlace);
    // Searching for place + 1 from first gives the end of the run; a place without cells gives
    // first == second.
    const auto last = std::lower_bound(first, cells.cend(), place + 1, byPlace);
    return {first - cells.cbegin(), last - cells.cbegin()};
}

QList<qint32> WitnessBand::placesOf(qint64 own) const {
    QList<qint32> result;
    for (const MapCell& cell : cells)
        if (cell.own == own && (result.isEmpty() || result.constLast() != cell.place))
            result.append(cell.place);
    return result;
}

int PoemMap::bandIndex(QStringView siglum) const {
    for (qsizetype i = 0; i < bands.size(); ++i)
        if (bands.at(i).siglum.compare(siglum, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

} // namespace corvane

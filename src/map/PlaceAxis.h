#pragma once

#include "map/PoemMap.h"
#include "map/TableGrid.h"

#include <QList>

namespace corvane {

// The places of the poem laid out on one axis from all correspondence tables.
// Each table aligns its own witnesses row by row; tables meet through the
// witnesses they share (P stands in PTL and PV7F). The first table's rows set
// the order; a table sharing a witness with the tables already laid out puts
// each row at the place where that witness's laisse already stands (the k-th
// row naming a laisse takes its k-th place). Rows without such a laisse fill
// the places between the same two anchors where the table's witnesses have
// none (the stretch its shared witnesses lack, seen from both tables), paired
// in order and spread evenly; the rest get places of their own right after
// the row before them. A table that shares no witness follows all places
// laid out before it.
struct PlaceAxis {
    QList<MapPlace> places;         // in axis order
    QList<QList<qint32>> rowPlaces; // per table, per row of its grid: the place

    [[nodiscard]] static PlaceAxis layOut(const QList<TableGrid>& grids);
};

} // namespace corvane

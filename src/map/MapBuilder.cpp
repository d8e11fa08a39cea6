#include "map/MapBuilder.h"

#include "map/BandBuilder.h"
#include "map/PlaceAxis.h"
#include "map/TableGrid.h"
#include "startup/LoadedData.h"
#include "startup/WitnessRegistry.h"

#include <QHash>

namespace corvane {

namespace {

// One band per siglum named in the tables: the registry's witnesses in their
// order, then the other columns (the fragments) as the tables first name them.
QStringList bandSigla(const QList<TableGrid>& grids) {
    QStringList named;
    for (const TableGrid& grid : grids)
        for (const QString& column : grid.columns)
            if (!named.contains(column, Qt::CaseInsensitive))
                named.append(column);
    QStringList sigla;
    for (const QString& siglum : Sigla())
        if (named.contains(siglum, Qt::CaseInsensitive))
            sigla.append(siglum);
    for (const QString& column : std::as_const(named))
        if (!sigla.contains(column, Qt::CaseInsensitive))
            sigla.append(column);
    return sigla;
}

} // namespace

PoemMap BuildPoemMap(const LoadedData& data) {
    QList<TableGrid> grids;
    grids.reserve(data.Correspondances.size());
    for (const Correspondance& table : data.Correspondances)
        grids.append(ReadTableGrid(table));
    PlaceAxis axis = PlaceAxis::layOut(grids);

    PoemMap map;
    for (const TableGrid& grid : grids)
        map.tableNames.append(grid.name);
    const QStringList sigla = bandSigla(grids);
    QHash<QString, qsizetype> bandOf;
    QList<BandBuilder> builders;
    for (const QString& siglum : sigla) {
        bandOf.insert(siglum.toCaseFolded(), builders.size());
        builders.append(BandBuilder(siglum, data.manuscript(siglum), axis.places.size()));
    }
    for (qsizetype t = 0; t < grids.size(); ++t) {
        const TableGrid& grid = grids.at(t);
        QList<qsizetype> columnBand;
        for (const QString& column : grid.columns)
            columnBand.append(bandOf.value(column.toCaseFolded()));
        for (qsizetype r = 0; r < grid.rows.size(); ++r) {
            const qint32 place = axis.rowPlaces.at(t).at(r);
            for (const TableGrid::Cell& cell : grid.rows.at(r).cells)
                builders[columnBand.at(cell.column)].record(place, cell.reference);
        }
    }
    map.places = std::move(axis.places);
    for (BandBuilder& builder : builders)
        map.bands.append(builder.finish());
    return map;
}

} // namespace corvane

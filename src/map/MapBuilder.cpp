#include "map/MapBuilder.h"

#include "map/BandBuilder.h"
#include "map/MapLog.h"
#include "map/PlaceAxis.h"
#include "map/TableGrid.h"
#include "startup/LoadedData.h"
#include "startup/WitnessRegistry.h"

#include <QHash>
#include <QSet>

namespace corvane {

namespace {

// One band per siglum named in the tables: the registry's witnesses in their
// order, then the other columns (the fragments) as the tables first name them.
QStringList bandSigla(const QList<TableGrid>& grids) {
    QStringList named;
    QSet<QString> folded;
    for (const TableGrid& grid : grids)
        for (const QString& column : grid.columns)
            if (!folded.contains(column.toCaseFolded())) {
                folded.insert(column.toCaseFolded());
                named.append(column);
            }
    QStringList sigla;
    QSet<QString> taken;
    for (const QString& siglum : Sigla())
        if (folded.contains(siglum.toCaseFolded())) {
            sigla.append(siglum);
            taken.insert(siglum.toCaseFolded());
        }
    for (const QString& column : std::as_const(named))
        if (!taken.contains(column.toCaseFolded()))
            sigla.append(column);
    return sigla;
}

// A table of more columns than the map has room for bands is no table of
// witnesses: it is left out, and said so, rather than drawn as thousands of
// bands (each as long as the axis) or making the map wait for it.
// So is a table of more cells than a tradition's tables hold by far: the
// map would hold a place for each.
bool fitsTheMap(const Correspondance& table) {
    if (table.Items.size() > MaxMapColumns) {
        qCWarning(lcMap).noquote()
            << QStringLiteral("table %1 has %2 columns, more than the %3 the map can show as "
                              "witnesses: left out of the map")
                   .arg(table.Name)
                   .arg(table.Items.size())
                   .arg(MaxMapColumns);
        return false;
    }
    qint64 cells = 0;
    for (const CorrespItem& item : table.Items)
        cells += item.RefNumDic.size() + item.Supp_Ref.size();
    if (cells > MaxMapCells) {
        qCWarning(lcMap).noquote()
            << QStringLiteral("table %1 has %2 laisse entries, more than the %3 the map can "
                              "place: left out of the map")
                   .arg(table.Name)
                   .arg(cells)
                   .arg(MaxMapCells);
        return false;
    }
    return true;
}

} // namespace

PoemMap BuildPoemMap(const LoadedData& data) {
    QList<TableGrid> grids;
    grids.reserve(data.Correspondances.size());
    for (const Correspondance& table : data.Correspondances)
        if (fitsTheMap(table))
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

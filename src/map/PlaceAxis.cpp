#include "map/PlaceAxis.h"

#include <QHash>
#include <QSet>
#include <unordered_map>
#include <vector>

namespace corvane {

namespace {

using LaisseKey = QPair<QString, qint64>; // folded siglum, reference laisse

QString fold(const QString& siglum) {
    return siglum.toCaseFolded();
}

// Tables in the order they are laid out: each next one shares a witness with
// those before it where any does, else the first one left in loading order.
QList<qsizetype> layoutOrder(const QList<TableGrid>& grids) {
    QList<qsizetype> order;
    QSet<QString> seen;
    QList<bool> done(grids.size(), false);
    while (order.size() < grids.size()) {
        qsizetype next = -1;
        for (qsizetype t = 0; t < grids.size() && next < 0; ++t) {
            if (done.at(t))
                continue;
            for (const QString& column : grids.at(t).columns)
                if (seen.contains(fold(column)))
                    next = t;
        }
        if (next < 0)
            next = done.indexOf(false);
        done[next] = true;
        order.append(next);
        for (const QString& column : grids.at(next).columns)
            seen.insert(fold(column));
    }
    return order;
}

} // namespace

PlaceAxis PlaceAxis::layOut(const QList<TableGrid>& grids) {
    PlaceAxis axis;
    axis.rowPlaces.resize(grids.size());
    std::vector<qint32> order; // place ids in axis order
    QList<MapPlace> byId;
    QHash<LaisseKey, QList<qint32>> placesOfLaisse; // place ids, in the order met
    QSet<QString> laidOut;                          // folded sigla of tables laid out

    for (const qsizetype t : layoutOrder(grids)) {
        const TableGrid& grid = grids.at(t);
        QList<QString> sigla;
        for (const QString& column : grid.columns)
            sigla.append(fold(column));
        bool shares = false;
        for (const QString& siglum : sigla)
            shares = shares || laidOut.contains(siglum);

        // New places wait in a bucket behind the place they follow; -1 is the front.
        constexpr qint32 front = -1;
        qint32 cursor = shares || order.empty() ? front : order.back();
        std::unordered_map<qint32, std::vector<qint32>> buckets;
        QHash<LaisseKey, int> met;
        QSet<qint32> taken;
        QList<qint32>& rowPlaces = axis.rowPlaces[t];
        rowPlaces.reserve(grid.rows.size());
        for (const TableGrid::Row& row : grid.rows) {
            qint32 place = -1;
            for (const TableGrid::Cell& cell : row.cells) {
                if (cell.reference <= 0)
                    continue;
                const LaisseKey key{sigla.at(cell.column), cell.reference};
                const int k = met[key]++;
                if (place >= 0 || !laidOut.contains(key.first))
                    continue;
                const QList<qint32> known = placesOfLaisse.value(key);
                if (k < known.size() && !taken.contains(known.at(k)))
                    place = known.at(k);
            }
            if (place >= 0) {
                cursor = place;
            } else {
                place = qint32(byId.size());
                byId.append({qint32(t), row.row});
                buckets[cursor].push_back(place);
            }
            taken.insert(place);
            rowPlaces.append(place);
            for (const TableGrid::Cell& cell : row.cells) {
                if (cell.reference <= 0)
                    continue;
                QList<qint32>& known = placesOfLaisse[{sigla.at(cell.column), cell.reference}];
                if (!known.contains(place))
                    known.append(place);
            }
        }

        std::vector<qint32> merged;
        merged.reserve(order.size() + std::size_t(byId.size()));
        const auto pour = [&](qint32 after) {
            if (const auto it = buckets.find(after); it != buckets.end())
                merged.insert(merged.end(), it->second.begin(), it->second.end());
        };
        pour(front);
        for (const qint32 id : order) {
            merged.push_back(id);
            pour(id);
        }
        order = std::move(merged);
        for (const QString& siglum : sigla)
            laidOut.insert(siglum);
    }

    // Place ids become positions on the axis.
    QList<qint32> position(byId.size());
    axis.places.reserve(byId.size());
    for (const qint32 id : order) {
        position[id] = qint32(axis.places.size());
        axis.places.append(byId.at(id));
    }
    for (QList<qint32>& rows : axis.rowPlaces)
        for (qint32& place : rows)
            place = position.at(place);
    return axis;
}

} // namespace corvane

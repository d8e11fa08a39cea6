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

// Lays the tables out one after the other; each step sees the places of
// the tables laid out before.
class AxisBuilder {
public:
    explicit AxisBuilder(qsizetype tables) { axis_.rowPlaces.resize(tables); }

    void add(qsizetype t, const TableGrid& grid) {
        sigla_.clear();
        for (const QString& column : grid.columns)
            sigla_.append(fold(column));
        bool shares = false;
        for (const QString& siglum : std::as_const(sigla_))
            shares = shares || laidOut_.contains(siglum);
        QList<qint32> rowPlaces = anchor(grid);
        if (shares)
            pairGaps(rowPlaces);
        insertNew(t, grid, rowPlaces, shares);
        for (qsizetype r = 0; r < grid.rows.size(); ++r)
            record(grid.rows.at(r), rowPlaces.at(r));
        axis_.rowPlaces[t] = std::move(rowPlaces);
        for (const QString& siglum : std::as_const(sigla_))
            laidOut_.insert(siglum);
    }

    PlaceAxis finish() {
        // Place ids become positions on the axis.
        QList<qint32> position(byId_.size());
        axis_.places.reserve(byId_.size());
        for (const qint32 id : order_) {
            position[id] = qint32(axis_.places.size());
            axis_.places.append(byId_.at(id));
        }
        for (QList<qint32>& rows : axis_.rowPlaces)
            for (qint32& place : rows)
                place = position.at(place);
        return std::move(axis_);
    }

private:
    // The place of each row that names a laid-out witness's laisse (the k-th
    // row naming it takes its k-th place), -1 for the others.
    QList<qint32> anchor(const TableGrid& grid) {
        QList<qint32> rowPlaces;
        rowPlaces.reserve(grid.rows.size());
        QHash<LaisseKey, int> met;
        taken_.clear();
        for (const TableGrid::Row& row : grid.rows) {
            qint32 place = -1;
            for (const TableGrid::Cell& cell : row.cells) {
                if (cell.reference <= 0)
                    continue;
                const LaisseKey key{sigla_.at(cell.column), cell.reference};
                const int k = met[key]++;
                if (place >= 0 || !laidOut_.contains(key.first))
                    continue;
                const QList<qint32> known = placesOfLaisse_.value(key);
                if (k < known.size() && !taken_.contains(known.at(k)))
                    place = known.at(k);
            }
            if (place >= 0)
                taken_.insert(place);
            rowPlaces.append(place);
        }
        return rowPlaces;
    }

    // Rows between two anchors (or between an anchor and either end) where no
    // laid-out witness of the table has a laisse meet the places between the
    // same anchors where no witness of the table has one: both stand for the
    // stretch of the poem that the shared witnesses lack. They are paired in
    // order, spread evenly when their numbers differ.
    void pairGaps(QList<qint32>& rowPlaces) {
        QHash<qint32, qsizetype> position;
        for (qsizetype i = 0; i < qsizetype(order_.size()); ++i)
            position.insert(order_[std::size_t(i)], i);
        for (qsizetype first = 0; first < rowPlaces.size();) {
            if (rowPlaces.at(first) >= 0) {
                ++first;
                continue;
            }
            qsizetype end = first;
            while (end < rowPlaces.size() && rowPlaces.at(end) < 0)
                ++end;
            const qsizetype low = first > 0 ? position.value(rowPlaces.at(first - 1)) : -1;
            const qsizetype high = end < rowPlaces.size() ? position.value(rowPlaces.at(end))
                                                          : qsizetype(order_.size());
            QList<qint32> free;
            for (qsizetype i = low + 1; i < high; ++i)
                if (const qint32 id = order_[std::size_t(i)]; !taken_.contains(id) && fits(id))
                    free.append(id);
            const qsizetype rows = end - first;
            const qsizetype pairs = std::min(rows, free.size());
            for (qsizetype p = 0; p < pairs; ++p) {
                const qsizetype row = rows > pairs ? (2 * p + 1) * rows / (2 * pairs) : p;
                const qsizetype place =
                    free.size() > pairs ? (2 * p + 1) * free.size() / (2 * pairs) : p;
                rowPlaces[first + row] = free.at(place);
                taken_.insert(free.at(place));
            }
            first = end;
        }
    }

    // Whether no witness of the table has a laisse at the place.
    [[nodiscard]] bool fits(qint32 id) const {
        for (const QString& siglum : sigla_)
            if (witnessesAt_.at(id).contains(siglum))
                return false;
        return true;
    }

    // A new place for every row still without one, right after the place of
    // the row before it; a table that shares no witness follows all places.
    void insertNew(qsizetype t, const TableGrid& grid, QList<qint32>& rowPlaces, bool shares) {
        constexpr qint32 front = -1;
        qint32 after = shares || order_.empty() ? front : order_.back();
        std::unordered_map<qint32, std::vector<qint32>> buckets;
        for (qsizetype r = 0; r < rowPlaces.size(); ++r) {
            if (rowPlaces.at(r) >= 0) {
                after = rowPlaces.at(r);
                continue;
            }
            const auto id = qint32(byId_.size());
            byId_.append({qint32(t), grid.rows.at(r).row});
            witnessesAt_.append(QSet<QString>());
            buckets[after].push_back(id);
            rowPlaces[r] = id;
        }
        std::vector<qint32> merged;
        merged.reserve(std::size_t(byId_.size()));
        const auto pour = [&](qint32 place) {
            if (const auto it = buckets.find(place); it != buckets.end())
                merged.insert(merged.end(), it->second.begin(), it->second.end());
        };
        pour(front);
        for (const qint32 id : order_) {
            merged.push_back(id);
            pour(id);
        }
        order_ = std::move(merged);
    }

    void record(const TableGrid::Row& row, qint32 place) {
        for (const TableGrid::Cell& cell : row.cells) {
            if (cell.reference <= 0)
                continue;
            const QString& siglum = sigla_.at(cell.column);
            witnessesAt_[place].insert(siglum);
            QList<qint32>& known = placesOfLaisse_[{siglum, cell.reference}];
            if (!known.contains(place))
                known.append(place);
        }
    }

    PlaceAxis axis_;
    std::vector<qint32> order_; // place ids in axis order
    QList<MapPlace> byId_;
    QList<QSet<QString>> witnessesAt_;               // by place id: folded sigla with a laisse
    QHash<LaisseKey, QList<qint32>> placesOfLaisse_; // place ids, in the order met
    QSet<QString> laidOut_;                          // folded sigla of the tables laid out
    QList<QString> sigla_;                           // of the table being laid out
    QSet<qint32> taken_;                             // places given to its rows
};

} // namespace

PlaceAxis PlaceAxis::layOut(const QList<TableGrid>& grids) {
    AxisBuilder builder(grids.size());
    for (const qsizetype t : layoutOrder(grids))
        builder.add(t, grids.at(t));
    return builder.finish();
}

} // namespace corvane

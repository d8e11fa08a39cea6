/*
 * Turns one witness's table entries into its WitnessBand. Every record call must come before
 * finish. record marks the places the column reaches and keeps the pairs that name a laisse.
 * finish sorts and dedups those pairs, expands them into cells through the witness's OwnNumbering,
 * divides places into shares and sets flags. It then runs MarkOwnOrder for the own-order track,
 * and finally finds the lacunae and the own laisses no table places.
 */
#include "map/BandBuilder.h"

#include <QHash>
#include <QSet>
#include <algorithm>

namespace corvane {

BandBuilder::BandBuilder(const QString& siglum, const ManuscriptObj* witness, qsizetype placeCount)
    : siglum_(siglum), recorded_(std::size_t(placeCount), false) {
    if (witness)
        numbering_.emplace(*witness);
}

void BandBuilder::record(qint32 place, qint64 reference) {
    // place must lie in [0, placeCount). Even reference 0 marks the place as covered, which the
    // lacuna search reads.
    recorded_[std::size_t(place)] = true;
    if (reference > 0)
        laisses_.append({place, reference});
}

void BandBuilder::expand(WitnessBand& band) const {
    for (const auto& [place, reference] : laisses_) {
        if (!numbering_) {
            // A fragment's own number is its reference number.
            band.cells.append({place, reference, reference});
            continue;
        }
        const QList<qint64> owns = numbering_->ownOf(reference);
        // An unpaired reference still gets one cell with own 0, so its place is never a lacuna.
        if (owns.isEmpty())
            band.cells.append({place, reference, 0, -1, 0, 1, NoOwnLaisse});
        for (const qint64 own : owns)
            band.cells.append({place, reference, own});
    }
}

WitnessBand BandBuilder::finish() {
    WitnessBand band;
    band.siglum = siglum_;
    band.hasData = numbering_.has_value();
    std::sort(laisses_.begin(), laisses_.end());
    // Sorting by place, then reference, keeps cells in the place order that cellsAt's binary
    // search needs; unique drops a laisse that two tables record at one place.
    laisses_.erase(std::unique(laisses_.begin(), laisses_.end()), laisses_.end());
    expand(band);
    QList<MapCell>& cells = band.cells;

    // Shares of each place, and places holding several laisses of the witness.
    for (qsizetype first = 0; first < cells.size();) {
        qsizetype last = first;
        QSet<qint64> laisses;
        while (last < cells.size() && cells.at(last).place == cells.at(first).place) {
            const MapCell& cell = cells.at(last++);
            // Unnumbered cells count by their negated reference, so they never collide with own
            // numbers: references 5 and 6, both unnumbered at one place, give -5 and -6, two
            // laisses.
            laisses.insert(cell.own > 0 ? cell.own : -cell.reference);
        }
        for (qsizetype i = first; i < last; ++i) {
            cells[i].part = quint16(i - first);
            cells[i].parts = quint16(last - first);
            if (laisses.size() > 1)
                cells[i].flags |= SeveralForOne;
        }
        first = last;
    }

    // Own laisses standing at several places.
    QHash<qint64, QSet<qint32>> placesOfOwn;
    for (const MapCell& cell : std::as_const(cells))
        if (cell.own > 0)
            placesOfOwn[cell.own].insert(cell.place);
    for (MapCell& cell : cells)
        if (cell.own > 0 && placesOfOwn.value(cell.own).size() > 1)
            cell.flags |= OneForSeveral;
    band.ownLaisses = placesOfOwn.size();
    band.outOfOrder = MarkOwnOrder(band);

    for (qint32 place = 0; place < qint32(recorded_.size());) {
        // A lacuna is a run of recorded places without cells: recorded at 4, 5 and 6 with a cell
        // only at 6 gives {4, 5}.
        if (!recorded_[std::size_t(place)] ||
            band.cellsAt(place).first != band.cellsAt(place).second) {
            ++place;
            continue;
        }
        qint32 last = place;
        while (last + 1 < qint32(recorded_.size()) && recorded_[std::size_t(last + 1)] &&
               band.cellsAt(last + 1).first == band.cellsAt(last + 1).second)
            ++last;
        band.lacunae.append({place, last});
        place = last + 1;
    }

    if (numbering_)
        for (const qint64 own : numbering_->ownLaisses())
            if (!placesOfOwn.contains(own))
                band.unplacedOwn.append(own);
    return band;
}

qsizetype MarkOwnOrder(WitnessBand& band) {
    QList<MapCell>& cells = band.cells;
    // The cells with an own number, in the order of the places and in own order.
    QList<qsizetype> byPlace;
    for (qsizetype i = 0; i < cells.size(); ++i)
        if (cells.at(i).own > 0)
            byPlace.append(i);
    QList<qsizetype> byOwn = byPlace;
    // Stable, so equal own numbers stay in place order.
    std::stable_sort(byOwn.begin(), byOwn.end(), [&cells](qsizetype a, qsizetype b) {
        return cells.at(a).own < cells.at(b).own;
    });
    QHash<qsizetype, qsizetype> rank;
    for (qsizetype k = 0; k < byPlace.size(); ++k)
        rank.insert(byPlace.at(k), k);

    // One longest increasing run of ranks along the own order (patience sort).
    QList<qsizetype> tails; // k of the smallest tail of each run length
    QList<qsizetype> before(byOwn.size(), -1);
    // tails[n] is the k that ends a run of length n+1 with the smallest rank; lower_bound keeps
    // runs strictly increasing, and before links each k to its predecessor.
    for (qsizetype k = 0; k < byOwn.size(); ++k) {
        const qsizetype r = rank.value(byOwn.at(k));
        const auto at =
            std::lower_bound(tails.begin(), tails.end(), r,
                             [&](qsizetype t, qsizetype v) { return rank.value(byOwn.at(t)) < v; });
        if (at != tails.begin())
            before[k] = *(at - 1);
        if (at == tails.end())
            tails.append(k);
        else
            *at = k;
    }
    QList<bool> inOrder(byOwn.size(), false);
    for (qsizetype k = tails.isEmpty() ? -1 : tails.constLast(); k >= 0; k = before.at(k))
        inOrder[k] = true;

    qsizetype moved = 0;
    band.slotCell = QList<qint32>(cells.size(), -1);
    for (qsizetype k = 0; k < byOwn.size(); ++k) {
        MapCell& cell = cells[byOwn.at(k)];
        // The k-th cell in own order takes the index of the k-th cell in place order. Cells 0 and
        // 1 holding own 2 and 1 swap slots and both go to shifted; cell 1 alone is flagged, the
        // run keeping cell 0.
        cell.ownSlot = qint32(byPlace.at(k));
        band.slotCell[cell.ownSlot] = qint32(byOwn.at(k));
        if (cell.ownSlot != byOwn.at(k))
            band.shifted.append(qint32(byOwn.at(k)));
        if (!inOrder.at(k)) {
            cell.flags |= OutOfOrder;
            ++moved;
        }
    }
    return moved;
}

} // namespace corvane

#pragma once

#include "map/OwnNumbering.h"
#include "map/PoemMap.h"

#include <QList>
#include <QPair>
#include <QString>
#include <optional>
#include <vector>

namespace corvane {

class ManuscriptObj;

// Gathers one witness's cells of the tables, place by place, and turns them
// into its band: own numbers, shares of a place, flags, the own-order track
// and the lacunae.
class BandBuilder {
public:
    // witness may be null: a fragment, numbered by the tables alone.
    BandBuilder(const QString& siglum, const ManuscriptObj* witness, qsizetype placeCount);

    // A cell of the witness's column at the place; reference 0 records that
    // the table has the witness without a laisse there.
    void record(qint32 place, qint64 reference);

    [[nodiscard]] WitnessBand finish();

private:
    void expand(WitnessBand& band) const;

    QString siglum_;
    std::optional<OwnNumbering> numbering_;
    std::vector<bool> recorded_;
    QList<QPair<qint32, qint64>> laisses_; // place, reference
};

// Flags OutOfOrder on the fewest cells whose removal leaves the rest in the
// order of the places (those off one longest increasing run), and sets every
// cell's ownSlot, the band's slotCell and shifted. Returns how many it flagged.
qsizetype MarkOwnOrder(WitnessBand& band);

} // namespace corvane

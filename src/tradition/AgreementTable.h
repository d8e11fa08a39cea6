#pragma once

#include <QList>
#include <QStringList>

namespace corvane {

// What two witnesses show over a stretch of the poem, counted in variation
// units: the aligned verse rows of the synopsis. A row where both have a
// verse is shared, and differs substantively, orthographically only, or not
// at all; a row where only one has a verse (a lacuna of the other, a verse it
// lacks or adds) is no difference, only counted on its side.
struct PairCounts {
    qint64 shared = 0;
    qint64 substantive = 0;
    qint64 orthographic = 0; // differing in spelling only
    qint64 firstOnly = 0;
    qint64 secondOnly = 0;

    // The differing units: substantive ones, and with orthographic also the
    // units that differ in spelling only.
    [[nodiscard]] qint64 differing(bool withOrthographic) const {
        return substantive + (withOrthographic ? orthographic : 0);
    }
    PairCounts& operator+=(const PairCounts& other);
    friend bool operator==(const PairCounts&, const PairCounts&) = default;
};

// The index of the unordered pair {a, b} (a != b) among n witnesses, pairs
// in the order (0,1), (0,2), ..., (1,2), ...
[[nodiscard]] qsizetype PairIndex(qsizetype a, qsizetype b, qsizetype n);
[[nodiscard]] inline qsizetype PairTotal(qsizetype n) { return n * (n - 1) / 2; }

// The counts of every pair of the chosen witnesses, place by place of the
// poem (the places of the map: the rows of the correspondence tables in the
// poem's order), so that any stretch (the whole range, a sliding window) is
// a sum over consecutive places. The places are named by the laisses of one
// witness, the guide, in its reference numbering.
struct AgreementTable {
    QStringList witnesses;    // as the registry spells them, in its order
    QString guide;            // the first of them that the tables name
    QList<qint32> places;     // the places collated (PoemMap::places), in order
    QList<qint64> references; // per place: the guide's reference laisse there, 0 none
    QList<PairCounts> counts; // place-major: places.size() * pairs
    QStringList skipped;      // places passed over, each a message for the user

    [[nodiscard]] qsizetype pairs() const { return PairTotal(witnesses.size()); }
    // The counts of one pair at one place (position in places).
    [[nodiscard]] const PairCounts& at(qsizetype position, qsizetype a, qsizetype b) const;
    // Every pair's counts summed over the positions [first, end).
    [[nodiscard]] QList<PairCounts> sum(qsizetype first, qsizetype end) const;
    [[nodiscard]] QList<PairCounts> total() const { return sum(0, places.size()); }
    // The first position whose guide laisse is numbered reference or above
    // (places.size() if none is).
    [[nodiscard]] qsizetype positionOf(qint64 reference) const;
    // The guide's laisse at the position or, where it has none, at the
    // nearest position before it (after it at the start); 0 if it has none.
    [[nodiscard]] qint64 referenceNear(qsizetype position) const;
};

} // namespace corvane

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

// The counts of every pair of the chosen witnesses, laisse by laisse of the
// reference numbering, so that any stretch (the whole range, a sliding
// window) is a sum over consecutive laisses.
struct AgreementTable {
    QStringList witnesses;    // as the registry spells them, in its order
    QList<qint64> references; // the reference laisses collated, ascending
    QList<PairCounts> counts; // laisse-major: references.size() * pairs
    QStringList skipped;      // places passed over, each a message for the user

    [[nodiscard]] qsizetype pairs() const { return PairTotal(witnesses.size()); }
    // The counts of one pair at one laisse (position in references).
    [[nodiscard]] const PairCounts& at(qsizetype laisse, qsizetype a, qsizetype b) const;
    // Every pair's counts summed over the laisses [first, end) (positions).
    [[nodiscard]] QList<PairCounts> sum(qsizetype first, qsizetype end) const;
    [[nodiscard]] QList<PairCounts> total() const { return sum(0, references.size()); }
    // The position of the first laisse numbered reference or above.
    [[nodiscard]] qsizetype positionOf(qint64 reference) const;
};

} // namespace corvane

/*
 * Gives AgreementTable its arithmetic: the index of a pair in the flat triangle of pairs, sums of
 * pair counts over a range of places, and lookups between positions and the guide's reference
 * laisses. Both at and sum read counts at position * pairs() + pair index, so counts must hold
 * places.size() * pairs() entries in that place-major order.
 */
#include "tradition/AgreementTable.h"

#include <algorithm>

namespace corvane {

PairCounts& PairCounts::operator+=(const PairCounts& other) {
    shared += other.shared;
    substantive += other.substantive;
    orthographic += other.orthographic;
    firstOnly += other.firstOnly;
    secondOnly += other.secondOnly;
    return *this;
}

// Example with n = 4: the order is (0,1)=0, (0,2)=1, (0,3)=2, (1,2)=3, (1,3)=4, (2,3)=5, and for
// (3,1) the swap gives 1 * (8 - 1 - 1) / 2 + (3 - 1 - 1) = 3 + 1 = 4.
qsizetype PairIndex(qsizetype a, qsizetype b, qsizetype n) {
    if (a > b)
        std::swap(a, b);
    // Pairs before row a: (n-1) + (n-2) + ... + (n-a).
    return a * (2 * n - a - 1) / 2 + (b - a - 1);
}

const PairCounts& AgreementTable::at(qsizetype position, qsizetype a, qsizetype b) const {
    return counts.at(position * pairs() + PairIndex(a, b, witnesses.size()));
}

QList<PairCounts> AgreementTable::sum(qsizetype first, qsizetype end) const {
    const qsizetype n = pairs();
    QList<PairCounts> result(n);
    // The range is clamped to the places, so an empty, reversed or out-of-range stretch gives n
    // zero counts instead of failing.
    first = std::max<qsizetype>(first, 0);
    end = std::min(end, places.size());
    for (qsizetype laisse = first; laisse < end; ++laisse)
        for (qsizetype p = 0; p < n; ++p)
            result[p] += counts.at(laisse * n + p);
    return result;
}

// A linear scan that stops at the first match, so the answer is the earliest such position even if
// later references are smaller.
qsizetype AgreementTable::positionOf(qint64 reference) const {
    for (qsizetype i = 0; i < references.size(); ++i)
        if (references.at(i) >= reference)
            return i;
    return references.size();
}

// Searches backwards from the position, capped at the last one, skipping places whose reference is
// 0; only if none is found does it search forwards. Example: references {0, 5, 0, 7} give 5 for
// position 2, and also 5 for position 0 by the forward search.
qint64 AgreementTable::referenceNear(qsizetype position) const {
    for (qsizetype i = std::min(position, references.size() - 1); i >= 0; --i)
        if (references.at(i) > 0)
            return references.at(i);
    for (qsizetype i = position + 1; i < references.size(); ++i)
        if (references.at(i) > 0)
            return references.at(i);
    return 0;
}

} // namespace corvane

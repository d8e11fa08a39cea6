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

qsizetype PairIndex(qsizetype a, qsizetype b, qsizetype n) {
    if (a > b)
        std::swap(a, b);
    // Pairs before row a: (n-1) + (n-2) + ... + (n-a).
    return a * (2 * n - a - 1) / 2 + (b - a - 1);
}

const PairCounts& AgreementTable::at(qsizetype laisse, qsizetype a, qsizetype b) const {
    return counts.at(laisse * pairs() + PairIndex(a, b, witnesses.size()));
}

QList<PairCounts> AgreementTable::sum(qsizetype first, qsizetype end) const {
    const qsizetype n = pairs();
    QList<PairCounts> result(n);
    first = std::max<qsizetype>(first, 0);
    end = std::min(end, references.size());
    for (qsizetype laisse = first; laisse < end; ++laisse)
        for (qsizetype p = 0; p < n; ++p)
            result[p] += counts.at(laisse * n + p);
    return result;
}

qsizetype AgreementTable::positionOf(qint64 reference) const {
    return std::lower_bound(references.cbegin(), references.cend(), reference) -
           references.cbegin();
}

} // namespace corvane

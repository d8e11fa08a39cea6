#pragma once

#include "concordance/Concordance.h"

#include <QList>
#include <QString>

namespace corvane {

// How often something occurs among the lines of a concordance.
struct KwicCount {
    QString name;
    int count = 0;
    friend bool operator==(const KwicCount&, const KwicCount&) = default;
};

// The counts above a concordance: occurrences per witness (registry order,
// witnesses without one left out) and per spelling, the forms the search's
// folds made equal ("chevalier", "chevaliers", "cevalier"): each form as
// written with the markings removed and the case folded, the most frequent
// first, then in code-point order.
struct KwicCounts {
    QList<KwicCount> perWitness;
    QList<KwicCount> perSpelling;
};

// The counts of the lines at the positions given.
[[nodiscard]] KwicCounts CountConcordance(const QList<KwicLine>& lines,
                                          const QList<qsizetype>& positions);

// "chevalier 412, chevaliers 118, cevalier 9".
[[nodiscard]] QString CountsText(const QList<KwicCount>& counts);

} // namespace corvane

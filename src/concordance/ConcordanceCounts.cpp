/*
 * Tallies the lines at the given positions per witness and per spelling, and renders a tally as
 * one comma-separated text. Witness tallies come out of a map ordered by registry order then name;
 * spelling tallies come out of a hash and are sorted afterwards.
 */
#include "concordance/ConcordanceCounts.h"

#include "concordance/ConcordanceSort.h"

#include <QHash>
#include <algorithm>
#include <map>

namespace corvane {

KwicCounts CountConcordance(const QList<KwicLine>& lines, const QList<qsizetype>& positions) {
    std::map<std::pair<int, QString>, int> witnesses; // by registry order
    QHash<QString, int> forms;
    // A position listed twice is counted twice.
    for (const qsizetype position : positions) {
        const KwicLine& line = lines.at(position);
        ++witnesses[{line.verse->witnessOrder, line.verse->witness}];
        ++forms[line.form];
    }
    KwicCounts counts;
    for (const auto& [witness, count] : witnesses)
        counts.perWitness.append({witness.second, count});
    for (auto form = forms.cbegin(); form != forms.cend(); ++form)
        counts.perSpelling.append({form.key(), form.value()});
    std::sort(counts.perSpelling.begin(), counts.perSpelling.end(),
              [](const KwicCount& a, const KwicCount& b) {
                  // Highest count first, ties by code point: {a 3, b 9, c 3} gives b 9, a 3, c 3.
                  return a.count != b.count ? a.count > b.count
                                            : CompareCodePoints(a.name, b.name) < 0;
              });
    return counts;
}

QString CountsText(const QList<KwicCount>& counts) {
    QStringList parts;
    parts.reserve(counts.size());
    for (const KwicCount& count : counts)
        parts.append(count.name + u' ' + QString::number(count.count));
    // An empty list gives an empty text.
    return parts.join(QStringLiteral(", "));
}

} // namespace corvane

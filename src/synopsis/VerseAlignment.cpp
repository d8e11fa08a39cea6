#include "synopsis/VerseAlignment.h"

#include <algorithm>

namespace corvane {

double VerseAlignment::similarity(const WordBag& a, const WordBag& b) {
    if (a.empty() && b.empty())
        return 0;
    size_t shared = 0;
    for (auto i = a.cbegin(), j = b.cbegin(); i != a.cend() && j != b.cend();) {
        if (*i < *j) {
            ++i;
        } else if (*j < *i) {
            ++j;
        } else {
            ++shared;
            ++i;
            ++j;
        }
    }
    return 2.0 * static_cast<double>(shared) / static_cast<double>(a.size() + b.size());
}

VerseAlignment::Rows VerseAlignment::align(const std::vector<Verses>& witnesses) {
    Rows rows;
    if (witnesses.empty())
        return rows;
    for (size_t v = 0; v < witnesses.front().size(); ++v) {
        rows.emplace_back(witnesses.size(), -1);
        rows.back().front() = static_cast<qsizetype>(v);
    }
    for (size_t added = 1; added < witnesses.size(); ++added)
        addWitness(rows, witnesses, added);
    return rows;
}

void VerseAlignment::addWitness(Rows& rows, const std::vector<Verses>& witnesses, size_t added) {
    const Verses& verses = witnesses.at(added);
    const size_t n = rows.size();
    const size_t m = verses.size();
    const size_t width = m + 1;

    // A row matches a verse as well as its most similar verse does; each
    // score is computed once, for the fill and the trace back alike.
    std::vector<double> pair(n * m);
    for (size_t row = 0; row < n; ++row)
        for (size_t verse = 0; verse < m; ++verse) {
            double best = 0;
            for (size_t w = 0; w < added; ++w)
                if (const qsizetype at = rows[row][w]; at >= 0)
                    best = std::max(
                        best, similarity(witnesses[w][static_cast<size_t>(at)], verses[verse]));
            pair[row * m + verse] = best - PairThreshold;
        }
    auto pairScore = [&](size_t row, size_t verse) {
        return pair[row * m + verse];
    };

    // score[i * width + j]: best alignment of the first i rows with the first
    // j verses, in one block rather than a vector per row.
    std::vector<double> score((n + 1) * width, 0);
    auto at = [&](size_t i, size_t j) -> double& {
        return score[i * width + j];
    };
    for (size_t i = 1; i <= n; ++i)
        at(i, 0) = at(i - 1, 0) - GapCost;
    for (size_t j = 1; j <= m; ++j)
        at(0, j) = at(0, j - 1) - GapCost;
    for (size_t i = 1; i <= n; ++i)
        for (size_t j = 1; j <= m; ++j)
            at(i, j) = std::max({at(i - 1, j - 1) + pairScore(i - 1, j - 1), at(i - 1, j) - GapCost,
                                 at(i, j - 1) - GapCost});

    // Trace back; on a tie a pair wins over a gap, and a row without the verse
    // over a verse without the row, so the result never depends on chance.
    // Each row is taken over, not copied: rows is replaced by merged.
    Rows merged;
    merged.reserve(n + m);
    size_t i = n;
    size_t j = m;
    constexpr double Slack = 1e-9;
    while (i > 0 || j > 0) {
        if (i > 0 && j > 0 && at(i, j) <= at(i - 1, j - 1) + pairScore(i - 1, j - 1) + Slack) {
            merged.push_back(std::move(rows[i - 1]));
            merged.back()[added] = static_cast<qsizetype>(j - 1);
            --i;
            --j;
        } else if (i > 0 && (j == 0 || at(i, j) <= at(i - 1, j) - GapCost + Slack)) {
            merged.push_back(std::move(rows[i - 1]));
            --i;
        } else {
            merged.emplace_back(witnesses.size(), -1);
            merged.back()[added] = static_cast<qsizetype>(j - 1);
            --j;
        }
    }
    std::reverse(merged.begin(), merged.end());
    rows = std::move(merged);
}

} // namespace corvane

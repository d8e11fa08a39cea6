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

    // A row matches a verse as well as its most similar verse does.
    auto pairScore = [&](size_t row, size_t verse) {
        double best = 0;
        for (size_t w = 0; w < added; ++w)
            if (const qsizetype at = rows[row][w]; at >= 0)
                best = std::max(best,
                                similarity(witnesses[w][static_cast<size_t>(at)], verses[verse]));
        return best - PairThreshold;
    };

    // score[i][j]: best alignment of the first i rows with the first j verses.
    std::vector<std::vector<double>> score(n + 1, std::vector<double>(m + 1, 0));
    for (size_t i = 1; i <= n; ++i)
        score[i][0] = score[i - 1][0] - GapCost;
    for (size_t j = 1; j <= m; ++j)
        score[0][j] = score[0][j - 1] - GapCost;
    for (size_t i = 1; i <= n; ++i)
        for (size_t j = 1; j <= m; ++j)
            score[i][j] = std::max({score[i - 1][j - 1] + pairScore(i - 1, j - 1),
                                    score[i - 1][j] - GapCost, score[i][j - 1] - GapCost});

    // Trace back; on a tie a pair wins over a gap, and a row without the verse
    // over a verse without the row, so the result never depends on chance.
    Rows merged;
    merged.reserve(n + m);
    size_t i = n;
    size_t j = m;
    constexpr double Slack = 1e-9;
    while (i > 0 || j > 0) {
        if (i > 0 && j > 0 &&
            score[i][j] <= score[i - 1][j - 1] + pairScore(i - 1, j - 1) + Slack) {
            merged.push_back(rows[i - 1]);
            merged.back()[added] = static_cast<qsizetype>(j - 1);
            --i;
            --j;
        } else if (i > 0 && (j == 0 || score[i][j] <= score[i - 1][j] - GapCost + Slack)) {
            merged.push_back(rows[i - 1]);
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

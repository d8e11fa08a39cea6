#pragma once

#include <QtGlobal>
#include <vector>

namespace corvane {

// Puts the corresponding verses of several witnesses on one row, leaving a
// gap where a witness adds or lacks a verse (docs/collation.md explains the
// method with a worked example).
//
// A verse enters as the bag of its normalised words (folded for case,
// diacritics, markings and spelling, each word an id). The first witness is
// the base; every further witness is aligned in turn with the rows built so
// far by a global sequence alignment (Needleman-Wunsch): setting a verse on a
// row scores the best similarity with a verse already there, minus
// PairThreshold; leaving a verse or a row without partner costs GapCost. Two
// verses thus share a row even when they share few words, as long as no
// better match is lost by it: a reworded verse stays beside its counterpart.
class VerseAlignment {
public:
    using WordBag = std::vector<int>; // sorted ids of a verse's words
    using Verses = std::vector<WordBag>;
    // Per row, per witness: the verse's index, or -1 for a gap.
    using Rows = std::vector<std::vector<qsizetype>>;

    static constexpr double PairThreshold = 0.25;
    static constexpr double GapCost = 0.2;

    // Dice coefficient of the two bags: twice the shared words over all words,
    // 0 when both are empty.
    [[nodiscard]] static double similarity(const WordBag& a, const WordBag& b);

    // Every verse of every witness appears on exactly one row, and each
    // witness's verses keep their order down the rows.
    [[nodiscard]] static Rows align(const std::vector<Verses>& witnesses);

private:
    static void addWitness(Rows& rows, const std::vector<Verses>& witnesses, size_t added);
};

} // namespace corvane

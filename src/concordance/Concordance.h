#pragma once

#include "search/SearchIndex.h"

#include <QList>
#include <QLoggingCategory>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>

namespace corvane {

// One occurrence of what a search matched: a word, or the words of a phrase,
// with the words around it in its verse. A word is a maximal run of letters
// (and digits and combining marks) after the editorial markings are removed,
// so "l'escu" is "l" then "escu". Words are shown as written, markings
// removed; their keys are folded for case and diacritics, as the search
// compares them, so sorting does not depend on how a scribe wrote a word.
struct KwicLine {
    static constexpr int KeyWords = 3; // the words before and after that sorting reads

    const VerseRecord* verse = nullptr;
    qsizetype verseId = 0; // place of the verse's hit in the search's list: the order of places
    int firstWord = 0;     // number of the first matched word in the verse, from 0
    QStringList left;      // reading order, at most the context asked for
    QString match;         // the verse's text from the first to the last matched word
    QStringList right;
    QString form; // the match as written, markings removed, case folded: its spelling

    // Folded keys: left[0] is the word just before the match, right[0] the one
    // just after; an empty key stands for no word (the verse begins or ends).
    std::array<QString, KeyWords> leftKeys;
    QString matchKey;
    std::array<QString, KeyWords> rightKeys;
};

// The occurrences of one search result, in the result's order (by place,
// then by position in the verse). The lines point into the verses the result
// keeps, which the concordance shares, so it stays readable on its own.
struct Concordance {
    static constexpr int DefaultContext = 5;
    static constexpr int MaximumContext = 50;

    std::shared_ptr<const void> verses; // keeps the records the lines point into
    QList<KwicLine> lines;

    // The positions of the lines of these witnesses (sigla, letter case
    // ignored), in order; an empty list keeps every line.
    [[nodiscard]] QList<qsizetype> linesOf(const QStringList& witnesses) const;
};

// One line per matched run of each hit, with up to context words (clamped to
// 0..MaximumContext) on either side. A run the verse's words cannot hold
// (an index that disagrees with its records) is logged and skipped.
[[nodiscard]] Concordance BuildConcordance(const SearchResult& result,
                                           int context = Concordance::DefaultContext);

} // namespace corvane

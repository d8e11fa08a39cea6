#pragma once

#include "synopsis/Synopsis.h"
#include "text/Folding.h"

#include <QList>
#include <QString>

namespace corvane {

// A verse cut into words for comparison: each word with its place in the
// text as stored and its form after every fold (case, diacritics, markings,
// spelling).
struct VerseWords {
    QString text;
    QList<Folding::Word> words;

    explicit VerseWords(const QString& verse);
    [[nodiscard]] const QString& key(qsizetype word) const;
    [[nodiscard]] QStringView written(qsizetype word) const;
};

// One stretch of a word-by-word comparison of a verse with the base verse:
// words [baseFirst, baseFirst + baseCount) of the base stand against words
// [first, first + count) of the other verse.
struct WordPiece {
    enum class Kind {
        Same,         // written alike
        Orthographic, // alike once folded (also a word cut otherwise: "en tant" / "entant")
        Substantive,  // different words, or words on one side only
    };
    Kind kind = Kind::Same;
    qsizetype baseFirst = 0;
    qsizetype baseCount = 0;
    qsizetype first = 0;
    qsizetype count = 0;
};

// Whether the two verses have the same folded words in the same order, so
// that they can differ in spelling only.
[[nodiscard]] bool SameFoldedWords(const VerseWords& a, const VerseWords& b);

// The comparison of a verse with the base verse, as consecutive pieces that
// cover every word of both. The diff (dtl, a shortest edit script) runs on
// the folded words, so an orthographic difference never hides a substantive
// one next to it: folded-equal words are matched first, and what stays
// unmatched is substantive.
[[nodiscard]] QList<WordPiece> CompareWords(const VerseWords& base, const VerseWords& other);

// The text stretch the words [first, first + count) cover; for no words, an
// empty span where the word at first would begin (the text's end after the
// last word).
[[nodiscard]] TextSpan WordsSpan(const VerseWords& verse, qsizetype first, qsizetype count);

} // namespace corvane

#pragma once

#include "text/TextSpan.h"

#include <QList>
#include <QString>
#include <QStringView>

namespace corvane::Folding {

// The text folds that make two writings of the same verse compare equal: the
// transcription's editorial markings removed, letter case and diacritics
// folded and, on request, the spelling variants of Old French folded. The copy
// form "markings removed", the full-text search and the synopsis all fold
// through these functions, so a verse is cleaned the same way wherever it is
// shown, copied or compared.

// A text after marking removal, with, for each of its UTF-16 code units, the
// position in the original text of the unit it came from (a space that stands
// for a removed verse number points at that number's first "=").
struct MappedText {
    QString text;
    QList<qsizetype> origin; // origin.size() == text.size()
};

// Removes the editorial markings as the copy form "markings removed" does, in
// this order: "=<digits>=" becomes one space; a digit followed by "|", every
// "\" and every "|" are removed; capitals A-Z between two middle dots are
// lowered; whole words of two or more capitals (A-Z, Ä, Ï, Ë, Ö, Ü, É) get
// title case; runs of spaces become one space. Tabs are kept, so a whole
// tab-separated line can be cleaned at once.
[[nodiscard]] QString removeMarkings(const QString& original);
[[nodiscard]] MappedText removeMarkingsMapped(const QString& original);

// Unicode case folding ("Rolant" and "ROLANT" give "rolant").
[[nodiscard]] QString foldCase(QStringView text);
// Letters stripped of their diacritics ("é" gives "e", "Ç" gives "C"), and
// the letters without a decomposition spelled with plain ones ("æ" gives
// "ae", "œ" "oe", "ø" "o", "ß" "ss"...).
[[nodiscard]] QString foldDiacritics(QStringView text);
// Both, as the search index stores its words.
[[nodiscard]] QString foldCaseAndDiacritics(QStringView text);

// Where a folded word ends: a whole word gets every fold, the beginning of a
// word (a prefix query) only the folds that do not depend on the word's end.
enum class WordEnd { Whole, Prefix };

// The Old French spelling folds of docs/spelling-folds.md applied to one word
// already folded for case and diacritics ("cheualier" and "chevallier" both
// give "chevalier"-like forms that compare equal). The result is again a
// fixed point: folding it once more changes nothing.
[[nodiscard]] QString spelling(QStringView foldedWord, WordEnd end = WordEnd::Whole);

// One word of a text: its place in the original text (UTF-16 code units,
// markings inside the word included) and its folded forms.
struct Word {
    qsizetype start = 0;
    qsizetype length = 0;
    QString folded;   // case and diacritics folded
    QString spelling; // folded further by the spelling folds; empty unless asked for
    friend bool operator==(const Word&, const Word&) = default;
};

enum class Spelling { Off, On };

// The words of a text after marking removal, in order. A word is a run of
// letters, digits and combining marks; everything else (spaces, apostrophes,
// punctuation, middle dots) separates words. Markings inside a word, such as
// "Rol\ant" or "ver1|se", do not cut it.
[[nodiscard]] QList<Word> words(const QString& original, Spelling spelling = Spelling::Off,
                                WordEnd lastWordEnd = WordEnd::Whole);

// The places of the words words() gives, without folding them: where a
// search's matched words stand in the text it shows.
[[nodiscard]] QList<TextSpan> wordPlaces(const QString& original);

} // namespace corvane::Folding

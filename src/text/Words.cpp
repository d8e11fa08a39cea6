#include "text/CodePoints.h"
#include "text/Folding.h"

#include <algorithm>

namespace corvane::Folding {

using detail::codePointAt;

namespace {

bool isWordCharacter(char32_t ch) {
    if (ch < 0x80)
        return (ch >= U'a' && ch <= U'z') || (ch >= U'A' && ch <= U'Z') ||
               (ch >= U'0' && ch <= U'9');
    switch (QChar::category(ch)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
        return true;
    default:
        return QChar::isLetterOrNumber(ch);
    }
}

} // namespace

namespace {

// Calls found(begin, end) with each run of word characters of the cleaned text.
template <typename Found> void forEachRun(const QString& text, Found found) {
    qsizetype i = 0;
    while (i < text.size()) {
        qsizetype units = 0;
        if (!isWordCharacter(codePointAt(text, i, units))) {
            i += units;
            continue;
        }
        const qsizetype begin = i;
        while (i < text.size() && isWordCharacter(codePointAt(text, i, units)))
            i += units;
        found(begin, i);
    }
}

TextSpan placeOf(const MappedText& cleaned, qsizetype begin, qsizetype end) {
    const qsizetype start = cleaned.origin.at(begin);
    return {start, cleaned.origin.at(end - 1) + 1 - start};
}

} // namespace

QList<Word> words(const QString& original, Spelling spelling, WordEnd lastWordEnd) {
    const MappedText cleaned = removeMarkingsMapped(original);
    const QString& text = cleaned.text;
    QList<Word> result;
    // Most words end at a space: sized once instead of grown word by word.
    result.reserve(text.count(u' ') + 1);
    forEachRun(text, [&](qsizetype begin, qsizetype end) {
        Word word;
        word.folded = foldCaseAndDiacritics(QStringView(text).sliced(begin, end - begin));
        // A run of combining marks alone folds to nothing: no word.
        if (word.folded.isEmpty())
            return;
        const TextSpan place = placeOf(cleaned, begin, end);
        word.start = place.start;
        word.length = place.length;
        result.append(std::move(word));
    });
    if (spelling == Spelling::On)
        for (qsizetype w = 0; w < result.size(); ++w)
            result[w].spelling = Folding::spelling(
                result.at(w).folded, w + 1 == result.size() ? lastWordEnd : WordEnd::Whole);
    return result;
}

QList<TextSpan> wordPlaces(const QString& original) {
    const MappedText cleaned = removeMarkingsMapped(original);
    const QString& text = cleaned.text;
    QList<TextSpan> places;
    forEachRun(text, [&](qsizetype begin, qsizetype end) {
        // A run with a letter or digit of ASCII keeps it when folded: only
        // the others need folding to tell whether they are a word.
        const QStringView run = QStringView(text).sliced(begin, end - begin);
        const bool plain =
            std::any_of(run.begin(), run.end(), [](QChar c) { return c.unicode() < 0x80; });
        if (plain || !foldCaseAndDiacritics(run).isEmpty())
            places.append(placeOf(cleaned, begin, end));
    });
    return places;
}

} // namespace corvane::Folding

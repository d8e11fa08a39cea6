#include "text/CodePoints.h"
#include "text/Folding.h"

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

QList<Word> words(const QString& original, Spelling spelling, WordEnd lastWordEnd) {
    const MappedText cleaned = removeMarkingsMapped(original);
    const QString& text = cleaned.text;
    QList<Word> result;
    // Most words end at a space: sized once instead of grown word by word.
    result.reserve(text.count(u' ') + 1);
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
        Word word;
        word.folded = foldCaseAndDiacritics(QStringView(text).sliced(begin, i - begin));
        // A run of combining marks alone folds to nothing: no word.
        if (word.folded.isEmpty())
            continue;
        word.start = cleaned.origin.at(begin);
        word.length = cleaned.origin.at(i - 1) + 1 - word.start;
        result.append(std::move(word));
    }
    if (spelling == Spelling::On)
        for (qsizetype w = 0; w < result.size(); ++w)
            result[w].spelling = Folding::spelling(
                result.at(w).folded, w + 1 == result.size() ? lastWordEnd : WordEnd::Whole);
    return result;
}

} // namespace corvane::Folding

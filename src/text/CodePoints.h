#pragma once

#include <QChar>
#include <QString>

namespace corvane::Folding::detail {

// Walking a UTF-16 text by code points, for the folds of this floor.

[[nodiscard]] inline bool isMark(char32_t ch) {
    switch (QChar::category(ch)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
        return true;
    default:
        return false;
    }
}

// The code point at i and how many UTF-16 units it takes (a lone surrogate
// counts as one code point).
[[nodiscard]] inline char32_t codePointAt(QStringView text, qsizetype i, qsizetype& units) {
    const QChar unit = text.at(i);
    if (unit.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
        units = 2;
        return QChar::surrogateToUcs4(unit, text.at(i + 1));
    }
    units = 1;
    return unit.unicode();
}

inline void appendCodePoint(QString& out, char32_t ch) {
    if (QChar::requiresSurrogates(ch)) {
        out.append(QChar(QChar::highSurrogate(ch)));
        out.append(QChar(QChar::lowSurrogate(ch)));
    } else {
        out.append(QChar(static_cast<char16_t>(ch)));
    }
}

} // namespace corvane::Folding::detail

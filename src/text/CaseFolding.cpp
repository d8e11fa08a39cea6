#include "text/CodePoints.h"
#include "text/Folding.h"

namespace corvane::Folding {

using detail::appendCodePoint;
using detail::isMark;

using namespace Qt::Literals::StringLiterals;

namespace {

// Letters that carry their mark in their shape, so no decomposition takes it
// off; spelled here with the plain letters a reader would type for them.
QStringView plainSpelling(char32_t ch) {
    switch (ch) {
    case U'æ':
        return u"ae";
    case U'Æ':
        return u"AE";
    case U'œ':
        return u"oe";
    case U'Œ':
        return u"OE";
    case U'ø':
        return u"o";
    case U'Ø':
        return u"O";
    case U'ß':
        return u"ss";
    case U'ẞ':
        return u"SS";
    case U'ł':
        return u"l";
    case U'Ł':
        return u"L";
    case U'đ':
        return u"d";
    case U'Đ':
        return u"D";
    case U'ð':
        return u"d";
    case U'Ð':
        return u"D";
    case U'þ':
        return u"th";
    case U'Þ':
        return u"TH";
    case U'ı':
        return u"i";
    case U'ſ':
        return u"s";
    default:
        return {};
    }
}

} // namespace

QString foldCase(QStringView text) {
    return text.toString().toCaseFolded();
}

namespace {

// The text without its diacritics; with lowerAscii, its ASCII capitals
// lowered too, which is all the case fold does to ASCII. *ascii tells
// whether every unit was ASCII, so that the case fold has nothing left to do:
// every word of every verse comes through here.
QString withoutDiacritics(QStringView text, bool lowerAscii, bool* ascii) {
    QString out;
    out.reserve(text.size());
    *ascii = true;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar unit = text.at(i);
        if (unit.unicode() < 0x80) {
            const bool capital = unit.unicode() >= u'A' && unit.unicode() <= u'Z';
            out.append(lowerAscii && capital ? QChar(unit.unicode() + (u'a' - u'A')) : unit);
            continue;
        }
        *ascii = false;
        qsizetype units = 0;
        const char32_t ch = detail::codePointAt(text, i, units);
        i += units - 1;
        if (const QStringView plain = plainSpelling(ch); !plain.isEmpty()) {
            out.append(plain);
            continue;
        }
        if (isMark(ch))
            continue;
        if (QChar::decompositionTag(ch) != QChar::Canonical) {
            appendCodePoint(out, ch);
            continue;
        }
        const QString decomposed =
            QString::fromUcs4(&ch, 1).normalized(QString::NormalizationForm_D);
        for (const char32_t part : decomposed.toUcs4())
            if (!isMark(part))
                appendCodePoint(out, part);
    }
    return out;
}

} // namespace

QString foldDiacritics(QStringView text) {
    bool ascii = true;
    return withoutDiacritics(text, false, &ascii);
}

QString foldCaseAndDiacritics(QStringView text) {
    bool ascii = true;
    QString folded = withoutDiacritics(text, true, &ascii);
    return ascii ? folded : std::move(folded).toCaseFolded();
}

} // namespace corvane::Folding

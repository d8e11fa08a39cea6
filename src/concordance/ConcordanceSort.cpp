#include "concordance/ConcordanceSort.h"

#include <algorithm>
#include <numeric>

namespace corvane {

using namespace Qt::Literals::StringLiterals;

namespace {

// The fields a line is compared on, as the positions of its keys: 0..2 the
// words before (nearest first), 3 the match, 4..6 the words after, then the
// witness and the place.
enum Field : int { L1, L2, L3, Match, R1, R2, R3, Witness, Place, FieldCount };

using Chain = std::array<Field, FieldCount>;

// The order by the word n (0 the nearest) of one side: that side's words
// from the n-th outward, then its nearer ones, the match, the other side's
// words nearest first, the witness and the place.
Chain wordChain(Field side, Field other, int n) {
    return {Field(side + n),
            Field(side + (n + 1) % 3),
            Field(side + (n + 2) % 3),
            Match,
            other,
            Field(other + 1),
            Field(other + 2),
            Witness,
            Place};
}

Chain chainOf(KwicSort sort) {
    switch (sort) {
    case KwicSort::Left1:
    case KwicSort::Left2:
    case KwicSort::Left3:
        return wordChain(L1, R1, int(sort) - int(KwicSort::Left1));
    case KwicSort::Right1:
    case KwicSort::Right2:
    case KwicSort::Right3:
        return wordChain(R1, L1, int(sort) - int(KwicSort::Right1));
    case KwicSort::Witness:
        return {Witness, Place, Match, L1, L2, L3, R1, R2, R3};
    case KwicSort::Place:
        break;
    }
    return {Place, Match, L1, L2, L3, R1, R2, R3, Witness};
}

const QString& key(const KwicLine& line, Field field) {
    switch (field) {
    case L1:
    case L2:
    case L3:
        return line.leftKeys[std::size_t(field - L1)];
    case R1:
    case R2:
    case R3:
        return line.rightKeys[std::size_t(field - R1)];
    default:
        return line.matchKey;
    }
}

// -1, 0 or 1 as a is before, with or after b.
template <typename T> int order(const T& a, const T& b) {
    return a == b ? 0 : (a < b ? -1 : 1);
}

int compareField(const KwicLine& a, const KwicLine& b, Field field) {
    switch (field) {
    case Witness:
        if (const int byOrder = order(a.verse->witnessOrder, b.verse->witnessOrder); byOrder != 0)
            return byOrder;
        return a.verse->witness.compare(b.verse->witness);
    case Place:
        if (const int byVerse = order(a.verseId, b.verseId); byVerse != 0)
            return byVerse;
        return order(a.firstWord, b.firstWord);
    default:
        return CompareCodePoints(key(a, field), key(b, field));
    }
}

// UTF-16 units in code-point order: the surrogates (U+D800..U+DFFF, which
// only code points beyond U+FFFF use) moved above U+FFFF.
inline char16_t rank(char16_t unit) {
    if (unit < 0xD800)
        return unit;
    return unit >= 0xE000 ? char16_t(unit - 0x800) : char16_t(unit + 0x2000);
}

} // namespace

int CompareCodePoints(QStringView a, QStringView b) {
    const qsizetype n = std::min(a.size(), b.size());
    const char16_t* pa = a.utf16();
    const char16_t* pb = b.utf16();
    for (qsizetype i = 0; i < n; ++i)
        if (pa[i] != pb[i])
            return order(rank(pa[i]), rank(pb[i]));
    return order(a.size(), b.size());
}

QString KwicSortName(KwicSort sort) {
    switch (sort) {
    case KwicSort::Left1:
        return u"left1"_s;
    case KwicSort::Left2:
        return u"left2"_s;
    case KwicSort::Left3:
        return u"left3"_s;
    case KwicSort::Right1:
        return u"right1"_s;
    case KwicSort::Right2:
        return u"right2"_s;
    case KwicSort::Right3:
        return u"right3"_s;
    case KwicSort::Witness:
        return u"witness"_s;
    case KwicSort::Place:
        break;
    }
    return u"place"_s;
}

QList<KwicSort> KwicSorts() {
    return {KwicSort::Left1,  KwicSort::Left2,  KwicSort::Left3,   KwicSort::Right1,
            KwicSort::Right2, KwicSort::Right3, KwicSort::Witness, KwicSort::Place};
}

std::optional<KwicSort> KwicSortNamed(QStringView name) {
    for (const KwicSort sort : KwicSorts())
        if (name.compare(KwicSortName(sort), Qt::CaseInsensitive) == 0)
            return sort;
    return std::nullopt;
}

QList<qsizetype> SortedLines(const QList<KwicLine>& lines, KwicSort sort) {
    QList<qsizetype> positions(lines.size());
    std::iota(positions.begin(), positions.end(), qsizetype(0));
    return SortedLines(lines, std::move(positions), sort);
}

QList<qsizetype> SortedLines(const QList<KwicLine>& lines, QList<qsizetype> positions,
                             KwicSort sort) {
    const Chain chain = chainOf(sort);
    std::sort(positions.begin(), positions.end(), [&](qsizetype a, qsizetype b) {
        const KwicLine& x = lines.at(a);
        const KwicLine& y = lines.at(b);
        for (const Field field : chain)
            if (const int order = compareField(x, y, field); order != 0)
                return order < 0;
        return a < b;
    });
    return positions;
}

} // namespace corvane

/*
 * Compares two verses word by word on their spelling-folded keys. VerseWords holds a verse's
 * stored text together with its folded words. CompareWords either pairs the words one to one when
 * the key sequences agree, or turns a dtl edit script over the keys into consecutive WordPieces.
 * WordsSpan maps a piece's word range back to a stretch of the stored text.
 */
#include "synopsis/WordVariants.h"

#include <dtl/dtl.hpp>
#include <vector>

namespace corvane {

namespace {

using Kind = WordPiece::Kind;

// The keys are joined with no separator, so "en" + "tant" and "entant" compare equal.
QString joinedKeys(const VerseWords& verse, qsizetype first, qsizetype count) {
    QString joined;
    for (qsizetype i = first; i < first + count; ++i)
        joined += verse.key(i);
    return joined;
}

// Words only one side has, or that differ even after folding. When the two
// sides join to the same folded letters, the words were only cut otherwise.
WordPiece changedPiece(const VerseWords& base, const VerseWords& other, qsizetype baseFirst,
                       qsizetype baseCount, qsizetype first, qsizetype count) {
    // Both sides must have words: a piece with words on one side only is always substantive, since
    // two empty joins would otherwise count as equal.
    const bool sameLetters =
        baseCount > 0 && count > 0 &&
        joinedKeys(base, baseFirst, baseCount) == joinedKeys(other, first, count);
    return {sameLetters ? Kind::Orthographic : Kind::Substantive, baseFirst, baseCount, first,
            count};
}

} // namespace

// Spelling::On fills each word's spelling key, which key() and the diff use.
VerseWords::VerseWords(const QString& verse)
    : text(verse), words(Folding::words(verse, Folding::Spelling::On)) {}

const QString& VerseWords::key(qsizetype word) const {
    return words.at(word).spelling;
}

QStringView VerseWords::written(qsizetype word) const {
    const Folding::Word& w = words.at(word);
    // The slice includes any markings inside the word, so "Rol\ant" against "Rolant" gives
    // Orthographic, not Same.
    return QStringView(text).sliced(w.start, w.length);
}

bool SameFoldedWords(const VerseWords& a, const VerseWords& b) {
    if (a.words.size() != b.words.size())
        return false;
    for (qsizetype i = 0; i < a.words.size(); ++i)
        if (a.key(i) != b.key(i))
            return false;
    return true;
}

QList<WordPiece> CompareWords(const VerseWords& base, const VerseWords& other) {
    // Most verses of a row: the diff would match the words one for one, so
    // the pieces are read off directly, without the diff and its allocations.
    if (SameFoldedWords(base, other)) {
        QList<WordPiece> pieces;
        pieces.reserve(base.words.size());
        for (qsizetype i = 0; i < base.words.size(); ++i)
            pieces.append({base.written(i) == other.written(i) ? Kind::Same : Kind::Orthographic, i,
                           1, i, 1});
        return pieces;
    }
    std::vector<QString> a;
    std::vector<QString> b;
    a.reserve(static_cast<size_t>(base.words.size()));
    b.reserve(static_cast<size_t>(other.words.size()));
    for (qsizetype i = 0; i < base.words.size(); ++i)
        a.push_back(base.key(i));
    for (qsizetype i = 0; i < other.words.size(); ++i)
        b.push_back(other.key(i));

    dtl::Diff<QString, std::vector<QString>> diff(a, b);
    diff.compose();

    QList<WordPiece> pieces;
    qsizetype nextBase = 0; // words of both sides consumed so far
    qsizetype next = 0;
    qsizetype changedBase = 0; // words of the change being collected
    qsizetype changed = 0;
    // Emits the deletions and additions collected since the last common word as one piece, in
    // whatever order they came. Example: base "a b c" against "a x y c" gives Same(0,1,0,1), then
    // the change base [1,2) against other [1,3), then Same(2,1,3,1).
    auto closeChange = [&] {
        if (changedBase > 0 || changed > 0)
            pieces.append(changedPiece(base, other, nextBase, changedBase, next, changed));
        nextBase += changedBase;
        next += changed;
        changedBase = changed = 0;
    };
    for (const auto& element : diff.getSes().getSequence()) {
        const dtl::elemInfo& info = element.second;
        if (info.type == dtl::SES_DELETE) {
            ++changedBase;
        } else if (info.type == dtl::SES_ADD) {
            ++changed;
        } else {
            closeChange();
            // A common element has equal keys, so only the stored writing decides between Same and
            // Orthographic.
            const bool alike = base.written(nextBase) == other.written(next);
            pieces.append({alike ? Kind::Same : Kind::Orthographic, nextBase, 1, next, 1});
            ++nextBase;
            ++next;
        }
    }
    // Flushes a change that runs to the end of either verse.
    closeChange();
    return pieces;
}

TextSpan WordsSpan(const VerseWords& verse, qsizetype first, qsizetype count) {
    if (count == 0) {
        const qsizetype at =
            first < verse.words.size() ? verse.words.at(first).start : verse.text.size();
        return {at, 0};
    }
    const Folding::Word& last = verse.words.at(first + count - 1);
    const qsizetype start = verse.words.at(first).start;
    // The span runs from the first word's start to the last word's end, so the separators and
    // markings between the words are included.
    return {start, last.start + last.length - start};
}

} // namespace corvane

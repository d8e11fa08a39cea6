#include "text/Folding.h"

namespace corvane::Folding {

// The folds are described, with the reason for each and an example pair, in
// docs/spelling-folds.md; the order below is what makes the result a fixed
// point (the final -z/-x fold comes before doubled letters are merged, so
// "-sz" cannot leave a new "ss" behind).
namespace {

bool isVowel(QChar ch) {
    return ch == u'a' || ch == u'e' || ch == u'i' || ch == u'o' || ch == u'u';
}

bool isConsonant(QChar ch) {
    return ch.isLetter() && !isVowel(ch);
}

// u/v and i/j/y: one letter each.
QChar foldLetter(QChar ch) {
    switch (ch.unicode()) {
    case u'v':
        return u'u';
    case u'j':
    case u'y':
        return u'i';
    default:
        return ch;
    }
}

// The sound /k/: c before a, o, u, k, q and qu are all written k; a u that
// only marks the hard sound before a vowel (qu-, cu-, ku-) goes with it.
// In place (every letter gives at most one, and the letters looked ahead at
// are never yet overwritten): every word of every verse comes through here.
void foldVelars(QString& word) {
    qsizetype out = 0;
    for (qsizetype i = 0; i < word.size(); ++i) {
        const QChar ch = word.at(i);
        const QChar next = i + 1 < word.size() ? word.at(i + 1) : QChar();
        const bool hard = ch == u'k' || ch == u'q' ||
                          (ch == u'c' && (next == u'a' || next == u'o' || next == u'u'));
        word[out++] = hard ? QChar(u'k') : ch;
        if (!hard)
            continue;
        while (i + 2 < word.size() && word.at(i + 1) == u'u' && isVowel(word.at(i + 2)))
            ++i;
    }
    word.truncate(out);
}

} // namespace

QString spelling(QStringView foldedWord, WordEnd end) {
    QString word;
    word.reserve(foldedWord.size());
    for (const QChar ch : foldedWord)
        word.append(foldLetter(ch));
    foldVelars(word);
    if (end == WordEnd::Whole && word.size() > 1 && (word.back() == u'z' || word.back() == u'x'))
        word.back() = u's';
    // A prefix that ends on the u of qu-/cu- cannot tell yet whether a vowel
    // follows; without it the prefix still finds both writings.
    if (end == WordEnd::Prefix && word.endsWith(u"ku"))
        word.chop(1);

    // Doubled consonants merged, in place as well.
    qsizetype merged = 0;
    for (qsizetype i = 0; i < word.size(); ++i) {
        const QChar ch = word.at(i);
        if (merged == 0 || ch != word.at(merged - 1) || !isConsonant(ch))
            word[merged++] = ch;
    }
    word.truncate(merged);
    if (word.size() > 1 && word.front() == u'h')
        word.remove(0, 1);
    return word;
}

} // namespace corvane::Folding

/*
 * Turns a search result into keyword-in-context lines. Each hit's verse is split into words by
 * Folding, and each distinct matched run becomes one line with its shown match, its folded keys
 * and its context words. linesOf filters the lines by witness and returns positions instead of
 * copies. The concordance shares the result's verses pointer, so the lines' verse pointers stay
 * valid.
 */
#include "concordance/Concordance.h"

#include "concordance/ConcordanceLog.h"
#include "text/Folding.h"

#include <algorithm>

namespace corvane {

namespace {

// The text of the original verse between two places, as the reader sees it
// with the markings removed.
QString shown(const QString& text, qsizetype start, qsizetype end) {
    // The slice is cut from the raw text before markings are removed, so the spaces and
    // punctuation between the words of a phrase stay inside the match.
    return Folding::removeMarkings(text.mid(start, end - start)).trimmed();
}

QString shownWord(const QString& text, const Folding::Word& word) {
    return shown(text, word.start, word.start + word.length);
}

} // namespace

QList<qsizetype> Concordance::linesOf(const QStringList& witnesses) const {
    QList<qsizetype> kept;
    kept.reserve(lines.size());
    // Sigla are compared without regard to case, so "a" keeps the lines of witness A.
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (witnesses.isEmpty() ||
            witnesses.contains(lines.at(i).verse->witness, Qt::CaseInsensitive))
            kept.append(i);
    return kept;
}

Concordance BuildConcordance(const SearchResult& result, int context) {
    // A negative context becomes 0, and anything above MaximumContext becomes 50.
    context = std::clamp(context, 0, Concordance::MaximumContext);
    Concordance concordance;
    concordance.verses = result.verses;
    for (qsizetype h = 0; h < result.hits.size(); ++h) {
        const SearchHit& hit = result.hits.at(h);
        const QString& text = hit.verse->text;
        const QList<Folding::Word> words = Folding::words(text);
        // Lines follow the verse's reading order; a run two phrases of the query
        // both matched is one occurrence.
        QVarLengthArray<MatchedTokens, 4> runs(hit.matched.begin(), hit.matched.end());
        // Sorting by first word and then by count puts equal runs side by side, which std::unique
        // needs in order to drop the duplicates.
        std::sort(runs.begin(), runs.end(), [](const MatchedTokens& a, const MatchedTokens& b) {
            return a.first != b.first ? a.first < b.first : a.count < b.count;
        });
        runs.erase(std::unique(runs.begin(), runs.end()), runs.end());
        for (const MatchedTokens& run : runs) {
            const qsizetype begin = run.first;
            const qsizetype end = qsizetype(run.first) + run.count;
            // For example, the run 3+2 in a verse of 4 words ends at 5, past the last word, so it
            // is logged and skipped.
            if (run.first < 0 || run.count <= 0 || end > words.size()) {
                qCWarning(lcConcordance).nospace()
                    << "skipped a match of words " << run.first << "+" << run.count << " in "
                    << hit.verse->witness << " verse " << hit.verse->verse << ", which has "
                    << words.size() << " words";
                continue;
            }
            KwicLine line;
            line.verse = hit.verse;
            line.verseId = h;
            line.firstWord = run.first;
            const Folding::Word& head = words.at(begin);
            const Folding::Word& tail = words.at(end - 1);
            line.match = shown(text, head.start, tail.start + tail.length);
            line.form = Folding::foldCase(line.match);
            QStringList keys;
            for (qsizetype w = begin; w < end; ++w)
                keys.append(words.at(w).folded);
            line.matchKey = keys.join(u' ');
            // The context windows stop at the verse's edges: with begin 2 and context 5, left gets
            // only words 0 and 1.
            for (qsizetype w = std::max<qsizetype>(0, begin - context); w < begin; ++w)
                line.left.append(shownWord(text, words.at(w)));
            for (qsizetype w = end; w < std::min(words.size(), end + context); ++w)
                line.right.append(shownWord(text, words.at(w)));
            // Keys that are not set stay empty, which KwicLine reads as no word; a match at word 0
            // has all three leftKeys empty.
            for (int k = 0; k < KwicLine::KeyWords; ++k) {
                if (begin - 1 - k >= 0)
                    line.leftKeys[k] = words.at(begin - 1 - k).folded;
                if (end + k < words.size())
                    line.rightKeys[k] = words.at(end + k).folded;
            }
            concordance.lines.append(std::move(line));
        }
    }
    return concordance;
}

} // namespace corvane

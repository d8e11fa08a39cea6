/*
 * Fills the table place by place from synopses. For each aligned row it compares the verses of
 * every witness pair and adds shared, substantive, orthographic and one-sided counts at the
 * table's last position. Lines of laisses foreseen at later places (given by repeated) get
 * per-witness ids, so a line pair is counted as shared only once, and a line met alone counts as
 * one-sided only if it never meets the other witness's line. Those one-sided counts are deferred:
 * letGo settles them once a line's last foreseen place is passed, and finish settles the rest, so
 * it must follow the last count.
 */
#include "tradition/PlaceCounter.h"

#include "base/NumberText.h"
#include "synopsis/WordVariants.h"
#include "tradition/TraditionLog.h"

#include <algorithm>

namespace corvane {

namespace {

enum class Reading { Same, Orthographic, Substantive };

// Whether the folded words of both verses, run together, spell the same
// letters. Unless they do, the word diff finds a substantive difference:
// every piece it makes of two verses without one spells the same letters on
// both sides.
bool sameLetters(const VerseWords& a, const VerseWords& b) {
    // Walks both verses' folded keys letter by letter across word boundaries, skipping words that
    // are used up or empty. Example: the words "de la" and "dela" spell the same letters, so the
    // diff still has to decide.
    qsizetype wordA = 0, atA = 0, wordB = 0, atB = 0;
    for (;;) {
        while (wordA < a.words.size() && atA == a.key(wordA).size()) {
            ++wordA;
            atA = 0;
        }
        while (wordB < b.words.size() && atB == b.key(wordB).size()) {
            ++wordB;
            atB = 0;
        }
        const bool endA = wordA == a.words.size();
        const bool endB = wordB == b.words.size();
        // Equal only when both run out together; a leftover letter on one side means different
        // letters.
        if (endA || endB)
            return endA && endB;
        if (a.key(wordA).at(atA++) != b.key(wordB).at(atB++))
            return false;
    }
}

Reading compare(const VerseWords& a, const VerseWords& b) {
    if (a.text == b.text)
        return Reading::Same;
    // The same folded words in the same order: the word diff would match them
    // one for one, so only their spelling can differ. Most shared verses are
    // so, and this spares them the diff and its allocations.
    if (SameFoldedWords(a, b)) {
        // With the same folded words, the first word written differently makes the verse
        // orthographic; texts that differ while every word is written alike count as Same.
        for (qsizetype w = 0; w < a.words.size(); ++w)
            if (a.written(w) != b.written(w))
                return Reading::Orthographic;
        return Reading::Same;
    }
    // Most other shared verses: told without the diff and its allocations.
    if (!sameLetters(a, b))
        return Reading::Substantive;
    Reading reading = Reading::Same;
    // Any substantive piece decides at once; otherwise a single orthographic piece makes the whole
    // verse orthographic.
    for (const WordPiece& piece : CompareWords(a, b)) {
        if (piece.kind == WordPiece::Kind::Substantive)
            return Reading::Substantive;
        if (piece.kind == WordPiece::Kind::Orthographic)
            reading = Reading::Orthographic;
    }
    return reading;
}

const VerseWords& wordsOf(const SynopsisWords& words, const std::vector<qsizetype>& column,
                          const QList<qsizetype>& row, qsizetype w) {
    // column maps a table witness to its synopsis column and row gives that column's line; callers
    // only come here when both witnesses have a line in the row.
    const qsizetype c = column[size_t(w)];
    return words[size_t(c)][size_t(row.at(c))];
}

void countShared(PairCounts& pair, const SynopsisWords& words, const std::vector<qsizetype>& column,
                 const QList<qsizetype>& row, qsizetype a, qsizetype b) {
    ++pair.shared;
    const Reading reading = compare(wordsOf(words, column, row, a), wordsOf(words, column, row, b));
    pair.substantive += reading == Reading::Substantive;
    pair.orthographic += reading == Reading::Orthographic;
}

// The first (lower-index) witness's id goes in the high 32 bits; sweepShared unpacks keys by the
// same layout.
quint64 key(qint32 idA, qint32 idB) {
    return (quint64(quint32(idA)) << 32) | quint32(idB);
}

// Ids past the end of the flags have not been let go.
bool isGone(const std::vector<char>& gone, qint32 id) {
    return size_t(id) < gone.size() && gone[size_t(id)];
}

constexpr qsizetype Never = std::numeric_limits<qsizetype>::max();

} // namespace

PlaceCounter::PlaceCounter(AgreementTable& table, RepeatedLaisses repeated)
    : table_(table), repeated_(std::move(repeated)), pairs_(size_t(table.pairs())),
      lineIds_(table.witnesses.size()), nextId_(size_t(table.witnesses.size()), 0),
      nextLetGo_(size_t(table.witnesses.size()), Never), letGone_(size_t(table.witnesses.size())) {}

// The caller must already have appended this place and sized counts for it: position is the last
// place and place points at its pairs' slots.
void PlaceCounter::count(const Synopsis& synopsis, const SynopsisWords& words) {
    const qsizetype n = table_.witnesses.size();
    const qsizetype position = table_.places.size() - 1;
    PairCounts* place = table_.counts.data() + position * table_.pairs();
    column_.assign(size_t(n), -1);
    lastAt_.assign(size_t(n), -1);
    ids_.assign(size_t(n), -1);
    for (qsizetype w = 0; w < n; ++w) {
        const qsizetype c = synopsis.columnOf(table_.witnesses.at(w));
        // Witnesses absent from the synopsis or without text there keep column -1 and so have no
        // line in any row.
        if (c < 0 || synopsis.columns.at(c).state != SynopsisColumn::State::Text)
            continue;
        column_[size_t(w)] = c;
        for (const QString& own : synopsis.columns.at(c).laisses) {
            const auto it = repeated_.at(w).constFind(ReadNumber(own));
            if (it == repeated_.at(w).cend())
                continue;
            // lastAt_ is the latest place foreseen for any of the column's laisses; -1 means none
            // recurs, so its lines are untracked.
            lastAt_[size_t(w)] = std::max(lastAt_[size_t(w)], it.value());
            // A laisse whose last foreseen place is already past may have had its lines let go;
            // from then on nothing is let go, so no line is counted twice.
            if (it.value() < position && !keepAll_) {
                qCWarning(lcTradition) << "laisse" << own << "of" << table_.witnesses.at(w)
                                       << "met past its last place foreseen; its lines are kept";
                keepAll_ = true;
            }
        }
    }
    for (const QList<qsizetype>& row : synopsis.rows) {
        for (qsizetype w = 0; w < n; ++w) {
            const qsizetype c = column_[size_t(w)];
            const qsizetype line = c >= 0 ? row.at(c) : -1;
            // -1 for no line, Untracked for a line of a laisse met at this place only, otherwise
            // the line's tracked id.
            ids_[size_t(w)] =
                line < 0 ? -1
                : lastAt_[size_t(w)] < 0
                    ? Untracked
                    : idOf(w, synopsis.columns.at(c).lines.at(line), lastAt_[size_t(w)]);
        }
        for (qsizetype a = 0; a < n; ++a) {
            for (qsizetype b = a + 1; b < n; ++b) {
                const qint32 idA = ids_[size_t(a)];
                const qint32 idB = ids_[size_t(b)];
                if (idA < 0 && idB < 0)
                    continue;
                const qsizetype p = PairIndex(a, b, n);
                PairCounts& pair = place[p];
                // Untracked lines are counted at once; when such a line is shared with a tracked
                // one, the tracked id is marked shared so its one-sided entry elsewhere is not
                // counted.
                if (idA == Untracked || idB == Untracked) {
                    // A line met here only: counted as it is.
                    if (idB < 0)
                        ++pair.firstOnly;
                    else if (idA < 0)
                        ++pair.secondOnly;
                    else
                        countShared(pair, words, column_, row, a, b);
                    // A line of a laisse met elsewhere too, shared here, is
                    // no one-sided unit where it is met alone.
                    if (idA >= 0 && idB >= 0) {
                        Pair& seen = pairs_[size_t(p)];
                        if (idA != Untracked)
                            seen.firstShared.insert(idA);
                        if (idB != Untracked)
                            seen.secondShared.insert(idB);
                    }
                    continue;
                }
                Pair& seen = pairs_[size_t(p)];
                // A tracked line met alone records only the first position; it is counted there
                // later, and only if it never shares a row with the other witness.
                if (idB < 0) {
                    if (!seen.firstAlone.contains(idA))
                        seen.firstAlone.insert(idA, position);
                } else if (idA < 0) {
                    if (!seen.secondAlone.contains(idB))
                        seen.secondAlone.insert(idB, position);
                } else if (!seen.shared.contains(key(idA, idB))) {
                    seen.shared.insert(key(idA, idB));
                    seen.firstShared.insert(idA);
                    seen.secondShared.insert(idB);
                    countShared(pair, words, column_, row, a, b);
                }
            }
        }
    }
    letGo(position);
}

void PlaceCounter::finish() {
    const qsizetype n = table_.pairs();
    for (qsizetype p = 0; p < n; ++p) {
        const Pair& pair = pairs_[size_t(p)];
        // Whatever remains alone and was never shared is counted at the position where it was
        // first met alone.
        for (auto it = pair.firstAlone.cbegin(); it != pair.firstAlone.cend(); ++it)
            if (!pair.firstShared.contains(it.key()))
                ++table_.counts[it.value() * n + p].firstOnly;
        for (auto it = pair.secondAlone.cbegin(); it != pair.secondAlone.cend(); ++it)
            if (!pair.secondShared.contains(it.key()))
                ++table_.counts[it.value() * n + p].secondOnly;
    }
}

qint32 PlaceCounter::idOf(qsizetype witness, const SynopsisLine& line, qsizetype lastAt) {
    QHash<QString, Line>& ids = lineIds_[witness];
    // A line is identified by its laisse, verse and folio joined with tabs.
    const QString key = line.laisse + u'\t' + line.verse + u'\t' + line.folio;
    if (const auto it = ids.find(key); it != ids.end()) {
        // A line met again through a laisse foreseen later keeps the later place, so it is not let
        // go early.
        it->lastAt = std::max(it->lastAt, lastAt);
        return it->id;
    }
    // Ids rise from 0 per witness and are never reused, so letGone_ flags can be indexed by id.
    const qint32 id = nextId_[size_t(witness)]++;
    ids.insert(key, {id, lastAt});
    // nextLetGo_ is the earliest last place of any tracked line, so letGo can skip the witness
    // until then.
    nextLetGo_[size_t(witness)] = std::min(nextLetGo_[size_t(witness)], lastAt);
    return id;
}

// The line will not be met again: its one-sided unit, if it never met the
// other witness's line, is counted where it was first met alone.
void PlaceCounter::settle(qsizetype pair, bool first, qint32 id) {
    Pair& seen = pairs_[size_t(pair)];
    QHash<qint32, qsizetype>& alone = first ? seen.firstAlone : seen.secondAlone;
    QSet<qint32>& shared = first ? seen.firstShared : seen.secondShared;
    // The alone entry and the shared mark are both removed so that a settled id leaves no memory
    // behind.
    if (const auto it = alone.find(id); it != alone.end()) {
        if (!shared.contains(id)) {
            PairCounts& counts = table_.counts[it.value() * table_.pairs() + pair];
            ++(first ? counts.firstOnly : counts.secondOnly);
        }
        alone.erase(it);
    }
    shared.remove(id);
}

// Lets go of the lines whose laisses stand at no later place.
void PlaceCounter::letGo(qsizetype position) {
    if (keepAll_)
        return;
    const qsizetype n = table_.witnesses.size();
    for (qsizetype w = 0; w < n; ++w) {
        if (nextLetGo_[size_t(w)] > position)
            continue;
        gone_.clear();
        qsizetype next = Never;
        QHash<QString, Line>& ids = lineIds_[w];
        for (auto it = ids.begin(); it != ids.end();) {
            // Lines whose last place is at or before this one are dropped; next becomes the
            // earliest last place of the lines left.
            if (it->lastAt <= position) {
                gone_.push_back(it->id);
                it = ids.erase(it);
            } else {
                next = std::min(next, it->lastAt);
                ++it;
            }
        }
        nextLetGo_[size_t(w)] = next;
        std::vector<char>& flags = letGone_[size_t(w)];
        // The flags grow to cover every id issued so far.
        flags.resize(size_t(nextId_[size_t(w)]), 0);
        for (const qint32 id : gone_)
            flags[size_t(id)] = 1;
        for (qsizetype v = 0; v < n; ++v) {
            if (v == w)
                continue;
            const qsizetype p = PairIndex(w, v, n);
            for (const qint32 id : gone_)
                settle(p, w < v, id);
            // The line pairs counted are dropped now and then, not one by one.
            Pair& pair = pairs_[size_t(p)];
            // Example: after a sweep left 100 keys, the next sweep waits until more than 264 are
            // held, so the cost is spread over many places.
            if (pair.shared.size() > 2 * pair.sharedAfterSweep + 64)
                sweepShared(pair, std::min(w, v), std::max(w, v));
        }
    }
}

void PlaceCounter::sweepShared(Pair& pair, qsizetype a, qsizetype b) const {
    const std::vector<char>& goneA = letGone_[size_t(a)];
    const std::vector<char>& goneB = letGone_[size_t(b)];
    // The high half belongs to the lower-index witness a and the low half to b; a key goes when
    // either line has been let go.
    pair.shared.removeIf([&](const quint64& k) {
        return isGone(goneA, qint32(k >> 32)) || isGone(goneB, qint32(k & 0xffffffffU));
    });
    pair.sharedAfterSweep = pair.shared.size();
}

} // namespace corvane

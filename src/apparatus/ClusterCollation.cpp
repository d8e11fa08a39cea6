/*
 * Builds the apparatus verses of one cluster from a merged synopsis whose rows give each column's
 * line index, with -1 where a column has none. A pass over the rows collates each row that has a
 * base line word by word and notes which collated witnesses lack it; rows without a base line
 * become Added groups placed after the last base line seen. Lacking verses that the same witness
 * adds elsewhere are then matched as moves. Omissions, transpositions and the remaining additions
 * become whole-verse entries, and the verses are copied to their laisses' slots.
 */
#include "apparatus/ClusterCollation.h"

#include "apparatus/VerseUnits.h"
#include "synopsis/Synopsis.h"
#include "synopsis/WordVariants.h"
#include "text/Folding.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace corvane {

using namespace Qt::Literals::StringLiterals;

namespace {

using Entry = ApparatusEntry;

// Verses of a row the base lacks, put after base line `after` (-1: before
// the cluster's first base verse).
struct Added {
    qsizetype after = -1;
    QList<std::pair<qsizetype, QString>> verses; // column, verse text
};

// What one base verse gathers before its entries are made.
struct VerseNotes {
    QStringList collated; // the base and the witnesses whose verse stands beside it
    // Collated witnesses with no line in the row; those matched as moved are removed later.
    QList<qsizetype> omitted;
    QList<std::pair<qsizetype, std::pair<QString, QString>>> moved; // column, (text, where)
};

// Dice coefficient of the two verses' folded words.
double likeness(const QString& a, const QString& b) {
    // Sorted folded spellings let the walk below count shared words as a multiset intersection.
    auto keys = [](const QString& text) {
        QStringList words;
        for (const Folding::Word& word : Folding::words(text, Folding::Spelling::On))
            words.append(word.spelling);
        words.sort();
        return words;
    };
    const QStringList x = keys(a);
    const QStringList y = keys(b);
    // Two wordless verses score 0, not 1, so they never pass as a move.
    if (x.isEmpty() && y.isEmpty())
        return 0;
    qsizetype shared = 0;
    for (qsizetype i = 0, j = 0; i < x.size() && j < y.size();) {
        const int order = x.at(i).compare(y.at(j));
        if (order == 0) {
            ++shared;
            ++i;
            ++j;
        } else {
            order < 0 ? ++i : ++j;
        }
    }
    // Example: {a, b, c} and {a, c, d, e} share 2 words, giving 4/7 ≈ 0.57, just under
    // MovedLikeness.
    return 2.0 * double(shared) / double(x.size() + y.size());
}

// Below this likeness a lacking verse and an added one are two notes, not
// one verse moved.
constexpr double MovedLikeness = 0.6;

} // namespace

void CollateCluster(const Synopsis& merged, const QList<ClusterLaisse>& laisses,
                    bool orthographicTier, QList<ApparatusLaisse>& out) {
    const qsizetype baseAt = merged.columnOf(merged.base);
    const SynopsisColumn& baseColumn = merged.columns.at(baseAt);
    const qsizetype lineCount = baseColumn.lines.size();
    // Lines that no laisse covers keep index 0 and are judged by the first laisse.
    std::vector<qsizetype> laisseOf(static_cast<size_t>(lineCount), 0);
    for (qsizetype l = 0; l < laisses.size(); ++l)
        for (qsizetype i = 0; i < laisses.at(l).lineCount; ++i)
            laisseOf[static_cast<size_t>(laisses.at(l).firstLine + i)] = l;
    // Collation is per laisse: a column whose witness is not in its line's laisse's collated set
    // gives neither readings nor an omission.
    auto collatedAt = [&](qsizetype line, qsizetype column) {
        return laisses.at(laisseOf[static_cast<size_t>(line)])
            .collated.contains(merged.columns.at(column).witness);
    };

    QList<ApparatusVerse> verses(lineCount);
    QList<VerseNotes> notes(lineCount);
    QList<Added> added;
    qsizetype lastLine = -1;
    for (const QList<qsizetype>& row : merged.rows) {
        // A row without a base line is an addition after the last base line seen, or -1 before
        // any; every column present in the row goes in, whether collated or not.
        const qsizetype line = row.at(baseAt);
        if (line < 0) {
            Added verse{lastLine, {}};
            for (qsizetype c = 0; c < row.size(); ++c)
                if (row.at(c) >= 0)
                    verse.verses.append({c, merged.columns.at(c).lines.at(row.at(c)).text});
            added.append(verse);
            continue;
        }
        lastLine = line;
        const SynopsisLine& text = baseColumn.lines.at(line);
        ApparatusVerse& verse = verses[line];
        verse.number = text.verse;
        verse.folio = text.folio;
        // owned keeps each VerseWords alive while AddWordEntries reads the pointers in words,
        // which stay parallel to witnesses with the base first.
        std::vector<std::unique_ptr<VerseWords>> owned;
        std::vector<const VerseWords*> words;
        QStringList witnesses;
        auto take = [&](qsizetype c) {
            owned.push_back(std::make_unique<VerseWords>(merged.columns.at(c).lines.at(row.at(c)).text));
            words.push_back(owned.back().get());
            witnesses.append(merged.columns.at(c).witness);
        };
        take(baseAt);
        for (qsizetype c = 0; c < row.size(); ++c) {
            if (c == baseAt || !collatedAt(line, c))
                continue;
            if (row.at(c) >= 0)
                take(c);
            else
                notes[line].omitted.append(c);
        }
        notes[line].collated = witnesses;
        AddWordEntries(verse, witnesses, words, orthographicTier);
    }
    if (lineCount == 0)
        return;

    // A verse lacking here and added elsewhere by the same witness was moved.
    for (qsizetype line = 0; line < lineCount; ++line) {
        QList<qsizetype>& omitted = notes[line].omitted;
        // Walking backwards lets removeAt(o) drop a matched omission without shifting those still
        // to visit.
        for (qsizetype o = omitted.size() - 1; o >= 0; --o) {
            const qsizetype column = omitted.at(o);
            const QString& base = baseColumn.lines.at(line).text;
            Added* best = nullptr;
            qsizetype bestAt = -1;
            // Starting the best at the threshold means a match needs a likeness of at least 0.6;
            // with >= a later candidate of equal likeness wins.
            double bestLikeness = MovedLikeness;
            for (Added& candidate : added)
                for (qsizetype v = 0; v < candidate.verses.size(); ++v)
                    if (candidate.verses.at(v).first == column) {
                        const double like = likeness(base, candidate.verses.at(v).second);
                        if (like >= bestLikeness) {
                            bestLikeness = like;
                            best = &candidate;
                            bestAt = v;
                        }
                    }
            if (!best)
                continue;
            // where is the verse number of the base line the group follows, and empty for a group
            // before the first base verse.
            const QString where =
                best->after < 0 ? QString() : baseColumn.lines.at(best->after).verse;
            notes[line].moved.append({column, {best->verses.at(bestAt).second, where}});
            // The matched verse leaves its group so it is not also reported as an addition; a
            // group emptied this way is skipped below.
            best->verses.removeAt(bestAt);
            omitted.removeAt(o);
        }
    }

    for (qsizetype line = 0; line < lineCount; ++line) {
        ApparatusVerse& verse = verses[line];
        const VerseNotes& note = notes.at(line);
        const QString whole = CleanText(baseColumn.lines.at(line).text).trimmed();
        if (!note.omitted.isEmpty()) {
            // One entry covers all who lack the verse: the cleaned base verse is the lemma, the
            // witnesses that have it are lemma witnesses, and one empty reading holds the lacking
            // sigla.
            Entry entry{Entry::Kind::Omission, Entry::Tier::Main, Entry::Scope::Verse, -1, whole,
                        note.collated, {{QString(), {}}}, {}};
            for (const qsizetype column : note.omitted)
                entry.readings.first().witnesses.append(merged.columns.at(column).witness);
            verse.entries.append(entry);
        }
        // Sorted by column: the moves were found from the last omission back.
        QList<std::pair<qsizetype, std::pair<QString, QString>>> moved = note.moved;
        std::sort(moved.begin(), moved.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        // There is one transposition entry per distinct place, in order of the lowest column moved
        // there; within it, witnesses are grouped by folded text.
        QStringList places;
        for (const auto& [column, move] : moved)
            if (!places.contains(move.second))
                places.append(move.second);
        for (const QString& where : places) {
            ReadingGroups groups;
            for (const auto& [column, move] : moved)
                if (move.second == where)
                    groups.add(FoldedKey(move.first), CleanText(move.first).trimmed(),
                               merged.columns.at(column).witness);
            verse.entries.append({Entry::Kind::Transposition, Entry::Tier::Main,
                                  Entry::Scope::Verse, -1, whole, note.collated,
                                  groups.readings(), where});
        }
    }

    for (const Added& addition : std::as_const(added)) {
        if (addition.verses.isEmpty())
            continue;
        const qsizetype line = std::max<qsizetype>(0, addition.after);
        ReadingGroups groups;
        QStringList adders;
        for (const auto& [column, text] : addition.verses) {
            adders.append(merged.columns.at(column).witness);
            groups.add(FoldedKey(text), CleanText(text).trimmed(),
                       merged.columns.at(column).witness);
        }
        // An addition's lemma witnesses are those collated at its line that did not add it.
        QStringList lacking;
        for (const QString& witness : notes.at(line).collated)
            if (!adders.contains(witness))
                lacking.append(witness);
        verses[line].entries.append({Entry::Kind::Addition, Entry::Tier::Main,
                                     Entry::Scope::AfterVerse, -1, {}, lacking,
                                     groups.readings(),
                                     addition.after < 0 ? u"before"_s : QString()});
    }

    for (qsizetype l = 0; l < laisses.size(); ++l) {
        const ClusterLaisse& laisse = laisses.at(l);
        // Context laisses (slot -1) only feed the collation; their verses are not copied.
        if (laisse.slot < 0)
            continue;
        out[laisse.slot].verses = verses.mid(laisse.firstLine, laisse.lineCount);
    }
}

} // namespace corvane

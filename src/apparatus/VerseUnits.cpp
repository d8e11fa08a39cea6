/*
 * Turns one base verse and the verses beside it into the verse's text pieces and its word-level
 * entries. ParallelSegments splits them into stretches common to all and variation units. unitsOf
 * gives each unit one reading per witness, giveLemmas lends a base word to any unit where the base
 * has none, and addUnitEntries compares each reading with the base's by folded key. appendPiece
 * builds verse.pieces, and each entry's piece index names the lemma piece it annotates.
 */
#include "apparatus/VerseUnits.h"

#include "synopsis/ParallelSegments.h"
#include "synopsis/WordVariants.h"
#include "text/Folding.h"

namespace corvane {

using namespace Qt::Literals::StringLiterals;

namespace {

// A stretch of the base verse: common to all, or a variation unit with
// every witness's reading (the base's first).
struct Unit {
    bool common = true;
    QString text;           // common: the base's text
    QStringList perWitness; // unit: each witness's reading, parallel to the witnesses
};

QList<Unit> unitsOf(const QStringList& witnesses, const QList<ParallelSegment>& segments) {
    QList<Unit> units;
    for (const ParallelSegment& segment : segments) {
        if (segment.readings.isEmpty()) {
            units.append({true, segment.text, {}});
            continue;
        }
        // Witnesses in none of the segment's readings keep an empty string.
        Unit unit{false, {}, QStringList(witnesses.size())};
        for (const ParallelSegment::Reading& reading : segment.readings)
            for (const QString& witness : reading.witnesses)
                unit.perWitness[witnesses.indexOf(witness)] = reading.text;
        units.append(unit);
    }
    return units;
}

void prependWord(Unit& unit, const QString& word) {
    for (QString& reading : unit.perWitness)
        reading = reading.isEmpty() ? word : word + u' ' + reading;
}

void appendWord(Unit& unit, const QString& word) {
    for (QString& reading : unit.perWitness)
        reading = reading.isEmpty() ? word : reading + u' ' + word;
}

// A unit where the base has no words (others add some) takes the base word
// before it, or the one after it, into every reading.
void giveLemmas(QList<Unit>& units) {
    for (qsizetype i = 0; i < units.size(); ++i) {
        Unit& unit = units[i];
        if (unit.common || !unit.perWitness.first().isEmpty())
            continue;
        if (i > 0 && units.at(i - 1).common) {
            const QString before = units.at(i - 1).text;
            const QList<Folding::Word> words = Folding::words(before);
            if (!words.isEmpty()) {
                // Example: before is "li reis " and a witness adds "Charles". The base reading
                // becomes "reis", that witness's reading becomes "reis Charles", before shrinks to
                // "li ", and " " follows as a new common unit.
                const qsizetype start = words.last().start;
                const qsizetype end = start + words.last().length;
                prependWord(unit, before.mid(start, end - start));
                units[i - 1].text = before.left(start);
                // What followed the word (a space, punctuation) follows the lemma.
                units.insert(i + 1, Unit{true, before.mid(end), {}});
                continue;
            }
        }
        if (i + 1 < units.size() && units.at(i + 1).common) {
            const QString after = units.at(i + 1).text;
            const QList<Folding::Word> words = Folding::words(after);
            if (!words.isEmpty()) {
                // Example: a witness adds "grant" before the common " rei vint". A common " " is
                // inserted ahead, the base reading becomes "rei", the witness's becomes "grant
                // rei", and the old common unit, now at i + 2, keeps " vint".
                const qsizetype end = words.first().start + words.first().length;
                appendWord(unit, after.mid(words.first().start, words.first().length));
                units.insert(i, Unit{true, after.left(words.first().start), {}});
                units[i + 2].text = after.mid(end);
                continue;
            }
        }
        // No base word beside it: the words join the variation unit next to
        // it, each witness's reading run together.
        const qsizetype other = i + 1 < units.size() && !units.at(i + 1).common ? i + 1
                                : i > 0 && !units.at(i - 1).common            ? i - 1
                                                                               : -1;
        // The next variation unit is preferred to the previous one; with neither, the unit stays
        // without a lemma.
        if (other < 0)
            continue;
        Unit& into = units[other];
        for (qsizetype w = 0; w < into.perWitness.size(); ++w) {
            const QString& mine = unit.perWitness.at(w);
            QString& theirs = into.perWitness[w];
            if (mine.isEmpty())
                continue;
            // Joined in text order: these words go before the next unit's reading or after the
            // previous one's; witnesses with nothing here are left untouched.
            theirs = theirs.isEmpty() ? mine
                     : other > i     ? mine + u' ' + theirs
                                     : theirs + u' ' + mine;
        }
        units.removeAt(i);
        // The merged unit now stands at min(i, other); setting i one below it makes the loop check
        // it again, since its base reading may still be empty.
        i = std::max<qsizetype>(-1, std::min(i, other) - 1);
    }
}

void appendPiece(ApparatusVerse& verse, const QString& text, bool lemma) {
    QString cleaned = CleanText(text);
    // Marking removal can leave a space on both sides of a boundary; one is dropped so they do not
    // become two.
    if (!verse.pieces.isEmpty() && verse.pieces.last().text.endsWith(u' ') &&
        cleaned.startsWith(u' '))
        cleaned.remove(0, 1);
    // An empty lemma still gets a piece, since entries point at it; empty plain text is dropped.
    if (cleaned.isEmpty() && !lemma)
        return;
    // Plain runs merge, so two plain pieces never stand side by side.
    if (!lemma && !verse.pieces.isEmpty() && !verse.pieces.last().lemma) {
        verse.pieces.last().text += cleaned;
        return;
    }
    verse.pieces.append({cleaned, lemma});
}

void addUnitEntries(ApparatusVerse& verse, const QStringList& witnesses, const Unit& unit,
                    bool orthographicTier) {
    const QString lemma = CleanText(unit.perWitness.first());
    const QString lemmaKey = FoldedKey(lemma);
    ApparatusEntry main;
    main.lemma = lemma;
    main.lemmaWitnesses = {witnesses.first()};
    ApparatusEntry spelling = main;
    spelling.tier = ApparatusEntry::Tier::Orthographic;
    ReadingGroups substantive;
    ReadingGroups orthographic;
    for (qsizetype w = 1; w < witnesses.size(); ++w) {
        const QString reading = CleanText(unit.perWitness.at(w));
        const QString key = FoldedKey(reading);
        // A different folded key is a substantive variant grouped by key. The same key makes the
        // witness a lemma witness, and a differing exact text is then an orthographic reading
        // grouped by that text.
        if (key != lemmaKey) {
            substantive.add(key, reading, witnesses.at(w));
            continue;
        }
        main.lemmaWitnesses.append(witnesses.at(w));
        if (reading == lemma)
            spelling.lemmaWitnesses.append(witnesses.at(w));
        else
            orthographic.add(reading, reading, witnesses.at(w));
    }
    const bool withSpelling = orthographicTier && !orthographic.isEmpty();
    // With the spelling tier off, spelling-only differences also end here as plain text.
    if (substantive.isEmpty() && !withSpelling) {
        appendPiece(verse, unit.perWitness.first(), false); // only markings differ
        return;
    }
    appendPiece(verse, unit.perWitness.first(), true);
    // Both entries point at the lemma piece just added; main is appended first, so TEI nests it
    // outermost.
    main.piece = spelling.piece = verse.pieces.size() - 1;
    main.readings = substantive.readings();
    spelling.readings = orthographic.readings();
    if (!substantive.isEmpty())
        verse.entries.append(main);
    if (withSpelling)
        verse.entries.append(spelling);
}

} // namespace

void ReadingGroups::add(const QString& key, const QString& text, const QString& witness) {
    // The group keeps the first witness's text, and groups keep the order in which keys first
    // appear.
    const qsizetype at = keys_.indexOf(key);
    if (at >= 0) {
        readings_[at].witnesses.append(witness);
        return;
    }
    keys_.append(key);
    readings_.append({text, {witness}});
}

QString FoldedKey(const QString& text) {
    QString key;
    for (const Folding::Word& word : Folding::words(text, Folding::Spelling::On))
        key += word.spelling;
    return key;
}

QString CleanText(const QString& text) {
    // Control characters have no place in any of the outputs (XML forbids
    // them); as spaces, marking removal makes one space of them and their
    // neighbours.
    QString clean = text;
    for (QChar& c : clean)
        if (c.unicode() < 0x20 || (c.unicode() >= 0x7f && c.unicode() < 0xa0))
            c = u' ';
    return Folding::removeMarkings(clean);
}

void AddWordEntries(ApparatusVerse& verse, const QStringList& witnesses,
                    const std::vector<const VerseWords*>& verses, bool orthographicTier) {
    // Only pieces are reset; entries already in verse.entries stay.
    verse.pieces.clear();
    if (witnesses.size() < 2) {
        // With one witness, its verse is one plain piece with no entries.
        appendPiece(verse, verses.front()->text, false);
    } else {
        QList<Unit> units = unitsOf(witnesses, ParallelSegments(witnesses, verses));
        giveLemmas(units);
        for (const Unit& unit : std::as_const(units)) {
            if (unit.common)
                appendPiece(verse, unit.text, false);
            else
                addUnitEntries(verse, witnesses, unit, orthographicTier);
        }
    }
    // The verse's edges carry no space.
    if (!verse.pieces.isEmpty() && !verse.pieces.last().lemma) {
        QString& text = verse.pieces.last().text;
        while (!text.isEmpty() && text.back().isSpace())
            text.chop(1);
        // Only the last, plain piece goes, and entries point only at lemma pieces, so no index
        // changes.
        if (text.isEmpty())
            verse.pieces.removeLast();
    }
    if (!verse.pieces.isEmpty() && !verse.pieces.first().lemma) {
        QString& text = verse.pieces.first().text;
        while (!text.isEmpty() && text.front().isSpace())
            text.remove(0, 1);
        // Every later piece moves down by one, so each entry's piece index follows.
        if (text.isEmpty()) {
            verse.pieces.removeFirst();
            for (ApparatusEntry& entry : verse.entries)
                if (entry.piece >= 0)
                    --entry.piece;
        }
    }
}

} // namespace corvane

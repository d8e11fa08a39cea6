/*
 * Turns apparatus entries into lists of note parts tagged as text, plain, editor or sigla, so that
 * each output format marks them up its own way. PrintNote builds one entry's lemma and note by
 * kind, with Latin editorial abbreviations. WitnessesLine builds a laisse's witness summary and
 * ApparatusTitle the heading shared by the outputs.
 */
#include "apparatus/ApparatusNotes.h"

#include "apparatus/VerseUnits.h"

namespace corvane {

using namespace Qt::Literals::StringLiterals;

namespace {

using Entry = ApparatusEntry;
using Kind = NotePart::Kind;

// Readings are separated by "; ", and an empty reading prints as "om."; each reading is followed
// by its witnesses joined by spaces. Readings "duc" {T, L} and "" {C} give "duc T L; om. C".
void addReadings(NoteParts& note, const Entry& entry) {
    for (qsizetype r = 0; r < entry.readings.size(); ++r) {
        const ApparatusReading& reading = entry.readings.at(r);
        if (r > 0)
            note.append({Kind::Plain, u"; "_s});
        if (reading.text.isEmpty())
            note.append({Kind::Editor, u"om."_s});
        else
            note.append({Kind::Text, reading.text});
        note.append({Kind::Plain, u" "_s});
        note.append({Kind::Sigla, reading.witnesses.join(u' ')});
    }
}

// The witnesses of every reading in reading order, duplicates kept.
QStringList allWitnesses(const Entry& entry) {
    QStringList witnesses;
    for (const ApparatusReading& reading : entry.readings)
        witnesses.append(reading.witnesses);
    return witnesses;
}

} // namespace

// Runs of spaces collapse. A verse of three or fewer words stays whole; a longer one keeps its
// first and last words, so "a b c d e" gives "a … e".
QString ShortVerse(const QString& verse) {
    const QStringList words = verse.split(u' ', Qt::SkipEmptyParts);
    if (words.size() <= 3)
        return words.join(u' ');
    return words.first() + u" … "_s + words.last();
}

PrintedNote PrintNote(const Entry& entry, const ApparatusVerse& verse,
                      ApparatusRequest::Style style) {
    PrintedNote printed;
    // Only positive style prints the lemma's witnesses after the lemma; negative style leaves the
    // lemma bare.
    const bool positive = style == ApparatusRequest::Style::Positive;
    auto lemmaWithWitnesses = [&](const QString& lemma) {
        printed.lemma.append({Kind::Text, lemma});
        if (positive && !entry.lemmaWitnesses.isEmpty()) {
            printed.lemma.append({Kind::Plain, u" "_s});
            printed.lemma.append({Kind::Sigla, entry.lemmaWitnesses.join(u' ')});
        }
    };
    NoteParts& note = printed.note;
    switch (entry.kind) {
    case Entry::Kind::Variant:
        lemmaWithWitnesses(entry.lemma);
        addReadings(note, entry);
        break;
    case Entry::Kind::Omission:
        lemmaWithWitnesses(ShortVerse(entry.lemma));
        addReadings(note, entry);
        break;
    case Entry::Kind::Transposition:
        lemmaWithWitnesses(ShortVerse(entry.lemma));
        for (qsizetype r = 0; r < entry.readings.size(); ++r) {
            const ApparatusReading& reading = entry.readings.at(r);
            if (r > 0)
                note.append({Kind::Plain, u"; "_s});
            note.append({Kind::Editor, u"transp."_s});
            note.append({Kind::Plain, u" "_s});
            // An empty where means the witnesses put the verse at the laisse's head.
            if (entry.where.isEmpty()) {
                note.append({Kind::Editor, u"in capite"_s});
            } else {
                note.append({Kind::Editor, u"post"_s});
                note.append({Kind::Plain, u" "_s + entry.where});
            }
            note.append({Kind::Plain, u" "_s});
            note.append({Kind::Sigla, reading.witnesses.join(u' ')});
            // The witnesses' text is shown only when its folded key differs from the lemma's, that
            // is, when the moved verse also reads otherwise.
            if (FoldedKey(reading.text) != FoldedKey(entry.lemma))
                note.append({Kind::Text, u": "_s + reading.text});
        }
        break;
    case Entry::Kind::Addition: {
        // The lemma is the base verse's own shortened text, not entry.lemma. Verses placed before
        // the base verse print "praem.", and the others print "add.".
        const bool before = entry.where == u"before";
        printed.lemma.append({Kind::Text, ShortVerse(verse.text())});
        for (qsizetype r = 0; r < entry.readings.size(); ++r) {
            const ApparatusReading& reading = entry.readings.at(r);
            if (r > 0)
                note.append({Kind::Plain, u"; "_s});
            note.append({Kind::Editor, before ? u"praem."_s : u"add."_s});
            note.append({Kind::Plain, u" "_s});
            note.append({Kind::Sigla, reading.witnesses.join(u' ')});
            note.append({Kind::Plain, u": "_s});
            note.append({Kind::Text, reading.text});
        }
        break;
    }
    case Entry::Kind::LacunaStart:
        // The lemma is a verse range such as "12–15" when where names a verse other than this one,
        // else this verse's number alone.
        printed.lemma.append(
            {Kind::Plain, entry.where.isEmpty() || entry.where == verse.number
                              ? verse.number
                              : verse.number + u"–"_s + entry.where});
        note.append({Kind::Editor, u"deest"_s});
        note.append({Kind::Plain, u" "_s});
        note.append({Kind::Sigla, allWitnesses(entry).join(u' ')});
        break;
    case Entry::Kind::LacunaEnd:
        printed.lemma.append({Kind::Text, ShortVerse(entry.lemma)});
        note.append({Kind::Editor, u"post hunc versum redit"_s});
        note.append({Kind::Plain, u" "_s});
        note.append({Kind::Sigla, allWitnesses(entry).join(u' ')});
        break;
    case Entry::Kind::WitnessStart:
    case Entry::Kind::WitnessEnd:
        printed.lemma.append({Kind::Text, ShortVerse(entry.lemma)});
        note.append({Kind::Editor, entry.kind == Entry::Kind::WitnessStart ? u"inc."_s
                                                                             : u"des."_s});
        note.append({Kind::Plain, u" "_s});
        note.append({Kind::Sigla, allWitnesses(entry).join(u' ')});
        break;
    }
    return printed;
}

QString PlainNoteText(const NoteParts& parts) {
    QString text;
    for (const NotePart& part : parts)
        text += part.text;
    return text;
}

// Present witnesses are listed with their laisses and remarks in order. Lacking witnesses are
// gathered and given last after "deest", so P at 12 and T lacking give "P 12; deest T".
NoteParts WitnessesLine(const ApparatusLaisse& laisse) {
    NoteParts line;
    QStringList lacking;
    for (const WitnessPresence& witness : laisse.witnesses) {
        if (witness.state == WitnessPresence::State::Lacking) {
            lacking.append(witness.witness);
            continue;
        }
        if (!line.isEmpty())
            line.append({Kind::Plain, u", "_s});
        line.append({Kind::Sigla, witness.witness});
        if (!witness.laisses.isEmpty())
            line.append({Kind::Plain, u" "_s + witness.laisses.join(u", "_s)});
        QStringList remarks;
        if (witness.state == WitnessPresence::State::NoText)
            remarks.append(u"no text"_s);
        if (witness.begins)
            remarks.append(u"begins"_s);
        if (witness.ends)
            remarks.append(u"ends"_s);
        if (witness.outOfOrder)
            remarks.append(u"out of order"_s);
        if (!remarks.isEmpty())
            line.append({Kind::Plain, u" ("_s + remarks.join(u", "_s) + u')'});
    }
    if (!lacking.isEmpty()) {
        line.append({Kind::Plain, u"; "_s});
        line.append({Kind::Editor, u"deest"_s});
        line.append({Kind::Plain, u" "_s});
        line.append({Kind::Sigla, lacking.join(u' ')});
    }
    return line;
}

QString ApparatusTitle(const Apparatus& apparatus) {
    const ApparatusRequest& r = apparatus.request;
    // The plural is used when the range spans more than one laisse: base P from 3 to 5 gives "P,
    // laisses 3–5".
    QString title = apparatus.base + u", laisse"_s + (r.from == r.to ? u" "_s : u"s "_s) +
                    QString::number(r.from);
    if (r.to != r.from)
        title += u"–"_s + QString::number(r.to);
    if (r.reference)
        title += u" (reference numbering)"_s;
    return title;
}

} // namespace corvane

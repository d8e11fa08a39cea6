/*
 * Writes an Apparatus as a TEI document through one QXmlStreamWriter: the header with its witness
 * list, then a div holding one lg per laisse with a head, a witnesses note and the verses.
 * TeiWriter turns each verse into an l element: bound markers for witnesses and lacunae,
 * whole-verse entries wrapped around the text, word entries nested around their lemma, and added
 * verses as app elements after the l. Sigla pass through idOf both where witnesses are declared
 * and in every wit attribute, so the two match.
 */
#include "apparatus/ApparatusTei.h"

#include "apparatus/ApparatusNotes.h"
#include "synopsis/TeiDocument.h"

#include <QHash>
#include <QXmlStreamWriter>

namespace corvane {

using namespace Qt::Literals::StringLiterals;

namespace {

using Entry = ApparatusEntry;

// xml:id values must be XML names: a siglum that is not one (a fragment's
// name as a table spells it) is written with its other characters as "_".
QString idOf(const QString& siglum) {
    QString id;
    for (qsizetype i = 0; i < siglum.size(); ++i) {
        const QChar c = siglum.at(i);
        const bool letter = c.isLetter() || c == u'_';
        const bool inName = letter || c.isDigit() || c == u'-' || c == u'.';
        // The first character must be a letter or "_", and later ones may also be digits, "-" or
        // "."; each other character becomes one "_". Example: "2T" gives "_T", "V4" stays as it
        // is, and an empty siglum gives "_".
        id += (i == 0 ? letter : inName) ? c : QChar(u'_');
    }
    return id.isEmpty() ? u"_"_s : id;
}

// A wit value: P and V4 give "#P #V4"; an empty list gives an empty string.
QString witList(const QStringList& witnesses) {
    QStringList refs;
    for (const QString& w : witnesses)
        refs.append(u'#' + idOf(w));
    return refs.join(u' ');
}

class TeiWriter {
public:
    TeiWriter(QXmlStreamWriter& xml, const Apparatus& apparatus)
        : xml_(xml), positive_(apparatus.request.style == ApparatusRequest::Style::Positive) {}

    // Opening markers come before the text and closing ones after it, so a witness or lacuna that
    // begins or ends here is bounded around the words; additions follow the closing tag as verses
    // of their own.
    void verse(const ApparatusVerse& verse) {
        xml_.writeStartElement(u"l"_s);
        xml_.writeAttribute(u"n"_s, verse.number);
        for (const Entry& entry : verse.entries)
            if (isOpening(entry))
                marker(entry);
        // Bound markers are left out even when their scope is Verse, since they are written on
        // their own just before and after.
        const QList<const Entry*> whole = entriesOf(verse, Entry::Scope::Verse, true);
        wrapped(verse, whole, 0);
        for (const Entry& entry : verse.entries)
            if (isClosing(entry))
                marker(entry);
        xml_.writeEndElement();
        for (const Entry& entry : verse.entries)
            if (entry.scope == Entry::Scope::AfterVerse)
                addition(entry);
    }

private:
    static bool isOpening(const Entry& e) {
        return e.kind == Entry::Kind::WitnessStart || e.kind == Entry::Kind::LacunaStart;
    }
    static bool isClosing(const Entry& e) {
        return e.kind == Entry::Kind::WitnessEnd || e.kind == Entry::Kind::LacunaEnd;
    }

    static QList<const Entry*> entriesOf(const ApparatusVerse& verse, Entry::Scope scope,
                                         bool wrapping) {
        QList<const Entry*> found;
        for (const Entry& entry : verse.entries)
            if (entry.scope == scope && (!wrapping || (!isOpening(entry) && !isClosing(entry))))
                found.append(&entry);
        return found;
    }

    void startApp(const Entry& entry) {
        xml_.writeStartElement(u"app"_s);
        xml_.writeAttribute(u"type"_s, entry.tier == Entry::Tier::Main ? u"substantive"_s
                                                                        : u"orthographic"_s);
    }
    void startLem(const Entry& entry) {
        xml_.writeStartElement(u"lem"_s);
        // The lemma's witnesses are written only in a positive apparatus, and only when there are
        // some.
        if (positive_ && !entry.lemmaWitnesses.isEmpty())
            xml_.writeAttribute(u"wit"_s, witList(entry.lemmaWitnesses));
    }
    void reading(const Entry& entry, const ApparatusReading& reading) {
        xml_.writeStartElement(u"rdg"_s);
        xml_.writeAttribute(u"wit"_s, witList(reading.witnesses));
        // A transposed verse's new place goes in a note before its text: "in capite" when where is
        // empty, otherwise "post" and the verse number.
        if (entry.kind == Entry::Kind::Transposition) {
            xml_.writeAttribute(u"cause"_s, u"transposition"_s);
            xml_.writeTextElement(u"note"_s, entry.where.isEmpty() ? u"in capite"_s
                                                                  : u"post "_s + entry.where);
        }
        xml_.writeCharacters(reading.text);
        xml_.writeEndElement();
    }
    void readings(const Entry& entry) {
        for (const ApparatusReading& r : entry.readings)
            reading(entry, r);
    }

    // A lacuna's or a witness's bounds: a reading of only a milestone.
    void marker(const Entry& entry) {
        QString milestone;
        switch (entry.kind) {
        case Entry::Kind::WitnessStart:
            milestone = u"witStart"_s;
            break;
        case Entry::Kind::WitnessEnd:
            milestone = u"witEnd"_s;
            break;
        case Entry::Kind::LacunaStart:
            milestone = u"lacunaStart"_s;
            break;
        default:
            milestone = u"lacunaEnd"_s;
        }
        // There is no lem: each reading becomes a rdg that holds only the empty milestone.
        startApp(entry);
        for (const ApparatusReading& r : entry.readings) {
            xml_.writeStartElement(u"rdg"_s);
            xml_.writeAttribute(u"wit"_s, witList(r.witnesses));
            xml_.writeEmptyElement(milestone);
            xml_.writeEndElement();
        }
        xml_.writeEndElement();
    }

    // The verse inside its whole-verse entries, the first outermost.
    void wrapped(const ApparatusVerse& verse, const QList<const Entry*>& whole, qsizetype at) {
        // With whole-verse entries A and B this gives app(A) lem(A) app(B) lem(B) text; then B's
        // lem closes and B's readings follow, then the same happens for A.
        if (at == whole.size()) {
            pieces(verse);
            return;
        }
        startApp(*whole.at(at));
        startLem(*whole.at(at));
        wrapped(verse, whole, at + 1);
        xml_.writeEndElement();
        readings(*whole.at(at));
        xml_.writeEndElement();
    }

    void pieces(const ApparatusVerse& verse) {
        for (qsizetype p = 0; p < verse.pieces.size(); ++p) {
            const VersePiece& piece = verse.pieces.at(p);
            // Entries attach by piece index; a piece with none is written as bare text.
            QList<const Entry*> onPiece;
            for (const Entry& entry : verse.entries)
                if (entry.scope == Entry::Scope::Words && entry.piece == p)
                    onPiece.append(&entry);
            lemma(piece.text, onPiece, 0);
        }
    }

    // A lemma with several entries (readings, then spellings) nests them.
    void lemma(const QString& text, const QList<const Entry*>& entries, qsizetype at) {
        // The first entry in verse.entries order is the outermost app.
        if (at == entries.size()) {
            xml_.writeCharacters(text);
            return;
        }
        startApp(*entries.at(at));
        startLem(*entries.at(at));
        lemma(text, entries, at + 1);
        xml_.writeEndElement();
        readings(*entries.at(at));
        xml_.writeEndElement();
    }

    void addition(const Entry& entry) {
        // An added verse has no lemma in the base, so its lem is empty.
        startApp(entry);
        startLem(entry);
        xml_.writeEndElement();
        for (const ApparatusReading& r : entry.readings) {
            xml_.writeStartElement(u"rdg"_s);
            xml_.writeAttribute(u"wit"_s, witList(r.witnesses));
            if (entry.where == u"before")
                xml_.writeAttribute(u"n"_s, u"praem."_s);
            xml_.writeTextElement(u"l"_s, r.text);
            xml_.writeEndElement();
        }
        xml_.writeEndElement();
    }

    QXmlStreamWriter& xml_;
    bool positive_;
};

void writeStart(QXmlStreamWriter& xml, const Apparatus& apparatus) {
    // The base's label gets " (base)"; the id is the same one that witList uses.
    QList<TeiWitness> witnesses;
    for (const QString& witness : apparatus.witnesses)
        witnesses.append(
            {idOf(witness), witness == apparatus.base ? witness + u" (base)"_s : witness});
    WriteTeiStart(xml, ApparatusTitle(apparatus), witnesses);
}

} // namespace

QString ApparatusToTei(const Apparatus& apparatus) {
    QString out;
    QXmlStreamWriter xml(&out);
    writeStart(xml, apparatus);
    xml.writeStartElement(u"div"_s);
    xml.writeAttribute(u"type"_s, u"edition"_s);
    TeiWriter writer(xml, apparatus);
    for (const ApparatusLaisse& laisse : apparatus.laisses) {
        xml.writeStartElement(u"lg"_s);
        xml.writeAttribute(u"type"_s, u"laisse"_s);
        xml.writeAttribute(u"n"_s, laisse.number);
        // For example "Laisse 12 (reference 14)", or just "Laisse 12" when there is no reference.
        QString head = u"Laisse "_s + laisse.number;
        if (!laisse.reference.isEmpty())
            head += u" (reference "_s + laisse.reference + u')';
        xml.writeTextElement(u"head"_s, head);
        xml.writeStartElement(u"note"_s);
        xml.writeAttribute(u"type"_s, u"witnesses"_s);
        xml.writeCharacters(PlainNoteText(WitnessesLine(laisse)));
        xml.writeEndElement();
        // Inside a verse every space is text: line breaks go only between verses.
        xml.setAutoFormatting(false);
        for (const ApparatusVerse& verse : laisse.verses) {
            // With auto-formatting off, these newlines are the only line breaks: one before each
            // verse and one before the closing lg tag.
            xml.writeCharacters(u"\n"_s);
            writer.verse(verse);
        }
        xml.writeCharacters(u"\n"_s);
        xml.writeEndElement(); // lg
        xml.setAutoFormatting(true);
    }
    // writeEndDocument closes every element still open, the div included.
    xml.writeEndDocument();
    return out;
}

} // namespace corvane

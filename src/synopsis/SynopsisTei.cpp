/*
 * Writes a Synopsis as a TEI document. The header lists each column as a witness described by its
 * laisses, folios and state, and the body holds one l element per row inside an lg. Each row's
 * verses go to ParallelSegments, whose shared text and apparatus entries are written as app and
 * rdg elements. Witnesses with text but no verse on the row are set against the others in an
 * enclosing substantive app with an empty reading. Automatic formatting is turned off after the
 * header because whitespace inside verses is text.
 */
#include "synopsis/SynopsisTei.h"

#include "synopsis/ParallelSegments.h"
#include "synopsis/Synopsis.h"
#include "synopsis/TeiDocument.h"
#include "synopsis/WordVariants.h"

#include <QXmlStreamWriter>
#include <memory>

namespace corvane {

using namespace Qt::Literals::StringLiterals;

namespace {

// TEI pointers to witnesses, separated by spaces: {"A", "B"} gives "#A #B".
QString witList(const QStringList& witnesses) {
    QStringList refs;
    for (const QString& w : witnesses)
        refs.append(u'#' + w);
    return refs.join(u' ');
}

QString describe(const SynopsisColumn& column) {
    QString what = column.witness;
    // The laisse part appears only when the column has references, with a dash for each reference
    // the witness numbers no laisse for.
    if (!column.references.isEmpty()) {
        QStringList own;
        for (const QString& laisse : column.laisses)
            own.append(laisse.isEmpty() ? u"-"_s : laisse);
        what += u", laisse "_s + own.join(u", "_s) + u" (reference "_s +
                column.references.join(u", "_s) + u')';
    }
    if (const QStringList folios = column.folios(); !folios.isEmpty())
        what += u", fol. "_s + folios.join(u", "_s);
    switch (column.state) {
    case SynopsisColumn::State::Text:
        break;
    case SynopsisColumn::State::Lacuna:
        what += u": no laisse here"_s;
        break;
    case SynopsisColumn::State::NoTextFile:
        what += u": text not available"_s;
        break;
    case SynopsisColumn::State::Unreadable:
        what += u": text could not be read"_s;
        break;
    }
    return what;
}

void writeStart(QXmlStreamWriter& xml, const Synopsis& synopsis) {
    QString title = u"Synopsis of laisse "_s + synopsis.laisse + u" of "_s + synopsis.witness;
    if (!synopsis.reference.isEmpty())
        title += u" (reference laisse "_s + synopsis.reference + u')';
    QList<TeiWitness> witnesses;
    for (const SynopsisColumn& column : synopsis.columns)
        witnesses.append({column.witness, describe(column)});
    WriteTeiStart(xml, title, witnesses);
}

void writeReading(QXmlStreamWriter& xml, const QStringList& witnesses, const QString& text) {
    // An empty reading is an empty rdg carrying only its witnesses, which marks them as lacking
    // the text.
    if (text.isEmpty()) {
        xml.writeEmptyElement(u"rdg"_s);
        xml.writeAttribute(u"wit"_s, witList(witnesses));
        return;
    }
    xml.writeStartElement(u"rdg"_s);
    xml.writeAttribute(u"wit"_s, witList(witnesses));
    xml.writeCharacters(text);
    xml.writeEndElement();
}

void writeSegments(QXmlStreamWriter& xml, const QList<ParallelSegment>& segments) {
    for (const ParallelSegment& segment : segments) {
        // A segment without readings is text shared by all present witnesses and is written bare.
        if (segment.readings.isEmpty()) {
            xml.writeCharacters(segment.text);
            continue;
        }
        xml.writeStartElement(u"app"_s);
        xml.writeAttribute(u"type"_s, VariantKindName(segment.kind));
        for (const ParallelSegment::Reading& reading : segment.readings)
            writeReading(xml, reading.witnesses, reading.text);
        xml.writeEndElement();
    }
}

void writeRow(QXmlStreamWriter& xml, const Synopsis& synopsis, qsizetype r) {
    const QList<qsizetype>& row = synopsis.rows.at(r);
    // The base's verse anchors the row; where the base lacks it, the first
    // witness that has it.
    QStringList present;
    QStringList absent;
    // Each VerseWords is held by pointer, so the addresses passed in verses stay valid while the
    // vector grows.
    std::vector<std::unique_ptr<VerseWords>> owned;
    std::vector<const VerseWords*> verses;
    auto take = [&](qsizetype c) {
        const SynopsisColumn& column = synopsis.columns.at(c);
        // Only columns with text take part; the others are neither present nor absent on any row.
        if (column.state != SynopsisColumn::State::Text)
            return;
        if (row.at(c) < 0) {
            absent.append(column.witness);
            return;
        }
        present.append(column.witness);
        owned.push_back(std::make_unique<VerseWords>(column.lines.at(row.at(c)).text));
        verses.push_back(owned.back().get());
    };
    const qsizetype baseAt = synopsis.columnOf(synopsis.base);
    if (baseAt >= 0)
        take(baseAt);
    for (qsizetype c = 0; c < synopsis.columns.size(); ++c)
        if (c != baseAt)
            take(c);

    xml.writeStartElement(u"l"_s);
    // Rows are numbered from 1.
    xml.writeAttribute(u"n"_s, QString::number(r + 1));
    const QList<ParallelSegment> segments = ParallelSegments(present, verses);
    if (absent.isEmpty()) {
        writeSegments(xml, segments);
    } else {
        xml.writeStartElement(u"app"_s);
        xml.writeAttribute(u"type"_s, u"substantive"_s);
        xml.writeStartElement(u"rdg"_s);
        xml.writeAttribute(u"wit"_s, witList(present));
        writeSegments(xml, segments);
        xml.writeEndElement();
        writeReading(xml, absent, {});
        xml.writeEndElement();
    }
    xml.writeEndElement();
}

} // namespace

QString SynopsisToTei(const Synopsis& synopsis) {
    QString out;
    QXmlStreamWriter xml(&out);
    writeStart(xml, synopsis);
    xml.writeStartElement(u"lg"_s);
    xml.writeAttribute(u"type"_s, u"synopsis"_s);
    // Inside a verse every space is text: from here on line breaks go only
    // between verses, where they are insignificant.
    xml.setAutoFormatting(false);
    for (qsizetype r = 0; r < synopsis.rows.size(); ++r) {
        // With formatting off, the newline before each row and after the last are the only
        // whitespace between verses.
        xml.writeCharacters(u"\n"_s);
        writeRow(xml, synopsis, r);
    }
    xml.writeCharacters(u"\n"_s);
    // Closes the lg and whatever elements WriteTeiStart left open.
    xml.writeEndDocument();
    return out;
}

} // namespace corvane

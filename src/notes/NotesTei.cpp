/*
 * Writes notes, bookmarks and reading lists as one TEI XML document: a fixed header, then a body
 * with one div for each of the three kinds, each in the order the content lists them. Places
 * become target and targetEnd pointers through pointer and target. Free text goes through
 * characters, which drops what XML 1.0 cannot hold and writes carriage returns as character
 * references, so the reader gets the same text back. The element names and type attributes written
 * here are the ones TeiReader matches on, so a change on one side needs the same change on the
 * other.
 */
#include "notes/NotesExchange.h"

#include <QXmlStreamWriter>

namespace corvane {

using namespace Qt::Literals::StringLiterals;

namespace {

// A verse is pointed at as #P.236, a laisse of a witness as #P.L12, a laisse
// of the reference numbering as #L12 (docs/notes.md).
QString pointer(const NotePlace& place, qint64 number) {
    switch (place.kind) {
    case NotePlace::Kind::Verses:
        return u"#%1.%2"_s.arg(place.witness).arg(number);
    case NotePlace::Kind::Laisse:
        return u"#%1.L%2"_s.arg(place.witness).arg(number);
    case NotePlace::Kind::Reference:
        return u"#L%1"_s.arg(number);
    }
    // A kind not handled above gives an empty pointer.
    return {};
}

void target(QXmlStreamWriter& xml, const NotePlace& place) {
    // targetEnd is written only for a range, so a single verse or laisse has target alone; the
    // reader then sets last equal to first.
    xml.writeAttribute(u"target"_s, pointer(place, place.first));
    if (place.last != place.first)
        xml.writeAttribute(u"targetEnd"_s, pointer(place, place.last));
}

// XML 1.0 has no place for most control characters: they are left out
// rather than written into a file no reader accepts.
QString xmlText(const QString& text) {
    QString clean;
    // Reserved at the input's size, since dropping characters can only shorten it.
    clean.reserve(text.size());
    // Each UTF-16 unit is tested alone: surrogate halves lie above 0x20 and pass, so pairs stay
    // whole, while the noncharacters 0xFFFE and 0xFFFF are dropped.
    for (const QChar c : text)
        if (c.unicode() >= 0x20 || c == u'\n' || c == u'\t' || c == u'\r')
            if (c.unicode() != 0xFFFE && c.unicode() != 0xFFFF)
                clean.append(c);
    return clean;
}

// A carriage return written as it is would be read back as a line feed
// (XML's line-end rule): it goes as a character reference.
void characters(QXmlStreamWriter& xml, const QString& text) {
    // Example: "a\rb" splits into "a" and "b" and is written as a, then &#13;, then b; text with
    // no carriage return is one piece, written as it is.
    const QStringList pieces = xmlText(text).split(u'\r');
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        if (i > 0)
            xml.writeEntityReference(u"#13"_s);
        xml.writeCharacters(pieces.at(i));
    }
}

void textElement(QXmlStreamWriter& xml, const QString& name, const QString& text) {
    xml.writeStartElement(name);
    characters(xml, text);
    xml.writeEndElement();
}

// Paragraphs as the body parts them, each kept as it is (an empty one too),
// so that joining them again by a blank line gives the body back.
void paragraphs(QXmlStreamWriter& xml, const QString& body) {
    // An empty body writes no p at all, since splitting it would give one empty paragraph; the
    // reader joins zero paragraphs back to an empty body.
    if (body.isEmpty())
        return;
    // Example: "a\n\n\n\nb" splits into "a", "" and "b", three p elements, which the reader joins
    // back to the same text.
    for (const QString& paragraph : body.split(u"\n\n"_s))
        textElement(xml, u"p"_s, paragraph);
}

void date(QXmlStreamWriter& xml, const QString& type, const QDateTime& time) {
    xml.writeEmptyElement(u"date"_s);
    xml.writeAttribute(u"type"_s, type);
    xml.writeAttribute(u"when"_s, NoteTimeText(time));
}

} // namespace

QByteArray NotesToTei(const NotesContent& content) {
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    // Line breaks and indentation go only between elements, so the text inside each element is
    // written unchanged.
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    // The default namespace puts every element below in the TEI namespace, which the reader
    // requires of each element it matches.
    xml.writeDefaultNamespace(u"http://www.tei-c.org/ns/1.0"_s);
    xml.writeStartElement(u"TEI"_s);
    xml.writeStartElement(u"teiHeader"_s);
    xml.writeStartElement(u"fileDesc"_s);
    xml.writeStartElement(u"titleStmt"_s);
    xml.writeTextElement(u"title"_s, u"Notes, bookmarks and reading lists"_s);
    xml.writeEndElement();
    xml.writeStartElement(u"publicationStmt"_s);
    xml.writeTextElement(u"p"_s, u"Exported from Corvane."_s);
    xml.writeEndElement();
    xml.writeStartElement(u"sourceDesc"_s);
    xml.writeTextElement(u"p"_s, u"The scholar's own notes on the witnesses of the poem."_s);
    xml.writeEndElement();
    xml.writeEndElement(); // fileDesc
    xml.writeEndElement(); // teiHeader
    xml.writeStartElement(u"text"_s);
    xml.writeStartElement(u"body"_s);

    xml.writeStartElement(u"div"_s);
    xml.writeAttribute(u"type"_s, u"notes"_s);
    for (const Note& note : content.notes) {
        xml.writeStartElement(u"note"_s);
        // The prefix keeps the id a valid XML name whatever the UUID begins with; the reader
        // requires the same prefix and strips it before reading the UUID.
        xml.writeAttribute(u"xml:id"_s, u"note-"_s + note.id);
        target(xml, note.place);
        // Both dates are always written; the reader rejects a note that lacks either.
        date(xml, u"created"_s, note.created);
        date(xml, u"changed"_s, note.changed);
        // The hash is written only when one was kept; a note without it has the text state
        // Unknown.
        if (!note.textHash.isEmpty()) {
            xml.writeStartElement(u"idno"_s);
            xml.writeAttribute(u"type"_s, u"textHash"_s);
            xml.writeCharacters(note.textHash);
            xml.writeEndElement();
        }
        paragraphs(xml, note.body);
        // A note without tags gets no tag list.
        if (!note.tags.isEmpty()) {
            xml.writeStartElement(u"list"_s);
            xml.writeAttribute(u"type"_s, u"tags"_s);
            for (const QString& tag : note.tags)
                textElement(xml, u"item"_s, tag);
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();

    xml.writeStartElement(u"div"_s);
    xml.writeAttribute(u"type"_s, u"bookmarks"_s);
    // Unlike notes and reading lists, all bookmarks share one list, which the reader finds by its
    // type "bookmarks".
    xml.writeStartElement(u"list"_s);
    xml.writeAttribute(u"type"_s, u"bookmarks"_s);
    for (const Bookmark& bookmark : content.bookmarks) {
        xml.writeStartElement(u"item"_s);
        xml.writeAttribute(u"xml:id"_s, u"bookmark-"_s + bookmark.id);
        xml.writeStartElement(u"ref"_s);
        target(xml, bookmark.place);
        // The label is the text of the ref, beside its target, and is read back from there.
        characters(xml, bookmark.label);
        xml.writeEndElement();
        date(xml, u"created"_s, bookmark.created);
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndElement();

    xml.writeStartElement(u"div"_s);
    xml.writeAttribute(u"type"_s, u"readingLists"_s);
    for (const ReadingList& list : content.lists) {
        xml.writeStartElement(u"list"_s);
        xml.writeAttribute(u"type"_s, u"readingList"_s);
        xml.writeAttribute(u"xml:id"_s, u"list-"_s + list.id);
        textElement(xml, u"head"_s, list.name);
        // The reader looks for a list's two dates inside this note of type "dates".
        xml.writeStartElement(u"note"_s);
        xml.writeAttribute(u"type"_s, u"dates"_s);
        date(xml, u"created"_s, list.created);
        date(xml, u"changed"_s, list.changed);
        xml.writeEndElement();
        for (const ReadingListEntry& entry : list.entries) {
            xml.writeStartElement(u"item"_s);
            xml.writeStartElement(u"ref"_s);
            target(xml, entry.place);
            // The ref's text is the place as NotePlace::text gives it, for a human reader; the
            // reader skips it and keeps only the target.
            xml.writeCharacters(entry.place.text());
            xml.writeEndElement();
            // A comment gets a note only when not empty, so an entry with no comment reads back
            // with an empty one.
            if (!entry.comment.isEmpty())
                textElement(xml, u"note"_s, entry.comment);
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();

    xml.writeEndElement(); // body
    xml.writeEndElement(); // text
    xml.writeEndElement(); // TEI
    xml.writeEndDocument();
    return bytes;
}

} // namespace corvane

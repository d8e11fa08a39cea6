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
    return {};
}

void target(QXmlStreamWriter& xml, const NotePlace& place) {
    xml.writeAttribute(u"target"_s, pointer(place, place.first));
    if (place.last != place.first)
        xml.writeAttribute(u"targetEnd"_s, pointer(place, place.last));
}

// XML 1.0 has no place for most control characters: they are left out
// rather than written into a file no reader accepts.
QString xmlText(const QString& text) {
    QString clean;
    clean.reserve(text.size());
    for (const QChar c : text)
        if (c.unicode() >= 0x20 || c == u'\n' || c == u'\t' || c == u'\r')
            if (c.unicode() != 0xFFFE && c.unicode() != 0xFFFF)
                clean.append(c);
    return clean;
}

void paragraphs(QXmlStreamWriter& xml, const QString& body) {
    for (const QString& paragraph : body.split(u"\n\n"_s, Qt::SkipEmptyParts))
        xml.writeTextElement(u"p"_s, xmlText(paragraph.trimmed()));
}

} // namespace

QByteArray NotesToTei(const NotesContent& content) {
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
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
        xml.writeAttribute(u"xml:id"_s, u"note-"_s + note.id);
        target(xml, note.place);
        paragraphs(xml, note.body);
        if (!note.tags.isEmpty()) {
            xml.writeStartElement(u"list"_s);
            xml.writeAttribute(u"type"_s, u"tags"_s);
            for (const QString& tag : note.tags)
                xml.writeTextElement(u"item"_s, xmlText(tag));
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();

    xml.writeStartElement(u"div"_s);
    xml.writeAttribute(u"type"_s, u"bookmarks"_s);
    xml.writeStartElement(u"list"_s);
    xml.writeAttribute(u"type"_s, u"bookmarks"_s);
    for (const Bookmark& bookmark : content.bookmarks) {
        xml.writeStartElement(u"item"_s);
        xml.writeAttribute(u"xml:id"_s, u"bookmark-"_s + bookmark.id);
        xml.writeStartElement(u"ref"_s);
        target(xml, bookmark.place);
        xml.writeCharacters(xmlText(bookmark.label));
        xml.writeEndElement();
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
        xml.writeTextElement(u"head"_s, xmlText(list.name));
        for (const ReadingListEntry& entry : list.entries) {
            xml.writeStartElement(u"item"_s);
            xml.writeStartElement(u"ref"_s);
            target(xml, entry.place);
            xml.writeCharacters(entry.place.text());
            xml.writeEndElement();
            if (!entry.comment.isEmpty())
                xml.writeTextElement(u"note"_s, xmlText(entry.comment));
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

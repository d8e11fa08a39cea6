/*
 * Writes the opening of a TEI document as one fixed sequence in which each writeEndElement closes
 * the most recently opened element. It returns with TEI, text and body still open, so the caller
 * must write the content and then close those three, for example through writeEndDocument, which
 * closes every element still open.
 */
#include "synopsis/TeiDocument.h"

#include <QXmlStreamWriter>

namespace corvane {

using namespace Qt::Literals::StringLiterals;

void WriteTeiStart(QXmlStreamWriter& xml, const QString& title,
                   const QList<TeiWitness>& witnesses) {
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(1);
    xml.writeStartDocument();
    xml.writeStartElement(u"TEI"_s);
    // Declared on the root, so the default namespace covers every element written below it.
    xml.writeDefaultNamespace(u"http://www.tei-c.org/ns/1.0"_s);
    xml.writeStartElement(u"teiHeader"_s);
    xml.writeStartElement(u"fileDesc"_s);
    xml.writeStartElement(u"titleStmt"_s);
    xml.writeTextElement(u"title"_s, title);
    xml.writeEndElement();
    xml.writeStartElement(u"publicationStmt"_s);
    xml.writeTextElement(u"p"_s, u"Exported by Corvane."_s);
    xml.writeEndElement();
    xml.writeStartElement(u"sourceDesc"_s);
    xml.writeStartElement(u"listWit"_s);
    for (const TeiWitness& witness : witnesses) {
        xml.writeStartElement(u"witness"_s);
        // The readings refer to this id with a leading "#", so each id must be unique and a valid
        // XML name.
        xml.writeAttribute(u"xml:id"_s, witness.id);
        xml.writeCharacters(witness.description);
        xml.writeEndElement();
    }
    xml.writeEndElement(); // listWit
    xml.writeEndElement(); // sourceDesc
    xml.writeEndElement(); // fileDesc
    xml.writeStartElement(u"encodingDesc"_s);
    xml.writeEmptyElement(u"variantEncoding"_s);
    xml.writeAttribute(u"method"_s, u"parallel-segmentation"_s);
    xml.writeAttribute(u"location"_s, u"internal"_s);
    // writeEmptyElement has already self-closed variantEncoding, so this closes encodingDesc.
    xml.writeEndElement();
    xml.writeEndElement(); // teiHeader
    xml.writeStartElement(u"text"_s);
    xml.writeStartElement(u"body"_s);
}

} // namespace corvane

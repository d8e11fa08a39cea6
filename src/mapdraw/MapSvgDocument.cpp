/*
 * Assembles one SVG from parts drawn separately. addPart paints each part into an in-memory
 * QSvgGenerator as wide as the document and as tall as the part, and keeps the bytes with the
 * part's id, title and top. write then emits the root svg with the title, the description and a
 * white background. For each part, in the order added, it opens a g moved down to the part's top
 * and carrying its title, and copyDrawing streams the generated elements into it.
 */
#include "mapdraw/MapSvgDocument.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <cmath>

namespace corvane {

using namespace Qt::Literals::StringLiterals;

namespace {

// Copies the drawing elements of a generated part (everything inside its root
// <svg> but the generator's own <title> and <desc>).
bool copyDrawing(const QByteArray& part, QXmlStreamWriter& writer, QString* error) {
    QXmlStreamReader reader(part);
    // depth counts open elements: the generator's root svg is depth 1 and its drawing elements are
    // depth 2. skipDepth is the depth of a title or desc being left out, or -1 when none is.
    int depth = 0;
    int skipDepth = -1;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            if (depth == 2 && skipDepth < 0 &&
                (reader.name() == u"title" || reader.name() == u"desc"))
                skipDepth = depth;
        }
        // This is taken after a start raises depth and before an end lowers it. So both tags of a
        // depth-2 element are copied, while the root's own tags are not. A title or desc sets
        // skipDepth before this test, so its start, its text and its end all fall out.
        const bool inside = depth >= 2 && skipDepth < 0;
        if (inside && token != QXmlStreamReader::StartDocument &&
            token != QXmlStreamReader::EndDocument && token != QXmlStreamReader::DTD)
            writer.writeCurrentToken(reader);
        if (token == QXmlStreamReader::EndElement) {
            if (depth == skipDepth)
                skipDepth = -1;
            --depth;
        }
    }
    if (reader.hasError()) {
        *error = u"The SVG generator wrote unreadable XML: "_s + reader.errorString();
        return false;
    }
    return true;
}

} // namespace

MapSvgDocument::MapSvgDocument(QSize size, QString title, QString description)
    : size_(size), title_(std::move(title)), description_(std::move(description)) {}

void MapSvgDocument::addPart(const QString& id, const QString& title, double y, double height,
                             const std::function<void(QPainter&)>& paint) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    // The part's height is rounded up to whole pixels, e.g. 12.3 becomes 13, so the drawing is not
    // cut short.
    const QSize size(size_.width(), int(std::ceil(height)));
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    {
        // The painter lives in its own scope because destroying it ends painting and finishes the
        // generator's output, which must be complete before buffer.data() is taken.
        QPainter painter(&generator);
        paint(painter);
    }
    parts_.append({id, title, y, buffer.data()});
}

bool MapSvgDocument::write(QIODevice& out, QString* error) const {
    QXmlStreamWriter writer(&out);
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    writer.writeStartElement(u"svg"_s);
    writer.writeDefaultNamespace(u"http://www.w3.org/2000/svg"_s);
    writer.writeAttribute(u"version"_s, u"1.1"_s);
    writer.writeAttribute(u"width"_s, QString::number(size_.width()));
    writer.writeAttribute(u"height"_s, QString::number(size_.height()));
    writer.writeAttribute(u"viewBox"_s, u"0 0 %1 %2"_s.arg(size_.width()).arg(size_.height()));
    writer.writeTextElement(u"title"_s, title_);
    writer.writeTextElement(u"desc"_s, description_);
    writer.writeEmptyElement(u"rect"_s);
    writer.writeAttribute(u"width"_s, u"100%"_s);
    writer.writeAttribute(u"height"_s, u"100%"_s);
    writer.writeAttribute(u"fill"_s, u"#ffffff"_s);
    for (const Part& part : parts_) {
        writer.writeStartElement(u"g"_s);
        writer.writeAttribute(u"id"_s, part.id);
        // Each part was drawn with its origin at its own top; the translate places it at y in the
        // document.
        writer.writeAttribute(u"transform"_s, u"translate(0 %1)"_s.arg(part.y));
        writer.writeTextElement(u"title"_s, part.title);
        if (!copyDrawing(part.svg, writer, error))
            return false;
        writer.writeEndElement();
    }
    writer.writeEndElement();
    writer.writeEndDocument();
    if (writer.hasError()) {
        *error = u"Cannot write the SVG document."_s;
        return false;
    }
    return true;
}

} // namespace corvane

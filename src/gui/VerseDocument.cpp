/*
 * Writes a verse into a QTextDocument through a cursor: the number, a non-breaking space, then the
 * text, with each VerseMark given a highlighted format, or a bold caret when its length is zero.
 * writeVariantLegend uses the same formats, so the legend matches the cells. spokenVerse names the
 * same marks for a screen reader, and layOutVerse sets the font, margin and wrap width before
 * writing. Marks are taken in the order of the list and clamped, so none makes the code read
 * outside the text.
 */
#include "gui/VerseDocument.h"

#include "gui/TextContrast.h"

#include <QColor>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

namespace corvane {

namespace {

using namespace Qt::Literals::StringLiterals;

// The colours of the HTML export's marks, with darker underlines for contrast.
const QColor OrthographicGround(0xdb, 0xe9, 0xf7);
const QColor OrthographicLine(0x1f, 0x4e, 0x85);
const QColor SubstantiveGround(0xfb, 0xd9, 0xb5);
const QColor SubstantiveLine(0xa0, 0x40, 0x10);
const QColor MarkedText(0x10, 0x10, 0x10);
const QColor NumberText(0x70, 0x70, 0x70);

// Orthographic marks get a dotted underline and substantive ones a single line, so the two kinds
// differ by more than their grounds.
QTextCharFormat markFormat(bool orthographic) {
    QTextCharFormat format;
    format.setBackground(orthographic ? OrthographicGround : SubstantiveGround);
    format.setForeground(MarkedText);
    format.setUnderlineStyle(orthographic ? QTextCharFormat::DotLine
                                          : QTextCharFormat::SingleUnderline);
    format.setUnderlineColor(orthographic ? OrthographicLine : SubstantiveLine);
    return format;
}

// The default colour serves the legend, which has no cell ground to adapt to.
QTextCharFormat lackFormat(const QColor& colour = SubstantiveLine) {
    QTextCharFormat format;
    format.setForeground(colour);
    format.setFontWeight(QFont::Bold);
    return format;
}

QTextCharFormat swatchFormat(const QColor& ground) {
    QTextCharFormat format;
    format.setBackground(ground);
    format.setForeground(MarkedText);
    return format;
}

} // namespace

void writeVerse(QTextCursor& cursor, const VerseCell& verse, const QColor& ground,
                const QColor& paletteText) {
    // The cursor's current format is the plain one, so the document's font carries into every run.
    const QTextCharFormat plain = cursor.charFormat();
    QTextCharFormat number = plain;
    // ReadableOn (TextContrast.h) chooses from the grey, the ground and the palette's text colour.
    number.setForeground(ReadableOn(NumberText, ground, paletteText));
    const QTextCharFormat lack = lackFormat(ReadableOn(SubstantiveLine, ground, paletteText));
    cursor.insertText(verse.number, number);
    cursor.insertText(u"\u00a0 "_s, plain);
    const QString& text = verse.text;
    qsizetype done = 0;
    for (const VerseMark& mark : verse.marks) {
        // Clamping the start to done makes a mark that begins inside the previous one start after
        // it instead; for example, with 10 characters, done at 6 and a mark at 4 of length 3,
        // start becomes 6 and end 7.
        const qsizetype start = std::clamp<qsizetype>(mark.start, done, text.size());
        // The end lies between start and the text's size, so a negative or too-long length gives
        // an empty or shortened slice.
        const qsizetype end = std::clamp<qsizetype>(mark.start + mark.length, start, text.size());
        cursor.insertText(text.sliced(done, start - done), plain);
        // A zero-length mark inserts the caret and consumes no text.
        if (mark.length == 0)
            cursor.insertText(u"\u2038"_s, lack);
        else
            cursor.insertText(text.sliced(start, end - start), markFormat(mark.orthographic));
        // done only moves forward, so the last slice takes whatever text remains.
        done = end;
    }
    cursor.insertText(text.sliced(done), plain);
}

void writeVariantLegend(QTextCursor& cursor, const QString& base) {
    const QTextCharFormat plain = cursor.charFormat();
    cursor.insertText(QObject::tr("Compared with %1: ").arg(base), plain);
    cursor.insertText(QObject::tr("orthographic"), markFormat(true));
    cursor.insertText(QObject::tr(" and "), plain);
    cursor.insertText(QObject::tr("substantive"), markFormat(false));
    cursor.insertText(QObject::tr(" differences; "), plain);
    cursor.insertText(u"\u2038"_s, lackFormat());
    cursor.insertText(QObject::tr(" words lacking; "), plain);
    // The swatches' words stay together on one line.
    const auto swatch = [](const QString& text) {
        // Spaces become non-breaking, and one pads each end, so the swatch's ground shows a little
        // beyond its words.
        return QString(u'\u00a0' + QString(text).replace(u' ', u'\u00a0') + u'\u00a0');
    };
    cursor.insertText(swatch(QObject::tr("base witness")), swatchFormat(baseColumnColour()));
    cursor.insertText(u"  "_s, plain);
    cursor.insertText(swatch(QObject::tr("no verse here")), swatchFormat(gapColour()));
}

QString spokenVerse(const QString& witness, const VerseCell& verse) {
    QString spoken = QObject::tr("%1, verse %2: %3").arg(witness, verse.number, verse.text);
    QStringList marks;
    for (const VerseMark& mark : verse.marks) {
        // Only the start is clamped here; mid accepts a length running past the end.
        const qsizetype start = std::clamp<qsizetype>(mark.start, 0, verse.text.size());
        const QString words = verse.text.mid(start, mark.length);
        // The first word from the mark's start, with leading spaces skipped, says where the base's
        // words are lacking.
        const QString next = verse.text.mid(start).section(u' ', 0, 0, QString::SectionSkipEmpty);
        if (mark.length == 0 && next.isEmpty())
            marks.append(QObject::tr("words of the base lacking at the end"));
        else if (mark.length == 0)
            marks.append(QObject::tr("words of the base lacking before \"%1\"").arg(next));
        else if (mark.orthographic)
            marks.append(QObject::tr("orthographic difference \"%1\"").arg(words));
        else
            marks.append(QObject::tr("substantive difference \"%1\"").arg(words));
    }
    if (!marks.isEmpty())
        spoken += u". "_s + marks.join(u"; "_s);
    return spoken;
}

QColor baseColumnColour() {
    return {0xff, 0xfb, 0xe6};
}

QColor gapColour() {
    return {0xf0, 0xf0, 0xf0};
}

void layOutVerse(QTextDocument& document, const VerseCell& verse, const QFont& font,
                 qreal width, const QColor& ground, const QColor& text) {
    document.setDefaultFont(font);
    document.setDocumentMargin(2);
    // A negative width turns wrapping off in QTextDocument.
    document.setTextWidth(width);
    QTextCursor cursor(&document);
    writeVerse(cursor, verse, ground, text);
}

} // namespace corvane

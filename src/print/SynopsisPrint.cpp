/*
 * Turns a Synopsis into landscape TextPages. SynopsisPages writes a heading, a legend line and a
 * table into a fresh PrintText document, then fills one cell per witness and aligned row through
 * writeVerse. writeVerse marks each variant of that witness and line with variantFormat, or with
 * the lackFormat caret where the span is empty. placeOf gives the same place text to the heading
 * and to the page header.
 */
#include "print/SynopsisPrint.h"

#include "print/TextTables.h"
#include "synopsis/Synopsis.h"
#include "synopsis/SynopsisHtml.h"

#include <QCoreApplication>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <algorithm>

namespace corvane {

namespace {

// Translated in the context "Print", shared with the other files of its kind.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(Print)
};

// Orthographic variants get a blue fill and a dotted underline; every other kind gets the orange
// fill and a solid underline, so the underline alone tells the kinds apart without colour.
QTextCharFormat variantFormat(VariantKind kind) {
    QTextCharFormat format;
    if (kind == VariantKind::Orthographic) {
        format.setBackground(QColor(0xdb, 0xe9, 0xf7));
        format.setUnderlineStyle(QTextCharFormat::DotLine);
        format.setUnderlineColor(QColor(0x3a, 0x6e, 0xa5));
    } else {
        format.setBackground(QColor(0xfb, 0xd9, 0xb5));
        format.setUnderlineStyle(QTextCharFormat::SingleUnderline);
        format.setUnderlineColor(QColor(0xc0, 0x56, 0x1b));
    }
    return format;
}

// Bold, in the same orange as the substantive underline, for the caret that stands where a witness
// lacks words.
QTextCharFormat lackFormat() {
    QTextCharFormat format;
    format.setForeground(QColor(0xc0, 0x56, 0x1b));
    format.setFontWeight(QFont::Bold);
    return format;
}

// The verse's text with its variants marked, after its number.
void writeVerse(QTextCursor cursor, const Synopsis& synopsis, qsizetype column, qsizetype line) {
    const SynopsisColumn& col = synopsis.columns.at(column);
    const SynopsisLine& verse = col.lines.at(line);
    cursor.insertText(verse.verse + u' ', PrintText::quietFormat());
    // Only variants on this line index and this column's witness are marked; sorting them by start
    // lets one forward pass write plain text and marks in order.
    QList<const Variant*> marks;
    for (const Variant& variant : synopsis.variants)
        if (variant.line == line && variant.witness == col.witness)
            marks.append(&variant);
    std::sort(marks.begin(), marks.end(),
              [](const Variant* a, const Variant* b) { return a->span.start < b->span.start; });
    const QString& text = verse.text;
    qsizetype done = 0;
    for (const Variant* mark : marks) {
        // Clamping start to done trims spans that overlap an earlier mark, and end stays within
        // the text: with text "abcdef" and marks (1,2) and (2,3), the pass writes "a", marked
        // "bc", then marked "def", the second start being pulled from 2 to 3.
        const qsizetype start = std::clamp(mark->span.start, done, text.size());
        const qsizetype end = std::clamp(start + mark->span.length, start, text.size());
        cursor.insertText(text.mid(done, start - done), QTextCharFormat());
        // An empty span means words are lacking here, so a caret is shown instead of text.
        if (end == start)
            cursor.insertText(QStringLiteral("\u2038"), lackFormat());
        else
            cursor.insertText(text.mid(start, end - start), variantFormat(mark->kind));
        done = end;
    }
    // The plain text after the last mark, or the whole verse when there are no marks.
    cursor.insertText(text.mid(done), QTextCharFormat());
}

QString placeOf(const Synopsis& synopsis) {
    QString place = Tr::tr("laisse %1").arg(synopsis.laisse);
    if (!synopsis.reference.isEmpty())
        place += u' ' + Tr::tr("(reference laisse %1)").arg(synopsis.reference);
    return place;
}

} // namespace

std::unique_ptr<PrintedPages> SynopsisPages(const Synopsis& synopsis) {
    std::unique_ptr<QTextDocument> document = PrintText::newDocument();
    QTextCursor cursor(document.get());
    PrintText::addHeading(cursor,
                          Tr::tr("Synopsis of %1 %2").arg(synopsis.witness, placeOf(synopsis)));
    QTextCharFormat small;
    small.setFontPointSize(9);
    cursor.insertText(Tr::tr("Compared with %1: ").arg(synopsis.base), small);
    QTextCharFormat orth = variantFormat(VariantKind::Orthographic);
    orth.setFontPointSize(9);
    cursor.insertText(Tr::tr("orthographic (dotted)"), orth);
    cursor.insertText(QStringLiteral(", "), small);
    QTextCharFormat subst = variantFormat(VariantKind::Substantive);
    subst.setFontPointSize(9);
    cursor.insertText(Tr::tr("substantive (underlined)"), subst);
    cursor.insertText(QStringLiteral(", "), small);
    cursor.insertText(QStringLiteral("\u2038"), lackFormat());
    cursor.insertText(u' ' + Tr::tr("words lacking."), small);
    cursor.insertBlock();

    QStringList headings;
    for (const SynopsisColumn& column : synopsis.columns)
        headings.append(ColumnHeading(column).join(QChar::LineSeparator));
    // At least one column keeps the division from being by zero; four witnesses give four widths
    // of 25 percent.
    const qsizetype columns = std::max<qsizetype>(1, synopsis.columns.size());
    QTextTable* table = PrintText::addTable(cursor, headings,
                                            QList<qreal>(columns, 100.0 / qreal(columns)),
                                            int(synopsis.rows.size()));
    const qsizetype baseAt = synopsis.columnOf(synopsis.base);
    for (int row = 0; row < synopsis.rows.size(); ++row) {
        const QList<qsizetype>& lines = synopsis.rows.at(row);
        for (int column = 0; column < lines.size() && column < synopsis.columns.size(); ++column) {
            // Row + 1 skips the header row that addTable made. A negative line index means the
            // witness has no verse in this row, so its cell is shaded grey and left empty; the
            // base witness's column is shaded pale yellow.
            QTextTableCell cell = table->cellAt(row + 1, column);
            if (lines.at(column) < 0 || column == baseAt) {
                QTextCharFormat shade = cell.format();
                shade.setBackground(lines.at(column) < 0 ? QColor(0xf4, 0xf4, 0xf4)
                                                         : QColor(0xff, 0xfb, 0xe6));
                cell.setFormat(shade);
            }
            if (lines.at(column) >= 0)
                writeVerse(cell.firstCursorPosition(), synopsis, column, lines.at(column));
        }
    }
    PrintHeader header{Tr::tr("Synopsis"), synopsis.witness, placeOf(synopsis), PrintDate()};
    return std::make_unique<TextPages>(std::move(header), std::move(document),
                                       QPageLayout::Landscape);
}

} // namespace corvane

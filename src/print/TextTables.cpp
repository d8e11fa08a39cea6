/*
 * Builds the pieces of the printed documents: a serif 10-point document, a bold heading with
 * smaller lines under it, and tables with one shaded, bold header row; setCell fills the rows
 * below that header, and quietFormat gives the grey type for numbers.
 */
#include "print/TextTables.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

namespace corvane::PrintText {

std::unique_ptr<QTextDocument> newDocument() {
    auto document = std::make_unique<QTextDocument>();
    // The family name together with the style hint lets Qt fall back to any serif font when no
    // font has that name.
    QFont font(QStringLiteral("serif"));
    font.setStyleHint(QFont::Serif);
    font.setPointSizeF(10);
    document->setDefaultFont(font);
    return document;
}

void addHeading(QTextCursor& cursor, const QString& heading, const QStringList& lines) {
    QTextCharFormat title;
    title.setFontWeight(QFont::Bold);
    title.setFontPointSize(13);
    cursor.insertText(heading, title);
    QTextCharFormat small;
    small.setFontPointSize(9);
    for (const QString& line : lines) {
        cursor.insertBlock();
        cursor.insertText(line, small);
    }
    // Ends with a new block, so whatever the caller writes next starts on its own line below the
    // heading.
    cursor.insertBlock();
}

QTextTable* addTable(QTextCursor& cursor, const QStringList& headers, const QList<qreal>& widths,
                     int rows) {
    QTextTableFormat format;
    format.setHeaderRowCount(1);
    format.setCellPadding(3);
    format.setCellSpacing(0);
    format.setBorder(0.5);
    format.setBorderBrush(QBrush(Qt::gray));
    format.setBorderCollapse(true);
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    QList<QTextLength> lengths;
    for (const qreal width : widths)
        lengths.append(QTextLength(QTextLength::PercentageLength, width));
    format.setColumnWidthConstraints(lengths);
    // One row more than asked for, because the first row is the header that setHeaderRowCount(1)
    // repeats on each page.
    QTextTable* table = cursor.insertTable(rows + 1, int(headers.size()), format);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    for (int column = 0; column < headers.size(); ++column) {
        QTextTableCell cell = table->cellAt(0, column);
        QTextCharFormat shade = cell.format();
        shade.setBackground(QColor(0xee, 0xee, 0xee));
        cell.setFormat(shade);
        cell.firstCursorPosition().insertText(headers.at(column), bold);
    }
    return table;
}

void setCell(QTextTable* table, int row, int column, const QString& text,
             const QTextCharFormat& format, Qt::Alignment alignment) {
    // The row is shifted by one past the header row, and the alignment is set on the cell's block
    // before the text goes in.
    QTextCursor cursor = table->cellAt(row + 1, column).firstCursorPosition();
    QTextBlockFormat block = cursor.blockFormat();
    block.setAlignment(alignment);
    cursor.setBlockFormat(block);
    cursor.insertText(text, format);
}

QTextCharFormat quietFormat() {
    QTextCharFormat format;
    format.setForeground(QColor(0x55, 0x55, 0x55));
    format.setFontPointSize(8);
    return format;
}

} // namespace corvane::PrintText

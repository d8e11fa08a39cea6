#pragma once

#include <QList>
#include <QStringList>
#include <QTextCharFormat>
#include <memory>

class QTextCursor;
class QTextDocument;
class QTextTable;

namespace corvane::PrintText {

// The pieces the printed documents are made of, so a laisse, a synopsis and a
// concordance look alike on paper.

// A new document in the printing font (a serif, 10 points).
[[nodiscard]] std::unique_ptr<QTextDocument> newDocument();

// A heading line and, under it, smaller lines of explanation.
void addHeading(QTextCursor& cursor, const QString& heading, const QStringList& lines = {});

// A table of rows × headers.size() cells below a header row that every page
// repeats; widths are the columns' shares of the page in percent.
[[nodiscard]] QTextTable* addTable(QTextCursor& cursor, const QStringList& headers,
                                   const QList<qreal>& widths, int rows);

// Writes the text in the cell (row counted from the first row under the header).
void setCell(QTextTable* table, int row, int column, const QString& text,
             const QTextCharFormat& format = {}, Qt::Alignment alignment = Qt::AlignLeft);

// The small grey format of verse numbers and places.
[[nodiscard]] QTextCharFormat quietFormat();

} // namespace corvane::PrintText

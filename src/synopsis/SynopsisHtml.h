#pragma once

#include <QString>
#include <QStringList>

namespace corvane {

struct Synopsis;
struct SynopsisColumn;
struct Variant;

// The pieces of the synopsis that the HTML page and the window show alike.

// A column's heading, one line each: the siglum, its laisses in own and
// reference numbering, its folios, or why it has no text here.
[[nodiscard]] QStringList ColumnHeading(const SynopsisColumn& column);

// The marks of a verse (a line of a column) in the order they stand in it.
[[nodiscard]] QList<const Variant*> VariantsOfLine(const Synopsis& synopsis, qsizetype column,
                                                   qsizetype line);

// A verse as HTML: its text escaped, the words that differ from the base
// marked <span class="orth"> or <span class="subst">, and a caret
// <span class="subst lack"> where the witness lacks words of the base.
[[nodiscard]] QString MarkedVerseHtml(const Synopsis& synopsis, qsizetype column, qsizetype line);

// The style of those marks, for the page and the window.
[[nodiscard]] QString VariantCss();

// The synopsis as one self-contained, printable HTML page (inline CSS): a
// table with one column per witness and one row per aligned verse.
[[nodiscard]] QString SynopsisToHtml(const Synopsis& synopsis);

} // namespace corvane

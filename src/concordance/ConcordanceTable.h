#pragma once

#include "concordance/Concordance.h"

#include <QIODevice>
#include <QList>
#include <QString>
#include <QStringList>

namespace corvane {

// A concordance as a table for spreadsheets and scripts, UTF-8, one
// occurrence per row after a row of column names: witness, folio, laisse,
// reference, reference_verse, verse, left, match, right (left and right are
// the context words joined by single spaces). CSV follows RFC 4180: a field
// with a comma, a quote, a line break or a leading or trailing space is
// quoted, quotes doubled, rows end with CR LF. TSV has no quoting: a tab or
// line break inside a field becomes a space, rows end with LF.
enum class KwicTableFormat { Csv, Tsv };

[[nodiscard]] QStringList KwicTableColumns();
[[nodiscard]] QStringList KwicTableFields(const KwicLine& line);
// One row of fields in the format, its line end included.
[[nodiscard]] QString KwicTableRow(const QStringList& fields, KwicTableFormat format);

// The whole table of the lines at the positions given.
[[nodiscard]] QString KwicTableText(const QList<KwicLine>& lines,
                                    const QList<qsizetype>& positions, KwicTableFormat format);

// Writes the table; false with *error set when the device refuses it.
[[nodiscard]] bool WriteKwicTable(QIODevice& out, const QList<KwicLine>& lines,
                                  const QList<qsizetype>& positions, KwicTableFormat format,
                                  QString* error);

} // namespace corvane

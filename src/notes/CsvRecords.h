#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace corvane {

// The records of a CSV file (RFC 4180) for the notes import, each field with
// the line and column it starts at so that a fault can be placed.
struct CsvField {
    QString text;
    qsizetype line = 1;
    qsizetype column = 1;
};
using CsvRecord = QList<CsvField>;

// The text of a UTF-8 file without its byte order mark; false with the first
// line that is not UTF-8.
[[nodiscard]] bool DecodeCsv(const QByteArray& bytes, QString* text, QString* error);

// Splits text into records: fields parted by commas, quoted ones with their
// quotes doubled, line ends CRLF or LF, blank lines passed over. A quote out
// of place or a quoted field without its end is refused with its place.
[[nodiscard]] bool SplitCsvRecords(const QString& text, QList<CsvRecord>* records,
                                   QString* error);

} // namespace corvane

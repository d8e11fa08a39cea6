#pragma once

#include <QDateTime>
#include <QSet>
#include <QString>

namespace corvane::notesimport {

// The checks every import format makes of the values it reads, so that a
// note from JSON, CSV or TEI is refused for the same faults with the same
// words. Each returns an empty text when the value is good, else what is
// wrong with it, for the reader to put after the place it names.

// "line 3, column 12": where a fault is, as every import names it.
[[nodiscard]] QString lineColumn(qint64 line, qint64 column);
// A UUID, given back without braces; an id may occur once per file.
[[nodiscard]] QString readId(const QString& text, QSet<QString>& seen, QString* id);
// ISO 8601 (docs/notes.md).
[[nodiscard]] QString readTime(const QString& text, QDateTime* time);
// Empty or 64 lowercase hex digits.
[[nodiscard]] QString checkHash(const QString& text);
// A whole number from 1, as written in text (CSV, TEI pointers).
[[nodiscard]] QString readNumber(QStringView text, qint64* number);
[[nodiscard]] QString checkTag(const QString& tag);
[[nodiscard]] QString checkListName(const QString& name);

} // namespace corvane::notesimport

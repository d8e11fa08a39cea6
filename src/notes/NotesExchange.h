#pragma once

#include "notes/NoteTypes.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace corvane {

// The scholar's layer as files to share (docs/notes.md): JSON, the format
// that comes back in by import, versioned; CSV for spreadsheets; TEI for
// editions. Notes keep their identity (UUID) in every format.

enum class NotesFormat { Json, Csv, Tei };
[[nodiscard]] std::optional<NotesFormat> NotesFormatNamed(QStringView name); // json, csv, tei

// The version of the JSON format written; import reads this one and earlier.
inline constexpr int NotesJsonVersion = 1;

[[nodiscard]] QByteArray NotesToJson(const NotesContent& content);
// One note as the JSON export writes it, on one line.
[[nodiscard]] QByteArray NoteToJsonLine(const Note& note);
[[nodiscard]] QByteArray NotesToCsv(const NotesContent& content);
[[nodiscard]] QByteArray NotesToTei(const NotesContent& content);
[[nodiscard]] QByteArray NotesToFormat(const NotesContent& content, NotesFormat format);

// Reads a JSON export. Nothing is taken from a file with a fault: the error
// names the place of the first one (line and column of a JSON syntax error,
// or the path of the value, as notes[3].place.first) and what is wrong.
[[nodiscard]] bool NotesFromJson(const QByteArray& json, NotesContent* content, QString* error);

// Reads a CSV or TEI export, as NotesFromJson a JSON one: nothing is taken
// from a file with a fault, and the error names its line and column (and the
// CSV column's name).
[[nodiscard]] bool NotesFromCsv(const QByteArray& csv, NotesContent* content, QString* error);
[[nodiscard]] bool NotesFromTei(const QByteArray& tei, NotesContent* content, QString* error);
[[nodiscard]] bool NotesFromFormat(const QByteArray& bytes, NotesFormat format,
                                   NotesContent* content, QString* error);
// The format of a file to import: by its first character where that tells
// ("{" JSON, "<" TEI), else by the file name's extension (.json; .xml or
// .tei; .csv), else CSV.
[[nodiscard]] NotesFormat NotesFormatOf(const QString& fileName, const QByteArray& bytes);
[[nodiscard]] QString NotesFormatTitle(NotesFormat format); // JSON, CSV, TEI
// Reads a file of any of the three formats; the error says which format the
// file was read as.
[[nodiscard]] bool ReadNotesFile(const QString& path, NotesContent* content, QString* error);

// Writes the file whole or not at all (QSaveFile).
[[nodiscard]] bool WriteNotesFile(const QString& path, const QByteArray& bytes, QString* error);

} // namespace corvane

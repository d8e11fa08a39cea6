#pragma once

#include <QString>

namespace corvane {

namespace sqlite {
class Database;
}

// The schema of the notes database and its history. PRAGMA user_version
// holds the version of a file; each step below takes a file of one version to
// the next, inside the caller's transaction, so a file of any earlier version
// is brought forward and keeps everything it held.
//
//   1  notes (tags as text, one per line) and bookmarks
//   2  reading lists and their entries, the full-text index of the notes,
//      each note's merge base
inline constexpr int NotesSchemaVersion = 2;

// Brings the database from version `from` to NotesSchemaVersion.
[[nodiscard]] bool MigrateNotesSchema(sqlite::Database& db, int from, QString* error);

} // namespace corvane

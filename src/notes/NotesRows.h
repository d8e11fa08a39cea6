#pragma once

#include "base/Sqlite.h"
#include "notes/NoteTypes.h"

namespace corvane::notesrows {

// How the notes floor's tables hold a place (four columns: kind, witness,
// first, last) and a note's tags (one per line), shared by its statements.

void bindPlace(sqlite::Statement& statement, int firstIndex, const NotePlace& place);
[[nodiscard]] NotePlace readPlace(const sqlite::Statement& statement, int firstColumn);

// Trimmed, without empty ones or repeats, in their first order; a tag is one line.
[[nodiscard]] QStringList cleanTags(const QStringList& tags);
[[nodiscard]] QString tagsText(const QStringList& tags);
[[nodiscard]] QStringList readTags(const QString& text);

} // namespace corvane::notesrows

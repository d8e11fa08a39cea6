/*
 * Converts between the note types and the column values the notes tables store. A place occupies
 * four consecutive columns or parameters, and tags are stored as one text with a line per tag.
 */
#include "notes/NotesRows.h"

namespace corvane::notesrows {

// Binds kind, witness, first and last to four consecutive parameters starting at firstIndex, the
// same order as the tables' columns.
void bindPlace(sqlite::Statement& statement, int firstIndex, const NotePlace& place) {
    statement.bind(firstIndex, place.kindName());
    statement.bind(firstIndex + 1, place.witness);
    statement.bind(firstIndex + 2, place.first);
    statement.bind(firstIndex + 3, place.last);
}

NotePlace readPlace(const sqlite::Statement& statement, int firstColumn) {
    NotePlace place;
    // An unknown kind text falls back to Verses instead of failing.
    place.kind = NotePlace::kindOf(statement.text(firstColumn)).value_or(NotePlace::Kind::Verses);
    place.witness = statement.text(firstColumn + 1);
    place.first = statement.integer(firstColumn + 2);
    place.last = statement.integer(firstColumn + 3);
    return place;
}

QStringList cleanTags(const QStringList& tags) {
    QStringList clean;
    for (const QString& tag : tags) {
        // simplified() also turns inner newlines into single spaces, so a stored tag never spans
        // lines. [" x ", "x", ""] gives ["x"].
        const QString one = tag.simplified();
        if (!one.isEmpty() && !clean.contains(one))
            clean.append(one);
    }
    return clean;
}

QString tagsText(const QStringList& tags) {
    return cleanTags(tags).join(u'\n');
}

QStringList readTags(const QString& text) {
    // Empty text gives no tags at all rather than one empty tag.
    return text.isEmpty() ? QStringList() : text.split(u'\n');
}

} // namespace corvane::notesrows

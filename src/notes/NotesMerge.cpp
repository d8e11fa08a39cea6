// Export and import of the notes database as a whole: content() and merge().
#include "notes/NotesDatabase.h"

#include "notes/NotesRows.h"

#include <QCoreApplication>

namespace corvane {

using namespace notesrows;

namespace {

// Translated in the context "Notes", shared with the other files of its kind.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(Notes)
};

// Tab-separated fields, so two places give different bytes whenever any of the four fields
// differs.
QByteArray placeBytes(const NotePlace& place) {
    return (place.kindName() + u'\t' + place.witness + u'\t' + QString::number(place.first) +
            u'\t' + QString::number(place.last))
        .toUtf8();
}

// These bytes feed ConflictCopyId, so importing the same diverging note twice derives the same
// copy id, finds the copy already stored and counts it unchanged instead of adding another. The id
// and created time are not part of them.
QByteArray contentBytes(const Note& note) {
    return placeBytes(note.place) + '\n' + note.textHash.toUtf8() + '\n' +
           NoteTimeText(note.changed).toUtf8() + '\n' + tagsText(note.tags).toUtf8() + '\n' +
           note.body.toUtf8();
}

QByteArray contentBytes(const Bookmark& bookmark) {
    return placeBytes(bookmark.place) + '\n' + bookmark.label.toUtf8();
}

// The name, the changed time and every entry in order all feed the copy id, so reordering entries
// gives a different copy.
QByteArray contentBytes(const ReadingList& list) {
    QByteArray bytes = list.name.toUtf8() + '\n' + NoteTimeText(list.changed).toUtf8();
    for (const ReadingListEntry& entry : list.entries)
        bytes += '\n' + placeBytes(entry.place) + '\t' + entry.comment.toUtf8();
    return bytes;
}

} // namespace

// A whole snapshot of the database in the shape the export writers take.
NotesContent NotesDatabase::content() {
    return {notes(), bookmarks(), lists()};
}

// What changed on which side is told by the times: a note's `changed` is its
// version, and `base` the version it last took over. A local note unchanged
// since then takes a newer imported one; an imported one no newer than that
// base changed nothing; otherwise both sides changed it and both are kept.
bool NotesDatabase::merge(const NotesContent& content, MergeReport* report, QString* error) {
    *report = {};
    // Every insert and delete below runs inside this transaction, and commit is reached only when
    // every item has been handled; each early return skips it.
    sqlite::Transaction transaction(db_);
    if (!transaction.isActive())
        return failed(error, Tr::tr("The import could not start"));
    const auto conflict = [&](const QString& id, const QString& copyId, const QString& what) {
        report->conflicts.append({id, copyId, what});
    };

    for (const Note& imported : content.notes) {
        // A bad place stops the whole import before this note is looked up; items handled before
        // it remain uncommitted.
        if (const QString problem = imported.place.problem(); !problem.isEmpty()) {
            *error = Tr::tr("The note %1 cannot be placed there: %2.").arg(imported.id, problem);
            return false;
        }
        const std::optional<Note> local = note(imported.id);
        Note taken = imported;
        // Tags are cleaned the way the database stores them, and base is set to the imported
        // changed time so the stored note counts as in step with this import.
        taken.tags = cleanTags(taken.tags);
        taken.base = taken.changed;
        bool ok = true;
        if (!local) {
            ok = insertNote(taken);
            ++report->added;
        } else if (local->sameContent(taken) || imported.changed <= local->base ||
                   (local->changed == local->base && imported.changed <= local->changed)) {
            ++report->unchanged;
        } else if (local->changed == local->base) {
            sqlite::Statement remove(db_, "DELETE FROM notes WHERE uuid = ?1");
            remove.bind(1, imported.id);
            ok = remove.run() && insertNote(taken);
            ++report->updated;
        } else {
            // Both sides changed it. With local changed 12:00, base 10:00 and an import from
            // 11:00, the imported note is kept beside the local one under an id derived from its
            // own id and content.
            taken.id = ConflictCopyId(imported.id, contentBytes(imported));
            if (note(taken.id)) {
                ++report->unchanged;
            } else {
                ok = insertNote(taken);
                conflict(imported.id, taken.id, Tr::tr("note %1").arg(imported.place.text()));
            }
        }
        if (!ok)
            return failed(error, Tr::tr("The note %1 could not be imported").arg(imported.id));
    }

    for (const Bookmark& imported : content.bookmarks) {
        if (const QString problem = imported.place.problem(); !problem.isEmpty()) {
            *error =
                Tr::tr("The bookmark %1 cannot be placed there: %2.").arg(imported.id, problem);
            return false;
        }
        const std::optional<Bookmark> local = bookmark(imported.id);
        bool ok = true;
        if (!local) {
            ok = insertBookmark(imported);
            ++report->added;
        } else if (*local == imported) {
            ++report->unchanged;
        } else {
            Bookmark copy = imported;
            copy.id = ConflictCopyId(imported.id, contentBytes(imported));
            if (bookmark(copy.id)) {
                ++report->unchanged;
            } else {
                ok = insertBookmark(copy);
                conflict(imported.id, copy.id, Tr::tr("bookmark %1").arg(imported.place.text()));
            }
        }
        if (!ok)
            return failed(error, Tr::tr("The bookmark %1 could not be imported").arg(imported.id));
    }

    for (const ReadingList& imported : content.lists) {
        // Every entry's place is checked before the list is looked up, so a list with one bad
        // entry stops the import.
        for (const ReadingListEntry& entry : imported.entries)
            if (const QString problem = entry.place.problem(); !problem.isEmpty()) {
                *error = Tr::tr("The reading list %1 cannot hold %2: %3.")
                             .arg(imported.id, entry.place.text(), problem);
                return false;
            }
        const std::optional<ReadingList> local = list(imported.id);
        bool ok = true;
        if (!local) {
            ok = insertList(imported);
            ++report->added;
        } else if (local->sameContent(imported)) {
            ++report->unchanged;
        } else {
            ReadingList copy = imported;
            copy.id = ConflictCopyId(imported.id, contentBytes(imported));
            if (list(copy.id)) {
                ++report->unchanged;
            } else {
                ok = insertList(copy);
                conflict(imported.id, copy.id, Tr::tr("reading list %1").arg(imported.name));
            }
        }
        if (!ok)
            return failed(error,
                          Tr::tr("The reading list %1 could not be imported").arg(imported.id));
    }
    // Nothing from this merge is committed until this point.
    if (!transaction.commit())
        return failed(error, Tr::tr("The import could not be saved"));
    return true;
}

} // namespace corvane

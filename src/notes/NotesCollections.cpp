// Bookmarks and reading lists of the notes database.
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

} // namespace

// bindPlace fills parameters 2 to 5 (kind, witness, first, last), so the label and the creation
// time come at 6 and 7.
bool NotesDatabase::insertBookmark(const Bookmark& bookmark) {
    sqlite::Statement insert(db_, "INSERT INTO bookmarks(uuid, kind, witness, first, last, "
                                  "label, created) VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7)");
    insert.bind(1, bookmark.id);
    bindPlace(insert, 2, bookmark.place);
    insert.bind(6, bookmark.label);
    insert.bind(7, NoteTimeText(bookmark.created));
    return insert.run();
}

bool NotesDatabase::addBookmark(Bookmark& bookmark, QString* error) {
    // The place is checked before anything is written. Only then are a missing id or creation time
    // filled in on the caller's bookmark, so the caller learns the stored values.
    if (const QString problem = bookmark.place.problem(); !problem.isEmpty()) {
        *error = Tr::tr("A bookmark cannot be placed there: %1.").arg(problem);
        return false;
    }
    if (bookmark.id.isEmpty())
        bookmark.id = NewNoteId();
    if (!bookmark.created.isValid())
        bookmark.created = NoteTimeNow();
    return insertBookmark(bookmark) || failed(error, Tr::tr("The bookmark could not be saved"));
}

bool NotesDatabase::removeBookmark(const QString& id, QString* error) {
    sqlite::Statement remove(db_, "DELETE FROM bookmarks WHERE uuid = ?1");
    remove.bind(1, id);
    if (!remove.run())
        return failed(error, Tr::tr("The bookmark could not be removed"));
    // Deleting an unknown id still runs without error but changes no row; that case is reported as
    // an error here.
    if (db_.changes() == 0) {
        *error = Tr::tr("There is no bookmark %1.").arg(id);
        return false;
    }
    return true;
}

QList<Bookmark> NotesDatabase::bookmarks() {
    // Creation times are stored as fixed-width UTC ISO text, so text order is time order; the row
    // id breaks ties between bookmarks made in the same millisecond.
    sqlite::Statement select(db_, "SELECT uuid, kind, witness, first, last, label, created "
                                  "FROM bookmarks ORDER BY created, id");
    QList<Bookmark> found;
    while (select.step()) {
        Bookmark bookmark;
        bookmark.id = select.text(0);
        bookmark.place = readPlace(select, 1);
        bookmark.label = select.text(5);
        bookmark.created = ReadNoteTime(select.text(6));
        found.append(std::move(bookmark));
    }
    return found;
}

std::optional<Bookmark> NotesDatabase::bookmark(const QString& id) {
    // Loads every bookmark and searches them in turn.
    for (Bookmark& bookmark : bookmarks())
        if (bookmark.id == id)
            return std::move(bookmark);
    return std::nullopt;
}

// The caller holds the transaction.
bool NotesDatabase::insertList(const ReadingList& list) {
    sqlite::Statement insert(db_, "INSERT INTO reading_lists(uuid, name, created, changed) "
                                  "VALUES(?1, ?2, ?3, ?4)");
    insert.bind(1, list.id);
    insert.bind(2, list.name);
    insert.bind(3, NoteTimeText(list.created));
    insert.bind(4, NoteTimeText(list.changed));
    if (!insert.run())
        return false;
    // The entries point at the list by its new row id, not its uuid, and keep their order through
    // position.
    const qint64 row = db_.lastInsertRowId();
    sqlite::Statement entry(db_, "INSERT INTO reading_list_entries(list, position, kind, "
                                 "witness, first, last, comment) "
                                 "VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7)");
    for (qsizetype i = 0; i < list.entries.size(); ++i) {
        // One statement serves every entry; reset lets it be bound and run again.
        entry.reset();
        entry.bind(1, row);
        entry.bind(2, qint64(i));
        bindPlace(entry, 3, list.entries.at(i).place);
        entry.bind(7, list.entries.at(i).comment);
        if (!entry.run())
            return false;
    }
    return true;
}

bool NotesDatabase::saveList(ReadingList& list, QString* error) {
    if (list.name.trimmed().isEmpty()) {
        *error = Tr::tr("A reading list needs a name.");
        return false;
    }
    // Every entry is checked before the list is touched; only then are the id and creation time
    // filled in on the caller's list.
    for (const ReadingListEntry& entry : std::as_const(list.entries))
        if (const QString problem = entry.place.problem(); !problem.isEmpty()) {
            *error = Tr::tr("A reading list cannot hold %1: %2.").arg(entry.place.text(), problem);
            return false;
        }
    if (list.id.isEmpty())
        list.id = NewNoteId();
    const QDateTime now = NoteTimeNow();
    if (!list.created.isValid())
        list.created = now;
    // changed moves forward at least one millisecond on every save, even when the clock has not
    // advanced: a list last changed at the current time is stamped one millisecond later.
    list.changed = std::max(now, list.changed.addMSecs(1));
    // Saving replaces the list: its old row is deleted and the list is inserted anew inside one
    // transaction, which is committed only when every step succeeded.
    sqlite::Transaction transaction(db_);
    sqlite::Statement remove(db_, "DELETE FROM reading_lists WHERE uuid = ?1");
    remove.bind(1, list.id);
    if (!transaction.isActive() || !remove.run() || !insertList(list) || !transaction.commit())
        return failed(error, Tr::tr("The reading list could not be saved"));
    return true;
}

bool NotesDatabase::removeList(const QString& id, QString* error) {
    sqlite::Statement remove(db_, "DELETE FROM reading_lists WHERE uuid = ?1");
    remove.bind(1, id);
    if (!remove.run())
        return failed(error, Tr::tr("The reading list could not be removed"));
    // As with bookmarks, an id that matches no row is an error.
    if (db_.changes() == 0) {
        *error = Tr::tr("There is no reading list %1.").arg(id);
        return false;
    }
    return true;
}

QList<ReadingList> NotesDatabase::lists() {
    QList<ReadingList> found;
    // rows holds each list's row id at the same index as the list in found, for the entries query
    // that follows.
    QList<qint64> rows;
    sqlite::Statement select(
        db_, "SELECT id, uuid, name, created, changed FROM reading_lists ORDER BY name, id");
    while (select.step()) {
        ReadingList list;
        rows.append(select.integer(0));
        list.id = select.text(1);
        list.name = select.text(2);
        list.created = ReadNoteTime(select.text(3));
        list.changed = ReadNoteTime(select.text(4));
        found.append(std::move(list));
    }
    sqlite::Statement entries(db_, "SELECT kind, witness, first, last, comment FROM "
                                   "reading_list_entries WHERE list = ?1 ORDER BY position");
    for (qsizetype i = 0; i < found.size(); ++i) {
        entries.reset();
        entries.bind(1, rows.at(i));
        // The entries of each list come in stored position order, the order insertList gave them.
        while (entries.step())
            found[i].entries.append({readPlace(entries, 0), entries.text(4)});
    }
    return found;
}

std::optional<ReadingList> NotesDatabase::list(const QString& id) {
    // Loads every list with its entries and searches them in turn.
    for (ReadingList& list : lists())
        if (list.id == id)
            return std::move(list);
    return std::nullopt;
}

} // namespace corvane

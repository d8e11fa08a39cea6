/*
 * Opens the notes SQLite file and stores, changes, removes and queries notes in it. open examines
 * the file before anything is written, switches it to WAL with foreign keys and full sync, and
 * brings an older schema forward in one transaction. The other methods work on the open db_ and
 * report failures through failed, which logs. All note queries share one column list, so readNotes
 * maps each of them to Note values by fixed indexes. The laisse queries bound verse notes by the
 * witness's widest span, which keeps the place lookup a range.
 */
#include "notes/NotesDatabase.h"

#include "base/QueryError.h"
#include "notes/NotesLog.h"
#include "notes/NotesRows.h"
#include "notes/NotesSchema.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>

namespace corvane {

using namespace Qt::Literals::StringLiterals;
using namespace notesrows;

namespace {

// Translated in the context "Notes", shared with the other files of its kind.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(Notes)
};

// Written into every notes database: a file another program made is told
// from one of ours and never has our tables added to it.
constexpr qint64 ApplicationId = 0x43764e74; // "CvNt"

// This order fixes the indexes readNotes reads: uuid at 0, the place from 1, text_hash at 5, up to
// base at 10. A change must be made in both places.
constexpr const char* NoteColumns =
    "uuid, kind, witness, first, last, text_hash, body, tags, created, changed, base";

// Every note query is built here, so all of them return these columns in this order.
QByteArray noteQuery(const char* rest) {
    return QByteArray("SELECT ") + NoteColumns + " FROM notes " + rest;
}

} // namespace

// The window's AppDataLocation, named here whatever program asks, so that
// corvane-cli and the window share one file.
QString NotesDatabase::defaultPath() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(u"Belmor_SoftWare/Corvane/notes.sqlite"_s);
}

bool NotesDatabase::enterWal() {
    sqlite::Statement wal(db_, "PRAGMA journal_mode = WAL");
    return wal.isValid() && wal.step() && wal.text(0) == u"wal"_s;
}

bool NotesDatabase::open(const QString& path, QString* error) {
    // Any earlier connection is closed first, so a failed open leaves the object closed rather
    // than still on the old file.
    db_.close();
    path_ = path;
    // Each refusal logs the message, closes db_ and returns false, so isOpen() is false after any
    // failed open.
    const auto refuse = [&](const QString& reason) {
        *error = Tr::tr("The notes database %1 cannot be used: %2. It is left as it is; the "
                        "reader works without notes.")
                     .arg(QDir::toNativeSeparators(path), reason);
        qCWarning(lcNotes).noquote() << *error;
        db_.close();
        return false;
    };
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        return refuse(Tr::tr("it is not a file"));
    // A missing file gets its folder made so SQLite can create the file there; an existing file is
    // used as it is.
    if (!info.exists() && !QDir().mkpath(info.absolutePath()))
        return refuse(Tr::tr("its folder cannot be made"));
    if (!db_.openFile(path, true))
        return refuse(db_.errorMessage().isEmpty() ? Tr::tr("it cannot be opened")
                                                   : db_.errorMessage());
    if (db_.isReadOnly())
        return refuse(Tr::tr("it cannot be written to"));
    // The first read tells a damaged file or another program's database
    // before anything is written.
    const qint64 version = db_.queryInteger("PRAGMA user_version");
    if (version < 0)
        return refuse(db_.errorMessage());
    const qint64 application = db_.queryInteger("PRAGMA application_id");
    const qint64 tables = db_.queryInteger("SELECT count(*) FROM sqlite_master");
    if (application < 0 || tables < 0)
        return refuse(db_.errorMessage());
    // A file is taken as ours when it carries our application id, or when it carries none and has
    // no tables yet, as a new file does. Example: id 0 with three tables is some other database
    // and is refused.
    if (application != ApplicationId && (application != 0 || tables > 0))
        return refuse(Tr::tr("it is not a Corvane notes database"));
    // Checked before WAL mode or any other write, so a newer file is left untouched.
    if (version > NotesSchemaVersion)
        return refuse(Tr::tr("it was written by a newer version of Corvane (schema %1; this "
                             "version reads up to %2)")
                          .arg(version)
                          .arg(NotesSchemaVersion));
    if (!enterWal())
        return refuse(db_.errorMessage().isEmpty() ? Tr::tr("it cannot be written to")
                                                   : db_.errorMessage());
    // synchronous FULL makes each commit durable before it returns. foreign_keys is a
    // per-connection setting, so it is set on every open.
    if (!db_.exec("PRAGMA foreign_keys = ON") || !db_.exec("PRAGMA synchronous = FULL"))
        return refuse(db_.errorMessage());
    if (version < NotesSchemaVersion) {
        sqlite::Transaction transaction(db_);
        // Another connection may have brought it forward meanwhile.
        const qint64 now = db_.queryInteger("PRAGMA user_version");
        if (!transaction.isActive() || now < 0)
            return refuse(db_.errorMessage());
        // The application id is stamped only here, inside the migration transaction, so a new file
        // gets it together with its tables. When now has already reached the current version,
        // nothing is written and the commit is empty.
        QString reason;
        if (now < NotesSchemaVersion &&
            (!db_.exec(QByteArray("PRAGMA application_id = " +
                                  QByteArray::number(ApplicationId))
                           .constData()) ||
             !MigrateNotesSchema(db_, static_cast<int>(now), &reason)))
            return refuse(reason.isEmpty() ? db_.errorMessage() : reason);
        if (!transaction.commit())
            return refuse(db_.errorMessage());
    }
    return true;
}

int NotesDatabase::schemaVersion() {
    // A failed read gives a negative number, as open relies on, and it is passed through cast to
    // int.
    return static_cast<int>(db_.queryInteger("PRAGMA user_version"));
}

// The message pairs what was being done with SQLite's error, or with "no notes database" when
// nothing is open. It is logged and false is returned, so callers can return the call directly.
bool NotesDatabase::failed(QString* error, const QString& what) {
    *error =
        Tr::tr("%1: %2").arg(what, db_.isOpen() ? db_.errorMessage() : Tr::tr("no notes database"));
    qCWarning(lcNotes).noquote() << *error;
    return false;
}

bool NotesDatabase::insertNote(const Note& note) {
    sqlite::Statement insert(
        db_, "INSERT INTO notes(uuid, kind, witness, first, last, text_hash, body, tags, "
             "created, changed, base) VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11)");
    insert.bind(1, note.id);
    bindPlace(insert, 2, note.place);
    insert.bind(6, note.textHash);
    insert.bind(7, note.body);
    insert.bind(8, tagsText(note.tags));
    insert.bind(9, NoteTimeText(note.created));
    insert.bind(10, NoteTimeText(note.changed));
    // base falls back to changed when the note has none.
    insert.bind(11, NoteTimeText(note.base.isValid() ? note.base : note.changed));
    return insert.run();
}

bool NotesDatabase::addNote(Note& note, QString* error) {
    // The place is checked before anything is filled in, so a refused note keeps its id and times
    // as given. Otherwise a missing id and missing times are written back into the caller's note,
    // changed defaults to created, and base is set to changed.
    if (const QString problem = note.place.problem(); !problem.isEmpty()) {
        *error = Tr::tr("A note cannot be placed there: %1.").arg(problem);
        return false;
    }
    if (note.id.isEmpty())
        note.id = NewNoteId();
    if (!note.created.isValid())
        note.created = NoteTimeNow();
    if (!note.changed.isValid())
        note.changed = note.created;
    note.base = note.changed;
    note.tags = cleanTags(note.tags);
    // failed() runs only when the insert fails, and it returns false.
    return insertNote(note) || failed(error, Tr::tr("The note could not be saved"));
}

bool NotesDatabase::updateNote(Note& note, QString* error) {
    if (const QString problem = note.place.problem(); !problem.isEmpty()) {
        *error = Tr::tr("A note cannot be placed there: %1.").arg(problem);
        return false;
    }
    // The new time is at least 1 ms after the old one even when the clock is behind. Example: old
    // 10:00:00.000 and now 09:59:59.999 give 10:00:00.001.
    note.changed = std::max(NoteTimeNow(), note.changed.addMSecs(1));
    note.tags = cleanTags(note.tags);
    sqlite::Statement update(db_, "UPDATE notes SET kind = ?2, witness = ?3, first = ?4, "
                                  "last = ?5, text_hash = ?6, body = ?7, tags = ?8, "
                                  "changed = ?9 WHERE uuid = ?1");
    update.bind(1, note.id);
    bindPlace(update, 2, note.place);
    update.bind(6, note.textHash);
    update.bind(7, note.body);
    update.bind(8, tagsText(note.tags));
    update.bind(9, NoteTimeText(note.changed));
    if (!update.run())
        return failed(error, Tr::tr("The note could not be saved"));
    // An UPDATE that matches no uuid still succeeds, so the changed-row count is what tells a
    // missing note.
    if (db_.changes() == 0) {
        *error = Tr::tr("There is no note %1.").arg(note.id);
        return false;
    }
    return true;
}

bool NotesDatabase::removeNote(const QString& id, QString* error) {
    sqlite::Statement remove(db_, "DELETE FROM notes WHERE uuid = ?1");
    remove.bind(1, id);
    if (!remove.run())
        return failed(error, Tr::tr("The note could not be removed"));
    // As in updateNote, zero changed rows means no note had this id.
    if (db_.changes() == 0) {
        *error = Tr::tr("There is no note %1.").arg(id);
        return false;
    }
    return true;
}

QList<Note> NotesDatabase::readNotes(sqlite::Statement& statement, bool logFailure) {
    QList<Note> found;
    // step() is false both at the end and on an error; failed() afterwards tells the two apart.
    // Notes read before an error are still returned.
    while (statement.step()) {
        Note note;
        note.id = statement.text(0);
        note.place = readPlace(statement, 1);
        note.textHash = statement.text(5);
        note.body = statement.text(6);
        note.tags = readTags(statement.text(7));
        note.created = ReadNoteTime(statement.text(8));
        note.changed = ReadNoteTime(statement.text(9));
        note.base = ReadNoteTime(statement.text(10));
        found.append(std::move(note));
    }
    // A search's query FTS5 cannot read is the user's to mend, not a fault.
    if (statement.failed() && logFailure)
        qCWarning(lcNotes).noquote() << Tr::tr("Reading the notes failed:") << db_.errorMessage();
    return found;
}

std::optional<Note> NotesDatabase::note(const QString& id) {
    sqlite::Statement select(db_, noteQuery("WHERE uuid = ?1").constData());
    select.bind(1, id);
    QList<Note> found = readNotes(select);
    if (found.isEmpty())
        return std::nullopt;
    return found.takeFirst();
}

QList<Note> NotesDatabase::notes(const QString& witness) {
    // An empty witness matches every note, reference notes included; otherwise only that witness's
    // verse and laisse notes match. The boolean sort keys put false before true, so reference
    // notes come last and, within a witness, verse notes come before laisse notes.
    sqlite::Statement select(
        db_, noteQuery("WHERE ?1 = '' OR (witness = ?1 AND kind <> 'reference') "
                       "ORDER BY kind = 'reference', witness, kind = 'laisse', first, last, created, uuid")
                 .constData());
    select.bind(1, witness);
    return readNotes(select);
}

// The greatest last - first among the witness's verse notes. It bounds how far before first an
// overlapping note can start.
qint64 NotesDatabase::widestSpan(const QString& witness) {
    sqlite::Statement select(
        db_, "SELECT max(last - first) FROM notes WHERE witness = ?1 AND kind = 'verses'");
    select.bind(1, witness);
    return select.step() ? select.integer(0) : 0;
}

// A note on verses overlaps first..last when it starts at most its own width
// before first: the search stays a range of the place index however many
// notes the witness has.
QList<Note> NotesDatabase::notesOfLaisse(const QString& witness, qint64 laisse, qint64 reference,
                                         qint64 first, qint64 last) {
    // Example: widest span 5 and verses 100..120 match verse notes whose first lies in 95..120 and
    // whose last is at least 100, so 97..101 matches and 90..94 does not. Reference notes are
    // matched under an empty witness whatever witness is asked, and the rows come reference first,
    // then laisse, then verses.
    sqlite::Statement select(
        db_, noteQuery("WHERE (witness = ?1 AND kind = 'verses' AND first BETWEEN ?4 - ?6 AND ?5 "
                       "AND last >= ?4) OR (witness = ?1 AND kind = 'laisse' AND first = ?2) "
                       "OR (witness = '' AND kind = 'reference' AND first = ?3) "
                       "ORDER BY CASE kind WHEN 'reference' THEN 0 WHEN 'laisse' THEN 1 ELSE 2 END, "
                       "first, last, created, uuid")
                 .constData());
    select.bind(1, witness);
    select.bind(2, laisse);
    select.bind(3, reference);
    select.bind(4, first);
    select.bind(5, last);
    select.bind(6, widestSpan(witness));
    return readNotes(select);
}

LaisseMarkers NotesDatabase::markersOfLaisse(const QString& witness, qint64 laisse,
                                             qint64 reference, qint64 first, qint64 last) {
    LaisseMarkers markers;
    sqlite::Statement verses(db_, "SELECT first, last FROM notes WHERE witness = ?1 AND "
                                  "kind = 'verses' AND first BETWEEN ?2 - ?4 AND ?3 AND "
                                  "last >= ?2");
    verses.bind(1, witness);
    verses.bind(2, first);
    verses.bind(3, last);
    verses.bind(4, widestSpan(witness));
    // Each matching note is clipped to first..last and every verse in it listed. Notes 97..101 and
    // 101..103 on verses 100..120 give 100, 101, 101, 102, 103, which sort and unique reduce to
    // 100, 101, 102, 103.
    while (verses.step())
        for (qint64 v = std::max(first, verses.integer(0)); v <= std::min(last, verses.integer(1));
             ++v)
            markers.verses.append(v);
    std::sort(markers.verses.begin(), markers.verses.end());
    markers.verses.erase(std::unique(markers.verses.begin(), markers.verses.end()),
                         markers.verses.end());
    // EXISTS gives 0 or 1; a failed step leaves laisseNoted false.
    sqlite::Statement whole(db_, "SELECT EXISTS(SELECT 1 FROM notes WHERE (witness = ?1 AND "
                                 "kind = 'laisse' AND first = ?2) OR (witness = '' AND "
                                 "kind = 'reference' AND first = ?3))");
    whole.bind(1, witness);
    whole.bind(2, laisse);
    whole.bind(3, reference);
    markers.laisseNoted = whole.step() && whole.integer(0) != 0;
    return markers;
}

bool NotesDatabase::search(const QString& query, int limit, QList<Note>* found, QString* error) {
    found->clear();
    sqlite::Statement select(
        db_, "WITH hits AS (SELECT rowid FROM notes_fts WHERE notes_fts MATCH ?1 "
             "ORDER BY rowid DESC LIMIT ?2) "
             "SELECT n.uuid, n.kind, n.witness, n.first, n.last, n.text_hash, n.body, n.tags, "
             "n.created, n.changed, n.base FROM hits JOIN notes n ON n.id = hits.rowid "
             "ORDER BY hits.rowid DESC");
    // Failing to prepare is a database fault and goes through failed(). The query text is bound as
    // a parameter, so FTS5 syntax it rejects shows up only while stepping.
    if (!select.isValid())
        return failed(error, Tr::tr("The notes cannot be searched"));
    select.bind(1, query);
    // SQLite reads a negative LIMIT as no limit, so a limit of 0 or less returns every match.
    select.bind(2, limit > 0 ? qint64(limit) : qint64(-1));
    *found = readNotes(select, false);
    if (select.failed()) {
        *error = QueryErrorMessage(db_.errorMessage());
        found->clear();
        return false;
    }
    return true;
}

} // namespace corvane

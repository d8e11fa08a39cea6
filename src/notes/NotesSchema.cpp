/*
 * Brings a notes database up to NotesSchemaVersion by running SQL steps in order. Step k turns
 * version k into k + 1, and the array is sized by NotesSchemaVersion, so a new version needs a new
 * step. The second step adds base to notes, filled with each row's changed time so existing notes
 * count as in step with themselves, adds the reading list tables, and builds a full-text index of
 * body and tags that triggers keep in step with inserts, deletes and updates. MigrateNotesSchema
 * records the reached version only after every step has succeeded.
 */
#include "notes/NotesSchema.h"

#include "base/Sqlite.h"

#include <QCoreApplication>

namespace corvane {

namespace {

// Never edit a step once released: files of every version are out there.
constexpr const char* Steps[NotesSchemaVersion] = {
    // 0 -> 1
    R"(
CREATE TABLE notes(
    id INTEGER PRIMARY KEY,
    uuid TEXT NOT NULL UNIQUE,
    kind TEXT NOT NULL CHECK(kind IN ('verses', 'laisse', 'reference')),
    witness TEXT NOT NULL,
    first INTEGER NOT NULL,
    last INTEGER NOT NULL,
    text_hash TEXT NOT NULL,
    body TEXT NOT NULL,
    tags TEXT NOT NULL,
    created TEXT NOT NULL,
    changed TEXT NOT NULL);
CREATE INDEX notes_place ON notes(witness, kind, first);
CREATE TABLE bookmarks(
    id INTEGER PRIMARY KEY,
    uuid TEXT NOT NULL UNIQUE,
    kind TEXT NOT NULL CHECK(kind IN ('verses', 'laisse', 'reference')),
    witness TEXT NOT NULL,
    first INTEGER NOT NULL,
    last INTEGER NOT NULL,
    label TEXT NOT NULL,
    created TEXT NOT NULL);
)",
    // 1 -> 2
    R"(
ALTER TABLE notes ADD COLUMN base TEXT NOT NULL DEFAULT '';
UPDATE notes SET base = changed;
-- The widest range of a witness's notes is read from this index, so the
-- notes of a laisse are found by a bounded range of first verses.
CREATE INDEX notes_span ON notes(witness, kind, last - first);
CREATE TABLE reading_lists(
    id INTEGER PRIMARY KEY,
    uuid TEXT NOT NULL UNIQUE,
    name TEXT NOT NULL,
    created TEXT NOT NULL,
    changed TEXT NOT NULL);
CREATE TABLE reading_list_entries(
    list INTEGER NOT NULL REFERENCES reading_lists(id) ON DELETE CASCADE,
    position INTEGER NOT NULL,
    kind TEXT NOT NULL CHECK(kind IN ('verses', 'laisse', 'reference')),
    witness TEXT NOT NULL,
    first INTEGER NOT NULL,
    last INTEGER NOT NULL,
    comment TEXT NOT NULL,
    PRIMARY KEY(list, position)) WITHOUT ROWID;
CREATE VIRTUAL TABLE notes_fts USING fts5(body, tags, content='notes', content_rowid='id',
                                          tokenize='unicode61 remove_diacritics 2',
                                          prefix='2 3');
CREATE TRIGGER notes_fts_insert AFTER INSERT ON notes BEGIN
    INSERT INTO notes_fts(rowid, body, tags) VALUES(new.id, new.body, new.tags);
END;
CREATE TRIGGER notes_fts_delete AFTER DELETE ON notes BEGIN
    INSERT INTO notes_fts(notes_fts, rowid, body, tags) VALUES('delete', old.id, old.body, old.tags);
END;
CREATE TRIGGER notes_fts_update AFTER UPDATE OF body, tags ON notes BEGIN
    INSERT INTO notes_fts(notes_fts, rowid, body, tags) VALUES('delete', old.id, old.body, old.tags);
    INSERT INTO notes_fts(rowid, body, tags) VALUES(new.id, new.body, new.tags);
END;
INSERT INTO notes_fts(notes_fts) VALUES('rebuild');
)",
};

} // namespace

bool MigrateNotesSchema(sqlite::Database& db, int from, QString* error) {
    for (int version = from; version < NotesSchemaVersion; ++version) {
        // A failing step stops the loop and names both versions it was between; user_version is
        // then left unwritten.
        if (!db.exec(Steps[version])) {
            *error = QCoreApplication::translate("Notes",
                                                 "The notes could not be brought from version "
                                                 "%1 to %2: %3")
                         .arg(version)
                         .arg(version + 1)
                         .arg(db.errorMessage());
            return false;
        }
    }
    // Written only once every step has succeeded, so the stored version never runs ahead of the
    // steps applied in this call.
    const QByteArray pragma = "PRAGMA user_version = " + QByteArray::number(NotesSchemaVersion);
    if (!db.exec(pragma.constData())) {
        *error = db.errorMessage();
        return false;
    }
    return true;
}

} // namespace corvane

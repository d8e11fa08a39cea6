#pragma once

#include "base/Sqlite.h"
#include "notes/NoteTypes.h"

#include <QList>
#include <QString>
#include <optional>

namespace corvane {

// What an import did: how many notes, bookmarks and lists it added or took
// over, and each one that had changed on both sides (kept twice: the local
// version as it was, the imported one as a copy under ConflictCopyId).
struct MergeReport {
    int added = 0;
    int updated = 0;
    int unchanged = 0;
    struct Conflict {
        QString id;     // the identity both sides share
        QString copyId; // where the imported version now is
        QString what;   // "note P 236", "bookmark ...", "reading list ..."
    };
    QList<Conflict> conflicts;
};

// The notes of a laisse as the text list needs them: the verses under a
// note, and whether the laisse itself (own or reference numbering) has one.
struct LaisseMarkers {
    QList<qint64> verses; // ascending, each once
    bool laisseNoted = false;
};

// The scholar's own layer kept in one SQLite file per user: notes, bookmarks
// and reading lists. The file is opened in WAL mode with foreign keys on; a
// file of an earlier schema is brought forward (NotesSchema.h); a file that
// cannot be read, is not a notes database or was written by a newer version
// is refused with a message and never written to. Several connections (two
// windows, the window and corvane-cli) may use one file at once: SQLite's
// locks keep it whole, each read sees what the others committed, and a writer
// waits a few seconds for another's lock before it gives up.
//
// Every change is one transaction: it is all there after a crash or none of it.
class NotesDatabase {
public:
    // notes.sqlite in the window's AppDataLocation: the user's own database,
    // never beside the program or in the data set.
    [[nodiscard]] static QString defaultPath();

    [[nodiscard]] bool open(const QString& path, QString* error);
    [[nodiscard]] bool isOpen() const { return db_.isOpen(); }
    [[nodiscard]] QString path() const { return path_; }
    [[nodiscard]] int schemaVersion();

    // Notes. addNote gives a note without id, created or changed times these.
    [[nodiscard]] bool addNote(Note& note, QString* error);
    // Stores the note's new place, hash, body and tags; its changed time is now.
    [[nodiscard]] bool updateNote(Note& note, QString* error);
    [[nodiscard]] bool removeNote(const QString& id, QString* error);
    [[nodiscard]] std::optional<Note> note(const QString& id);
    // Every note (of one witness when given: its own notes, not those of the
    // reference numbering), by witness, place and creation.
    [[nodiscard]] QList<Note> notes(const QString& witness = {});
    // The notes of a laisse of a witness: on its verses first..last, on the
    // laisse itself, or on its reference laisse (0: none).
    [[nodiscard]] QList<Note> notesOfLaisse(const QString& witness, qint64 laisse,
                                            qint64 reference, qint64 first, qint64 last);
    [[nodiscard]] LaisseMarkers markersOfLaisse(const QString& witness, qint64 laisse,
                                                qint64 reference, qint64 first, qint64 last);
    // Full-text search of the notes' bodies and tags (FTS5 query syntax), the
    // latest made first, at most limit notes (0: all). Not by relevance: a
    // common word's thousands of hits would all be scored before the first
    // could be shown. A query FTS5 cannot read gives an
    // error for the user and false.
    [[nodiscard]] bool search(const QString& query, int limit, QList<Note>* found,
                              QString* error);

    // Bookmarks, in the order they were made.
    [[nodiscard]] bool addBookmark(Bookmark& bookmark, QString* error);
    [[nodiscard]] bool removeBookmark(const QString& id, QString* error);
    [[nodiscard]] QList<Bookmark> bookmarks();

    // Reading lists, by name. saveList stores a new list or replaces the
    // places and name of one already there; its changed time is now.
    [[nodiscard]] bool saveList(ReadingList& list, QString* error);
    [[nodiscard]] bool removeList(const QString& id, QString* error);
    [[nodiscard]] QList<ReadingList> lists();

    // Everything at once, for an export.
    [[nodiscard]] NotesContent content();
    // Merges content in by identity, in one transaction: all of it or, on an
    // error, nothing.
    [[nodiscard]] bool merge(const NotesContent& content, MergeReport* report, QString* error);

private:
    friend class NotesMerge;
    [[nodiscard]] bool enterWal();
    [[nodiscard]] bool failed(QString* error, const QString& what);
    [[nodiscard]] bool insertNote(const Note& note);
    [[nodiscard]] bool insertBookmark(const Bookmark& bookmark);
    [[nodiscard]] bool insertList(const ReadingList& list);
    [[nodiscard]] std::optional<ReadingList> list(const QString& id);
    [[nodiscard]] std::optional<Bookmark> bookmark(const QString& id);
    [[nodiscard]] QList<Note> readNotes(sqlite::Statement& statement, bool logFailure = true);
    [[nodiscard]] qint64 widestSpan(const QString& witness);

    sqlite::Database db_;
    QString path_;
};

} // namespace corvane

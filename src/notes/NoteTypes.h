#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace corvane {

// A place of the poem that the scholar's notes, bookmarks and reading lists
// point at: verses first..last of one witness (own numbering; first == last
// for one verse), a laisse of one witness (own numbering, first == last), or
// a laisse of the reference numbering, which stands for the same place in
// every witness (no witness).
struct NotePlace {
    enum class Kind { Verses, Laisse, Reference };
    Kind kind = Kind::Verses;
    QString witness;
    qint64 first = 0;
    qint64 last = 0;

    [[nodiscard]] static NotePlace verses(const QString& witness, qint64 first, qint64 last);
    [[nodiscard]] static NotePlace laisse(const QString& witness, qint64 laisse);
    [[nodiscard]] static NotePlace reference(qint64 laisse);

    // Empty when the place can be stored, else why not.
    [[nodiscard]] QString problem() const;
    // "P 236", "P 236-240", "P laisse 12", "laisse 12 (reference)".
    [[nodiscard]] QString text() const;
    // The kind's name in stored and exported files: verses, laisse, reference.
    [[nodiscard]] QString kindName() const;
    [[nodiscard]] static std::optional<Kind> kindOf(QStringView name);

    friend bool operator==(const NotePlace&, const NotePlace&) = default;
};

// The widest range of verses one note may cover.
inline constexpr qint64 MaxVerseSpan = 10000;

// One note of the scholar. Its identity is its UUID, kept across exports and
// imports. textHash is the hash of the verse text it was written on (see
// VerseText.h), never the text; empty where no text was at hand.
struct Note {
    QString id;
    NotePlace place;
    QString textHash;
    QString body; // Markdown
    QStringList tags;
    QDateTime created;
    QDateTime changed;
    // The `changed` of the version last taken over from elsewhere (or of its
    // creation): tells an import which side changed a note since.
    QDateTime base;

    // Same content: everything but the merge bookkeeping.
    [[nodiscard]] bool sameContent(const Note& other) const;
};

struct Bookmark {
    QString id;
    NotePlace place;
    QString label;
    QDateTime created;

    friend bool operator==(const Bookmark&, const Bookmark&) = default;
};

struct ReadingListEntry {
    NotePlace place;
    QString comment;

    friend bool operator==(const ReadingListEntry&, const ReadingListEntry&) = default;
};

// An ordered, named list of places with a comment each: an article's evidence.
struct ReadingList {
    QString id;
    QString name;
    QList<ReadingListEntry> entries;
    QDateTime created;
    QDateTime changed;

    [[nodiscard]] bool sameContent(const ReadingList& other) const;
};

// Everything of the scholar's layer at once, as exported and imported.
struct NotesContent {
    QList<Note> notes;
    QList<Bookmark> bookmarks;
    QList<ReadingList> lists;
};

// A new identity, as the stored and exported files write it (no braces).
[[nodiscard]] QString NewNoteId();
// The identity of the copy an import keeps when a note, bookmark or list of
// the same identity changed on both sides: the same for the same two
// versions, so importing the file again adds no second copy.
[[nodiscard]] QString ConflictCopyId(const QString& id, const QByteArray& importedContent);
// Times are kept to the millisecond in UTC.
[[nodiscard]] QDateTime NoteTimeNow();
[[nodiscard]] QString NoteTimeText(const QDateTime& time);
[[nodiscard]] QDateTime ReadNoteTime(const QString& text); // invalid when unreadable

} // namespace corvane

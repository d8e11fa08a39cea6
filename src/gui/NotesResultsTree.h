#pragma once

#include "notes/NoteTypes.h"

#include <QTreeWidget>

namespace corvane {

// The search panel's list in the notes scope: one row per note found, with
// its place, its tags and its text on one line, cut around the first word
// the query matched and the matched words marked. Activating a row (double
// click, Return) emits placeActivated with the note's place.
class NotesResultsTree : public QTreeWidget {
    Q_OBJECT

public:
    enum Column { Place, Tags, Text, ColumnCount };

    explicit NotesResultsTree(QWidget* parent = nullptr);

    // query: what found them, for the marks.
    void showNotes(const QList<Note>& notes, const QString& query);
    [[nodiscard]] const QList<Note>& notes() const { return notes_; }

Q_SIGNALS:
    void placeActivated(const corvane::NotePlace& place);

private:
    QList<Note> notes_;
};

} // namespace corvane

#pragma once

#include "notes/NoteTypes.h"

#include <QDockWidget>
#include <memory>

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTextBrowser;

namespace corvane {

class NotesDatabase;
struct LoadedData;

// The Notes panel: the scholar's notes on the laisse shown (on its verses, on
// the laisse, on its place in the reference numbering), each with its place
// and, when the verses read differently now, the warning that it was written
// on an earlier text. The selected note is shown rendered from its Markdown
// and edited in place (text and tags). A query in its field lists the notes
// that match instead, from every place; a double click opens a note's place.
//
// Without a notes database (it could not be opened) the panel says why and
// offers nothing to edit; the reader works as before.
class NotesDock : public QDockWidget {
    Q_OBJECT

public:
    // db may be null; unavailable then says why.
    NotesDock(std::shared_ptr<const LoadedData> data, NotesDatabase* db,
              const QString& unavailable, QWidget* parent = nullptr);

    // The laisse the text list shows: witness, its own laisse number and its
    // first and last verses (empty witness: nothing shown).
    void showLaisse(const QString& witness, qint64 laisse, qint64 first, qint64 last);
    void refresh();

    // Adds a note at the place, selects it and puts the keyboard in its text.
    bool addNote(const NotePlace& place, const QString& body = {});
    // Stores the editor's text and tags into the selected note.
    bool saveSelected();
    bool removeSelected();
    // Opens the selected note's place (openPlaceRequested).
    void openSelected();

    [[nodiscard]] QListWidget* list() const { return list_; }
    [[nodiscard]] QLineEdit* searchField() const { return search_; }
    [[nodiscard]] QPlainTextEdit* editor() const { return editor_; }
    [[nodiscard]] QLineEdit* tagsField() const { return tags_; }
    [[nodiscard]] QTextBrowser* preview() const { return preview_; }
    [[nodiscard]] QLabel* message() const { return message_; }
    [[nodiscard]] QLabel* earlierText() const { return earlier_; }
    [[nodiscard]] const QList<Note>& notes() const { return notes_; }

Q_SIGNALS:
    // A place to open: the witness, its laisse and a verse to mark (0: none),
    // in the witness's own numbering.
    void openPlaceRequested(const QString& witness, int laisse, int verse);
    // A note was added, changed or removed here.
    void notesChanged();

private:
    void fill(const QList<Note>& notes);
    void showSelected();
    void setMessage(const QString& text);
    [[nodiscard]] const Note* selected() const;

    std::shared_ptr<const LoadedData> data_;
    NotesDatabase* db_;
    QString witness_;
    qint64 laisse_ = 0;
    qint64 first_ = 0;
    qint64 last_ = 0;
    QList<Note> notes_;

    QLabel* place_;
    QLineEdit* search_;
    QListWidget* list_;
    QLabel* earlier_;
    QTextBrowser* preview_;
    QPlainTextEdit* editor_;
    QLineEdit* tags_;
    QPushButton* save_;
    QPushButton* remove_;
    QLabel* message_;
};

} // namespace corvane

/*
 * Lists notes from a NotesDatabase, those of the laisse given to showLaisse, or those matching the
 * search field when it has text. notes_ runs parallel to the list's rows, so selected() turns the
 * current row into a Note, and showSelected fills the preview, editor and tags from it. Adding,
 * saving and deleting write to the database, then refresh reloads the list and notesChanged is
 * emitted. With no database the controls are disabled, refresh does nothing and the unavailable
 * text is shown.
 */
#include "gui/NotesDock.h"

#include "base/NumberText.h"
#include "gui/NotesPlaces.h"
#include "gui/TextContrast.h"
#include "notes/NotesDatabase.h"
#include "notes/VerseText.h"
#include "startup/LoadedData.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace corvane {

namespace {

// A note written on an earlier text of its verse.
const QColor EarlierColour(0xb3, 0x59, 0x00);

QString firstLine(const QString& body) {
    // Lines over 80 characters are cut to 79 plus an ellipsis, so the list shows at most 80.
    const QString line = body.section(u'\n', 0, 0).trimmed();
    return line.size() > 80 ? line.left(79) + QChar(0x2026) : line;
}

qint64 referenceOf(const LoadedData* data, const QString& witness, qint64 laisse) {
    // Looked up by the laisse as text in the witness's EMLdic; 0 with no data, an unknown witness
    // or no entry.
    const ManuscriptObj* manuscript = data ? data->manuscript(witness) : nullptr;
    if (!manuscript)
        return 0;
    const auto found = manuscript->EMLdic.constFind(NumberText(laisse));
    return found == manuscript->EMLdic.constEnd() ? 0 : ReadNumber(*found);
}

} // namespace

NotesDock::NotesDock(std::shared_ptr<const LoadedData> data, NotesDatabase* db,
                     const QString& unavailable, QWidget* parent)
    : QDockWidget(tr("Notes"), parent), data_(std::move(data)), db_(db) {
    setObjectName(QStringLiteral("NotesDock"));
    auto* body = new QWidget(this);
    auto* layout = new QVBoxLayout(body);
    place_ = new QLabel(body);
    place_->setObjectName(QStringLiteral("NotesPlace"));
    search_ = new QLineEdit(body);
    search_->setObjectName(QStringLiteral("NotesSearch"));
    search_->setPlaceholderText(tr("Search the notes and their tags"));
    search_->setClearButtonEnabled(true);
    search_->setAccessibleName(tr("Search the notes"));
    list_ = new QListWidget(body);
    list_->setAccessibleName(tr("Notes"));
    list_->setObjectName(QStringLiteral("NotesList"));
    earlier_ = new QLabel(body);
    earlier_->setObjectName(QStringLiteral("NotesEarlierText"));
    // The warning colour is adjusted against the window's background and text.
    earlier_->setStyleSheet(QStringLiteral("color: %1; font-style: italic")
                                .arg(ReadableOn(EarlierColour, palette().color(QPalette::Window),
                                                palette().color(QPalette::WindowText))
                                         .name()));
    earlier_->hide();
    preview_ = new QTextBrowser(body);
    preview_->setAccessibleName(tr("The note as it reads"));
    preview_->setObjectName(QStringLiteral("NotesPreview"));
    preview_->setOpenExternalLinks(false);
    editor_ = new QPlainTextEdit(body);
    editor_->setAccessibleName(tr("The note, in Markdown"));
    editor_->setObjectName(QStringLiteral("NotesEditor"));
    editor_->setPlaceholderText(tr("The note, in Markdown: *italic*, **bold**, - lists"));
    tags_ = new QLineEdit(body);
    tags_->setAccessibleName(tr("Tags"));
    tags_->setObjectName(QStringLiteral("NotesTags"));
    tags_->setPlaceholderText(tr("Tags, separated by commas"));
    save_ = new QPushButton(tr("Save"), body);
    save_->setToolTip(tr("Save the note (Ctrl+S)"));
    save_->setObjectName(QStringLiteral("NotesSave"));
    remove_ = new QPushButton(tr("Delete"), body);
    remove_->setObjectName(QStringLiteral("NotesDelete"));
    message_ = new QLabel(body);
    message_->setObjectName(QStringLiteral("NotesMessage"));
    message_->setWordWrap(true);

    auto* splitter = new QSplitter(Qt::Vertical, body);
    splitter->addWidget(list_);
    splitter->addWidget(preview_);
    splitter->addWidget(editor_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(tags_, 1);
    buttons->addWidget(save_);
    buttons->addWidget(remove_);
    layout->addWidget(place_);
    layout->addWidget(search_);
    layout->addWidget(splitter, 1);
    layout->addWidget(earlier_);
    layout->addLayout(buttons);
    layout->addWidget(message_);
    setWidget(body);

    const bool usable = db_ != nullptr;
    for (QWidget* control : std::initializer_list<QWidget*>{search_, list_, editor_, tags_, save_,
                                                            remove_})
        control->setEnabled(usable);
    // An empty text hides the message line.
    setMessage(unavailable);

    connect(search_, &QLineEdit::textChanged, this, &NotesDock::refresh);
    connect(list_, &QListWidget::currentRowChanged, this, &NotesDock::showSelected);
    connect(list_, &QListWidget::itemActivated, this, &NotesDock::openSelected);
    connect(save_, &QPushButton::clicked, this, &NotesDock::saveSelected);
    auto* saveKey = new QShortcut(QKeySequence::Save, this);
    // Ctrl+S saves only while the focus is within the dock.
    saveKey->setContext(Qt::WidgetWithChildrenShortcut);
    connect(saveKey, &QShortcut::activated, this, &NotesDock::saveSelected);
    connect(remove_, &QPushButton::clicked, this, &NotesDock::removeSelected);
    connect(editor_, &QPlainTextEdit::textChanged, this,
            [this] { preview_->setMarkdown(editor_->toPlainText()); });
    // No row is current yet, so the editing controls start disabled.
    showSelected();
}

void NotesDock::setMessage(const QString& text) {
    message_->setText(text);
    message_->setVisible(!text.isEmpty());
}

void NotesDock::showLaisse(const QString& witness, qint64 laisse, qint64 first, qint64 last) {
    witness_ = witness;
    laisse_ = laisse;
    first_ = first;
    last_ = last;
    refresh();
}

void NotesDock::refresh() {
    if (!db_)
        return;
    const QString query = search_->text().trimmed();
    // A query wins over the laisse; at most 500 matches, and a failed search shows its error in
    // place of the message.
    if (!query.isEmpty()) {
        QList<Note> found;
        QString error;
        place_->setText(tr("Notes that match"));
        setMessage(db_->search(query, 500, &found, &error) ? QString() : error);
        fill(found);
        return;
    }
    setMessage({});
    // Before any laisse is shown the list is emptied.
    if (witness_.isEmpty()) {
        place_->setText(tr("No laisse shown"));
        fill({});
        return;
    }
    place_->setText(tr("Notes on %1 laisse %2").arg(witness_).arg(laisse_));
    // Passes the witness, its laisse, that laisse's reference number (0 when unknown) and the
    // verse range.
    fill(db_->notesOfLaisse(witness_, laisse_, referenceOf(data_.get(), witness_, laisse_), first_,
                            last_));
}

void NotesDock::fill(const QList<Note>& notes) {
    // Read before notes_ is replaced, so the same note is selected again after a refresh.
    const QString kept = selected() ? selected()->id : QString();
    // Without this, clearing and refilling the list would call showSelected while rows and notes_
    // disagree; it is called once at the end.
    const QSignalBlocker quiet(list_);
    notes_ = notes;
    list_->clear();
    int current = -1;
    for (qsizetype i = 0; i < notes_.size(); ++i) {
        const Note& note = notes_.at(i);
        QString text = note.place.text() + QStringLiteral(" — ") + firstLine(note.body);
        if (!note.tags.isEmpty())
            text += QStringLiteral("  [") + note.tags.join(QStringLiteral(", ")) + u']';
        auto* item = new QListWidgetItem(text, list_);
        // Notes on an earlier text of their verse are tinted and carry the warning as tooltip.
        if (data_ && CheckNoteText(*data_, note) == NoteTextState::Earlier) {
            item->setToolTip(EarlierTextWarning());
            item->setForeground(ReadableOn(EarlierColour, list_->palette().color(QPalette::Base),
                                           list_->palette().color(QPalette::Text)));
        }
        if (note.id == kept)
            current = static_cast<int>(i);
    }
    // The first note is shown when the one shown before is not in the list.
    if (current < 0 && !notes_.isEmpty())
        current = 0;
    list_->setCurrentRow(current);
    showSelected();
}

const Note* NotesDock::selected() const {
    const int row = list_->currentRow();
    // Null when no row is current; the pointer is into notes_ and is lost at the next fill.
    return row >= 0 && row < notes_.size() ? &notes_.at(row) : nullptr;
}

void NotesDock::showSelected() {
    const Note* note = selected();
    const bool editable = db_ && note;
    editor_->setEnabled(editable);
    tags_->setEnabled(editable);
    save_->setEnabled(editable);
    remove_->setEnabled(editable);
    // Stops the editor's textChanged handler while the note is loaded.
    const QSignalBlocker quietEditor(editor_);
    editor_->setPlainText(note ? note->body : QString());
    tags_->setText(note ? note->tags.join(QStringLiteral(", ")) : QString());
    preview_->setMarkdown(note ? note->body : QString());
    const bool earlier =
        note && data_ && CheckNoteText(*data_, *note) == NoteTextState::Earlier;
    earlier_->setText(earlier ? EarlierTextWarning() : QString());
    earlier_->setVisible(earlier);
}

bool NotesDock::addNote(const NotePlace& place, const QString& body) {
    if (!db_)
        return false;
    Note note;
    note.place = place;
    note.body = body;
    if (data_)
        note.textHash = PlaceTextHash(*data_, place).value_or(QString());
    QString error;
    if (!db_->addNote(note, &error)) {
        setMessage(error);
        return false;
    }
    // Clearing the search shows the laisse's notes, so the new one can be selected below.
    search_->clear();
    refresh();
    for (qsizetype i = 0; i < notes_.size(); ++i)
        if (notes_.at(i).id == note.id)
            list_->setCurrentRow(static_cast<int>(i));
    activateWindow();
    editor_->setFocus();
    Q_EMIT notesChanged();
    return true;
}

bool NotesDock::saveSelected() {
    const Note* shown = selected();
    if (!db_ || !shown)
        return false;
    // A copy, as refresh replaces notes_ and the pointer with it.
    Note note = *shown;
    note.body = editor_->toPlainText();
    // Empty parts are dropped: "a,,b" gives two tags.
    note.tags = tags_->text().split(u',', Qt::SkipEmptyParts);
    // Saved again, the note is on the text as it reads now.
    if (data_)
        note.textHash = PlaceTextHash(*data_, note.place).value_or(note.textHash);
    QString error;
    if (!db_->updateNote(note, &error)) {
        setMessage(error);
        return false;
    }
    refresh();
    Q_EMIT notesChanged();
    return true;
}

bool NotesDock::removeSelected() {
    const Note* shown = selected();
    if (!db_ || !shown)
        return false;
    QString error;
    if (!db_->removeNote(shown->id, &error)) {
        setMessage(error);
        return false;
    }
    refresh();
    Q_EMIT notesChanged();
    return true;
}

void NotesDock::openSelected() {
    if (const Note* note = selected()) {
        const OpenablePlace place = OpenableFor(data_.get(), note->place, witness_);
        // Opens only a place OpenableFor finds valid for the note and the shown witness.
        if (place.isValid())
            Q_EMIT openPlaceRequested(place.witness, place.laisse, place.verse);
    }
}

} // namespace corvane

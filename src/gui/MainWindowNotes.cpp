// The main window's part of the scholar's notes: the notes database, the
// Notes panel, the bookmarks and reading lists window, the markers beside
// noted verses in the text list, and the Notes menu.
#include "base/NumberText.h"
#include "gui/ListBox.h"
#include "gui/MainMenuBar.h"
#include "gui/MainWindow.h"
#include "gui/NotesDock.h"
#include "gui/NotesPlaces.h"
#include "gui/PlacesWindow.h"
#include "gui/SearchDock.h"
#include "gui/SearchField.h"
#include "notes/NotesDatabase.h"
#include "notes/NotesExchange.h"
#include "startup/LoadedData.h"
#include "startup/ThisApp.h"
#include "witness/ManuscriptObj.h"

#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPainter>
#include <QTreeWidgetItem>

namespace corvane {

namespace {

// A 12 by 12 pixmap with an orange dot 8 across, drawn on the first call only, since the static is
// initialised once; every noted row then shares that one icon.
QIcon noteMarker() {
    static const QIcon icon = [] {
        QPixmap pixmap(12, 12);
        // The transparent fill leaves only the dot visible, so the row's background shows around
        // it.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0xd9, 0x8c, 0x00));
        painter.drawEllipse(QRectF(2, 2, 8, 8));
        return QIcon(pixmap);
    }();
    return icon;
}

} // namespace

// Opens the notes database at the options' path, or at the default path when none is given, then
// builds the panel and connects the Notes menu and the search panel's notes scope. When the open
// fails, notes_ stays null and the error goes to the panel and to the search panel, which are
// still built.
void MainWindow::buildNotes(const MainWindowOptions& options) {
    auto db = std::make_unique<NotesDatabase>();
    QString error;
    const QString path =
        options.notesPath.isEmpty() ? NotesDatabase::defaultPath() : options.notesPath;
    // Only a database that opened is kept; a failed one is destroyed with db when the function
    // returns.
    if (db->open(path, &error))
        notes_ = std::move(db);
    // The panel receives notes_.get(), which is null when the database did not open.
    notesDock_ = new NotesDock(app_.data(), notes_.get(), error, this);
    addDockWidget(Qt::RightDockWidgetArea, notesDock_);
    // A window of its own beside the reader, so the designed controls keep
    // their places and sizes.
    notesDock_->setFloating(true);
    // showNotes places the panel using this size when it first shows it.
    notesDock_->resize(420, 640);
    notesDock_->hide();

    connect(menuBar_->NotesPanel(), &QAction::triggered, this, &MainWindow::showNotes);
    connect(menuBar_->NotesAdd(), &QAction::triggered, this, [this] { addNoteHere(); });
    connect(menuBar_->NotesBookmark(), &QAction::triggered, this, [this] {
        // Without a place read there is nothing to bookmark. The label defaults to the session's
        // location; Cancel leaves ok false, so nothing is stored, and a blank label becomes the
        // place's own text in addBookmarkHere.
        if (!placeRead())
            return;
        bool ok = false;
        const QString label = QInputDialog::getText(this, tr("Add Bookmark"), tr("Label:"),
                                                    QLineEdit::Normal, session_.location(), &ok);
        if (ok)
            addBookmarkHere(label);
    });
    connect(menuBar_->NotesBookmarks(), &QAction::triggered, this, [this] { showPlaces(false); });
    connect(menuBar_->NotesLists(), &QAction::triggered, this, [this] { showPlaces(true); });
    connect(menuBar_->NotesExport(), &QAction::triggered, this, &MainWindow::exportNotes);
    connect(menuBar_->NotesImport(), &QAction::triggered, this, &MainWindow::importNotes);
    // Every Notes menu action except the panel needs the database, so each of them is off when it
    // did not open.
    for (QAction* action : menuBar_->NotesMenu()->actions())
        if (action != menuBar_->NotesPanel())
            action->setEnabled(notes_ != nullptr);

    connect(notesDock_, &NotesDock::openPlaceRequested, this, &MainWindow::openNotePlace);
    connect(notesDock_, &NotesDock::notesChanged, this, &MainWindow::showNoteMarkers);
    // The place read last was restored before the panel existed.
    showNoteMarkers();

    // The search panel's notes scope reads the same file.
    searchDock_->setNotesDatabase(notes_ ? path : QString(), error);
    connect(searchDock_, &SearchDock::notePlaceActivated, this, [this](const NotePlace& place) {
        // OpenableFor resolves the note's place against the witness now shown; a place that cannot
        // be resolved is ignored.
        const OpenablePlace open = OpenableFor(app_.data().get(), place, session_.textSigla());
        if (open.isValid())
            openNotePlace(open.witness, open.laisse, open.verse);
    });
}

// Through the session's one way into a place, as a search hit or the map
// opens one, so the place joins the history whatever the menus hold: a verse
// shows the laisse of the witness that holds it, the verse marked.
void MainWindow::openNotePlace(const QString& witness, int laisse, int verse) {
    // A place that cannot be shown is said in the status line by the session.
    if (laisse > 0)
        (void)session_.openPlace(witness, laisse, verse > 0 ? verse : 0);
    else
        (void)session_.openVerse(witness, verse);
}

// The panel opens beside the window; where the screen has no room there (a
// window that fills it), it is kept within the screen, over the window's
// right side.
void MainWindow::showNotes() {
    // The panel is placed only while it is hidden, so a panel the reader has moved stays where
    // they put it when shown again.
    if (notesDock_->isHidden()) {
        const QRect window = frameGeometry();
        // The offset from the frame's corner to the client area's corner, e.g. frame at (100, 50)
        // and client area at (108, 80) gives (8, 30); adding it puts the panel's frame, not its
        // client area, NotesGap to the right of this window's frame, level with its top.
        const QPoint frameOffset = geometry().topLeft() - window.topLeft();
        const QRect beside(window.topRight() + QPoint(NotesGap, 0) + frameOffset,
                           notesDock_->size());
        notesDock_->setGeometry(fittedToScreen(beside));
    }
    notesDock_->show();
    notesDock_->raise();
}

// Gives null when no witness is shown. The selected rows' verse numbers, from column 2, give the
// first and last verse; a span shorter than MaxVerseSpan gives those verses, e.g. verses 12 to 15
// when 3 is under the limit. No selection, or a longer span, gives the whole laisse.
std::optional<NotePlace> MainWindow::placeRead() const {
    if (session_.textSigla().isEmpty())
        return std::nullopt;
    qint64 first = 0;
    qint64 last = 0;
    for (const int row : session_.textSelection()) {
        const qint64 verse = ReadNumber(session_.textRows().at(row).at(2));
        // A first of 0 means none has been read yet, so the first verse read sets it.
        first = first == 0 ? verse : std::min(first, verse);
        last = std::max(last, verse);
    }
    if (first > 0 && last - first < MaxVerseSpan)
        return NotePlace::verses(session_.textSigla(), first, last);
    return NotePlace::laisse(session_.textSigla(), ReadNumber(session_.textLaisse()));
}

bool MainWindow::addNoteHere(const QString& body) {
    const std::optional<NotePlace> place = placeRead();
    if (!notes_ || !place)
        return false;
    // The panel is shown before the note is added, so the new note is added in the open panel.
    showNotes();
    return notesDock_->addNote(*place, body);
}

bool MainWindow::addBookmarkHere(const QString& label) {
    const std::optional<NotePlace> place = placeRead();
    if (!notes_ || !place)
        return false;
    Bookmark bookmark;
    bookmark.place = *place;
    // The label is trimmed, and a label that is blank after trimming is replaced by the place's
    // text.
    bookmark.label = label.trimmed().isEmpty() ? place->text() : label.trimmed();
    QString error;
    if (!notes_->addBookmark(bookmark, &error)) {
        QMessageBox::warning(this, tr("Add Bookmark"), error);
        return false;
    }
    if (places_)
        places_->refresh();
    return true;
}

// The window is made on the first call only; lists selects whether it opens on the reading lists
// or on the bookmarks, and the window is refreshed on every call.
void MainWindow::showPlaces(bool lists) {
    if (!notes_)
        return;
    if (!places_) {
        // The window asks for the place read through this function each time, so it always gets
        // the place shown at that moment.
        places_ = new PlacesWindow(app_.data(), *notes_, [this] { return placeRead(); }, this);
        connect(places_, &PlacesWindow::openPlaceRequested, this, &MainWindow::openNotePlace);
        // The list's places are all in the history now: back to its first,
        // Forward then goes through the others in order.
        connect(places_, &PlacesWindow::listOpened, this, [this](int count) {
            // Going back count minus one times, e.g. twice for a list of three places, lands on
            // the list's first place.
            for (int i = 1; i < count; ++i)
                session_.goBack();
        });
    }
    places_->refresh();
    if (lists)
        places_->showLists();
    else
        places_->showBookmarks();
    places_->show();
    places_->raise();
}

// Tells the panel which laisse and verse range are shown, then marks the rows whose verse falls
// inside a verse note. Markers are set only when the text list holds exactly the session's rows,
// so that item i is row i.
void MainWindow::showNoteMarkers() {
    if (!notesDock_)
        return;
    const QList<QStringList>& rows = session_.textRows();
    qint64 first = 0;
    qint64 last = 0;
    for (const QStringList& row : rows) {
        const qint64 verse = ReadNumber(row.at(2));
        first = first == 0 ? verse : std::min(first, verse);
        last = std::max(last, verse);
    }
    const qint64 laisse = ReadNumber(session_.textLaisse());
    notesDock_->showLaisse(session_.textSigla(), laisse, first, last);
    if (!notes_ || rows.isEmpty() || mainLB_->topLevelItemCount() != rows.size())
        return;
    LaisseMarkers markers;
    for (const Note& note : notesDock_->notes())
        if (note.place.kind == NotePlace::Kind::Verses)
            for (qint64 v = std::max(first, note.place.first);
                 v <= std::min(last, note.place.last); ++v)
                markers.verses.append(v);
    for (int i = 0; i < rows.size(); ++i) {
        QTreeWidgetItem* item = mainLB_->topLevelItem(i);
        const bool noted = markers.verses.contains(ReadNumber(item->text(2)));
        // Rows that are not noted get an empty icon and tooltip, so markers of deleted notes
        // disappear.
        item->setIcon(2, noted ? noteMarker() : QIcon());
        item->setToolTip(2, noted ? tr("This verse has a note (Notes panel: Ctrl+Shift+O)")
                                  : QString());
    }
}

void MainWindow::exportNotes() {
    if (!notes_)
        return;
    QString filter;
    const QString path = QFileDialog::getSaveFileName(
        this, tr("Export Notes"), QString(),
        tr("JSON (*.json);;CSV (*.csv);;TEI (*.xml)"), &filter);
    if (path.isEmpty())
        return;
    // The format follows the first word of the filter chosen in the dialog; anything other than
    // CSV or TEI is written as JSON.
    const NotesFormat format = filter.startsWith(QStringLiteral("CSV"))   ? NotesFormat::Csv
                               : filter.startsWith(QStringLiteral("TEI")) ? NotesFormat::Tei
                                                                          : NotesFormat::Json;
    QString error;
    if (!WriteNotesFile(path, NotesToFormat(notes_->content(), format), &error))
        QMessageBox::warning(this, tr("Export Notes"), error);
}

void MainWindow::importNotes() {
    if (!notes_)
        return;
    const QString path = QFileDialog::getOpenFileName(
        this, tr("Import Notes"), QString(),
        tr("Notes exports (*.json *.csv *.xml *.tei);;JSON (*.json);;CSV (*.csv);;TEI (*.xml *.tei)"));
    if (path.isEmpty())
        return;
    QString message;
    // The result is shown as information on success and as a warning on failure, with the message
    // importNotesFrom wrote.
    if (importNotesFrom(path, &message))
        QMessageBox::information(this, tr("Import Notes"), message);
    else
        QMessageBox::warning(this, tr("Import Notes"), message);
}

// Reads the file and merges it into the database; a failure in either step imports nothing and
// reports the error. On success the message gives the counts, then one line for each conflict, and
// the markers and the places window are refreshed.
bool MainWindow::importNotesFrom(const QString& path, QString* message) {
    NotesContent content;
    MergeReport report;
    QString error;
    if (!notes_) {
        *message = tr("Nothing was imported: there is no notes database.");
        return false;
    }
    if (!ReadNotesFile(path, &content, &error) || !notes_->merge(content, &report, &error)) {
        *message = tr("Nothing was imported: %1").arg(error);
        return false;
    }
    *message = tr("Added %1, updated %2, unchanged %3.")
                   .arg(report.added)
                   .arg(report.updated)
                   .arg(report.unchanged);
    for (const MergeReport::Conflict& conflict : std::as_const(report.conflicts))
        *message += u'\n' + tr("Changed on both sides, both kept: %1").arg(conflict.what);
    showNoteMarkers();
    if (places_)
        places_->refresh();
    return true;
}

} // namespace corvane

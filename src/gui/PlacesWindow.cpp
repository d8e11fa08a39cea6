/*
 * A dialog with two tabs over the notes database: bookmarks and reading lists. Bookmarks and lists
 * are loaded into bookmarkItems_ and listItems_, and the widgets mirror those copies. Each edit
 * changes the copy of the selected list, saves it through db_ at once and redraws its entries. A
 * failed save shows a warning and reloads everything from the database. Opening a place goes
 * through OpenableFor and is emitted as openPlaceRequested; the dialog never navigates by itself.
 */
#include "gui/PlacesWindow.h"

#include "gui/NotesPlaces.h"
#include "notes/NotesDatabase.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace corvane {

namespace {

QPushButton* button(QLayout* layout, const QString& text, const QString& name) {
    auto* made = new QPushButton(text);
    made->setObjectName(name);
    layout->addWidget(made);
    return made;
}

} // namespace

PlacesWindow::PlacesWindow(std::shared_ptr<const LoadedData> data, NotesDatabase& db,
                           std::function<std::optional<NotePlace>()> currentPlace,
                           QWidget* parent)
    : QDialog(parent), data_(std::move(data)), db_(db), currentPlace_(std::move(currentPlace)) {
    setObjectName(QStringLiteral("PlacesWindow"));
    setWindowTitle(tr("Bookmarks and Reading Lists"));
    resize(560, 480);
    tabs_ = new QTabWidget(this);

    auto* bookmarkPage = new QWidget;
    auto* bookmarkLayout = new QVBoxLayout(bookmarkPage);
    bookmarks_ = new QListWidget(bookmarkPage);
    bookmarks_->setObjectName(QStringLiteral("BookmarkList"));
    bookmarkLayout->addWidget(bookmarks_);
    auto* bookmarkButtons = new QHBoxLayout;
    bookmarkLayout->addLayout(bookmarkButtons);
    connect(button(bookmarkButtons, tr("Open"), QStringLiteral("BookmarkOpen")),
            &QPushButton::clicked, this, &PlacesWindow::openBookmark);
    connect(button(bookmarkButtons, tr("Delete"), QStringLiteral("BookmarkDelete")),
            &QPushButton::clicked, this, &PlacesWindow::removeBookmark);
    connect(bookmarks_, &QListWidget::itemActivated, this, &PlacesWindow::openBookmark);
    tabs_->addTab(bookmarkPage, tr("Bookmarks"));

    auto* listPage = new QWidget;
    auto* listLayout = new QVBoxLayout(listPage);
    auto* top = new QHBoxLayout;
    lists_ = new QComboBox(listPage);
    lists_->setObjectName(QStringLiteral("ReadingLists"));
    top->addWidget(lists_, 1);
    // Leading and trailing spaces are trimmed from the name; a name that is blank after trimming
    // makes no list.
    connect(button(top, tr("&New List…"), QStringLiteral("ListNew")), &QPushButton::clicked, this,
            [this] {
                const QString name = QInputDialog::getText(this, tr("New Reading List"),
                                                           tr("Name of the list:"));
                if (!name.trimmed().isEmpty())
                    newList(name.trimmed());
            });
    connect(button(top, tr("Delete List"), QStringLiteral("ListDelete")), &QPushButton::clicked,
            this, [this] {
                // The view is reloaded only when the database removed the list; on failure nothing
                // changes on screen.
                QString error;
                if (ReadingList* list = currentList(); list && db_.removeList(list->id, &error))
                    refresh();
            });
    listLayout->addLayout(top);
    entries_ = new QTableWidget(0, 2, listPage);
    entries_->setObjectName(QStringLiteral("ReadingListEntries"));
    entries_->setHorizontalHeaderLabels({tr("Place"), tr("Comment")});
    entries_->horizontalHeader()->setStretchLastSection(true);
    entries_->setSelectionBehavior(QAbstractItemView::SelectRows);
    entries_->setSelectionMode(QAbstractItemView::SingleSelection);
    entries_->setTabKeyNavigation(false); // Tab leaves the table; the arrows move in it
    listLayout->addWidget(entries_);
    auto* entryButtons = new QHBoxLayout;
    listLayout->addLayout(entryButtons);
    connect(button(entryButtons, tr("&Add Place Read"), QStringLiteral("ListAddPlace")),
            &QPushButton::clicked, this, &PlacesWindow::addCurrentPlace);
    connect(button(entryButtons, tr("Up"), QStringLiteral("ListUp")), &QPushButton::clicked, this,
            [this] { moveEntry(-1); });
    connect(button(entryButtons, tr("Down"), QStringLiteral("ListDown")), &QPushButton::clicked,
            this, [this] { moveEntry(1); });
    connect(button(entryButtons, tr("Remove"), QStringLiteral("ListRemove")),
            &QPushButton::clicked, this, &PlacesWindow::removeEntry);
    connect(button(entryButtons, tr("Open in Order"), QStringLiteral("ListOpen")),
            &QPushButton::clicked, this, &PlacesWindow::openList);
    // Changing the selected list redraws the entries table; refresh blocks this signal while it
    // rebuilds the combo box and then redraws once itself.
    connect(lists_, &QComboBox::currentIndexChanged, this, &PlacesWindow::showEntries);
    // Fires for each cell edit, but showEntries blocks the table's signals while filling it, so
    // only the user's edits reach commentEdited.
    connect(entries_, &QTableWidget::cellChanged, this, &PlacesWindow::commentEdited);
    connect(entries_, &QTableWidget::cellDoubleClicked, this, [this](int row, int column) {
        if (ReadingList* list = currentList(); list && column == 0 && row < list->entries.size())
            openPlace(list->entries.at(row).place);
    });
    tabs_->addTab(listPage, tr("Reading Lists"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    refresh();
}

void PlacesWindow::refresh() {
    bookmarkItems_ = db_.bookmarks();
    bookmarks_->clear();
    for (const Bookmark& bookmark : std::as_const(bookmarkItems_))
        bookmarks_->addItem(bookmark.label + QStringLiteral(" — ") + bookmark.place.text());
    // The selected list is remembered by id, because reloading replaces listItems_ and can change
    // its order. When that id is gone, the first list is selected, or none if there are no lists.
    const QString kept = currentList() ? currentList()->id : QString();
    listItems_ = db_.lists();
    const QSignalBlocker quiet(lists_);
    lists_->clear();
    int current = listItems_.isEmpty() ? -1 : 0;
    for (qsizetype i = 0; i < listItems_.size(); ++i) {
        lists_->addItem(listItems_.at(i).name);
        if (listItems_.at(i).id == kept)
            current = static_cast<int>(i);
    }
    lists_->setCurrentIndex(current);
    showEntries();
}

void PlacesWindow::showBookmarks() {
    tabs_->setCurrentIndex(0);
}

void PlacesWindow::showLists() {
    tabs_->setCurrentIndex(1);
}

// Returns a pointer into listItems_, which stays valid only until the next refresh or change to
// listItems_.
ReadingList* PlacesWindow::currentList() {
    const int index = lists_ ? lists_->currentIndex() : -1;
    return index >= 0 && index < listItems_.size() ? &listItems_[index] : nullptr;
}

void PlacesWindow::showEntries() {
    const QSignalBlocker quiet(entries_);
    const ReadingList* list = currentList();
    entries_->setRowCount(list ? static_cast<int>(list->entries.size()) : 0);
    for (int row = 0; list && row < list->entries.size(); ++row) {
        auto* place = new QTableWidgetItem(list->entries.at(row).place.text());
        // Only the comment column can be edited; the place column is read-only.
        place->setFlags(place->flags() & ~Qt::ItemIsEditable);
        entries_->setItem(row, 0, place);
        entries_->setItem(row, 1, new QTableWidgetItem(list->entries.at(row).comment));
    }
}

bool PlacesWindow::save(ReadingList& list) {
    QString error;
    // On failure, refresh reloads from the database and drops the unsaved change. It also leaves
    // any ReadingList pointer the caller holds dangling, so callers return right away.
    if (!db_.saveList(list, &error)) {
        QMessageBox::warning(this, windowTitle(), error);
        refresh();
        return false;
    }
    return true;
}

void PlacesWindow::commentEdited(int row, int column) {
    ReadingList* list = currentList();
    if (!list || column != 1 || row >= list->entries.size())
        return;
    // The comment goes into the in-memory list first, and then the whole list is saved.
    list->entries[row].comment = entries_->item(row, column)->text();
    save(*list);
}

bool PlacesWindow::newList(const QString& name) {
    ReadingList list;
    list.name = name;
    if (!save(list))
        return false;
    // Clearing the lists first makes refresh find no list to keep. The new list is then selected
    // by its name; with duplicate names, findText picks the first match.
    listItems_.clear();
    refresh();
    lists_->setCurrentIndex(lists_->findText(name));
    return true;
}

bool PlacesWindow::addCurrentPlace() {
    ReadingList* list = currentList();
    const std::optional<NotePlace> place = currentPlace_();
    if (!list || !place)
        return false;
    // The place being read is added at the end with an empty comment and then selected. With no
    // list selected or no place shown, nothing changes.
    list->entries.append({*place, QString()});
    if (!save(*list))
        return false;
    showEntries();
    entries_->selectRow(static_cast<int>(list->entries.size()) - 1);
    return true;
}

bool PlacesWindow::moveEntry(int by) {
    ReadingList* list = currentList();
    const int row = entries_->currentRow();
    // The target row must lie inside the list. For example, row 2 with by = -1 swaps entries 1 and
    // 2 and selects row 1, while row 0 with by = -1 does nothing.
    if (!list || row < 0 || row + by < 0 || row + by >= list->entries.size())
        return false;
    list->entries.swapItemsAt(row, row + by);
    if (!save(*list))
        return false;
    showEntries();
    entries_->selectRow(row + by);
    return true;
}

bool PlacesWindow::removeEntry() {
    ReadingList* list = currentList();
    const int row = entries_->currentRow();
    if (!list || row < 0 || row >= list->entries.size())
        return false;
    list->entries.removeAt(row);
    if (!save(*list))
        return false;
    showEntries();
    return true;
}

void PlacesWindow::openPlace(const NotePlace& place) {
    // No current witness is passed, so a reference place opens in the first witness in order that
    // has it.
    const OpenablePlace openable = OpenableFor(data_.get(), place, QString());
    if (openable.isValid())
        Q_EMIT openPlaceRequested(openable.witness, openable.laisse, openable.verse);
}

void PlacesWindow::openList() {
    const ReadingList* list = currentList();
    if (!list || list->entries.isEmpty())
        return;
    int opened = 0;
    // Places are emitted one after another in list order, and places that cannot be opened are
    // skipped. The count given to listOpened includes only the places that were emitted.
    for (const ReadingListEntry& entry : list->entries) {
        const OpenablePlace openable = OpenableFor(data_.get(), entry.place, QString());
        if (!openable.isValid())
            continue;
        Q_EMIT openPlaceRequested(openable.witness, openable.laisse, openable.verse);
        ++opened;
    }
    Q_EMIT listOpened(opened);
}

void PlacesWindow::openBookmark() {
    const int row = bookmarks_->currentRow();
    if (row >= 0 && row < bookmarkItems_.size())
        openPlace(bookmarkItems_.at(row).place);
}

bool PlacesWindow::removeBookmark() {
    const int row = bookmarks_->currentRow();
    QString error;
    // The bookmarks are reloaded only after the database has removed the bookmark.
    if (row < 0 || row >= bookmarkItems_.size() ||
        !db_.removeBookmark(bookmarkItems_.at(row).id, &error))
        return false;
    refresh();
    return true;
}

} // namespace corvane

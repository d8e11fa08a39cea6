#pragma once

#include "notes/NoteTypes.h"

#include <QDialog>
#include <functional>
#include <memory>

class QComboBox;
class QListWidget;
class QTableWidget;
class QTabWidget;

namespace corvane {

class NotesDatabase;
struct LoadedData;

// The scholar's bookmarks and reading lists in one window of two tabs. A
// bookmark opens its place; a reading list (an article's evidence) holds
// places in order with a comment each, grows by the place being read, is
// reordered and commented in place, and opens its places one after another
// so that Back and Forward go through them. Every change is saved at once.
class PlacesWindow : public QDialog {
    Q_OBJECT

public:
    // currentPlace: the place being read (verses selected, or the laisse);
    // nullopt when none is shown.
    PlacesWindow(std::shared_ptr<const LoadedData> data, NotesDatabase& db,
                 std::function<std::optional<NotePlace>()> currentPlace,
                 QWidget* parent = nullptr);

    void refresh();
    void showBookmarks();
    void showLists();

    // The actions behind the buttons, for the window's keys and the tests.
    bool newList(const QString& name);
    bool addCurrentPlace();
    bool moveEntry(int by); // the selected entry, up (-1) or down (+1)
    bool removeEntry();
    void openList();
    void openBookmark();
    bool removeBookmark();

    [[nodiscard]] QTabWidget* tabs() const { return tabs_; }
    [[nodiscard]] QListWidget* bookmarks() const { return bookmarks_; }
    [[nodiscard]] QComboBox* lists() const { return lists_; }
    [[nodiscard]] QTableWidget* entries() const { return entries_; }

Q_SIGNALS:
    void openPlaceRequested(const QString& witness, int laisse, int verse);
    // A list opened count places, the last one now shown.
    void listOpened(int count);

private:
    void showEntries();
    void commentEdited(int row, int column);
    [[nodiscard]] ReadingList* currentList();
    bool save(ReadingList& list);
    void openPlace(const NotePlace& place);

    std::shared_ptr<const LoadedData> data_;
    NotesDatabase& db_;
    std::function<std::optional<NotePlace>()> currentPlace_;
    QList<Bookmark> bookmarkItems_;
    QList<ReadingList> listItems_;
    QTabWidget* tabs_;
    QListWidget* bookmarks_;
    QComboBox* lists_;
    QTableWidget* entries_;
};

} // namespace corvane

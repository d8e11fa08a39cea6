#pragma once

#include "session/ReadingHistory.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>
#include <optional>

namespace corvane {

class Correspondance;
struct LoadedData;

// One correspondence list of the window: its title label and its rows
// ("Ms.", "Dravelle", "Ed. Electronic"), in the order Search added them.
struct CorrespondenceList {
    QString title;
    QList<QStringList> rows;
    int selected = -1;
    quint64 revision = 0; // grows each time Search refills the rows
};

// Everything the main window shows and does, without the widgets: the witness,
// edition and Laisse/Verse menus, the search field, the status line, the text
// list, the four correspondence lists, the size box and the last copy. The
// window maps its widgets to this object and forwards every user action to
// it; corvane-cli drives it from standard input; tests drive it directly. It
// reads the data set start-up loaded (never changing it) and keeps the
// reading position (CurrentSigla, CurrentLaisseNum).
//
// Each action mirrors one user action and runs the same steps the window's
// handler would. A choice that changes no selection runs no handler. After
// an action, the signals tell which parts of the visible state changed.
class ReadingSession : public QObject {
    Q_OBJECT

public:
    static constexpr int ListCount = 4;

    // Positions of the edition and Laisse/Verse menus, and the two stepping buttons.
    enum EditionPosition : int { ElectronicEdition = 0, DravelleEdition = 1 };
    enum ModePosition : int { LaisseMode = 0, VerseMode = 1 };
    enum StepButton : int { PreviousButton = 0, NextButton = 1 };

    // Passed to Search: whether the laisse number is already a reference number.
    enum Numbering : qint64 { OwnNumbering = 0, ReferenceNumbering = 1 };

    // data may be null: start-up found no data set.
    explicit ReadingSession(std::shared_ptr<const LoadedData> data, QObject* parent = nullptr);

    // Menus' fixed items.
    [[nodiscard]] static QStringList witnessItems(); // P, T, L, C, V7, V4, O
    // The witnesses that the witness menu names but does not open for reading.
    [[nodiscard]] static bool isUnreadableWitness(int position);
    static constexpr int SmallestSize = 10; // the size menu's first and last text sizes
    static constexpr int LargestSize = 32;
    [[nodiscard]] static QStringList editionItems(); // Electronic Edition, Dravelle
    [[nodiscard]] static QStringList modeItems();    // Laisse, Verse
    [[nodiscard]] static QStringList sizeItems();    // SmallestSize ... LargestSize
    [[nodiscard]] static QStringList copyItems();    // 1: Row data. ...

    // The texts the window shows before any action (initialStatus, or
    // noDataStatus when start-up found no data set).
    [[nodiscard]] static QString initialStatus();
    [[nodiscard]] static QString noDataStatus();
    [[nodiscard]] static QString untitledList();

    // Visible state.
    [[nodiscard]] int witnessMenu() const { return witnessMenu_; } // -1: none
    [[nodiscard]] int edition() const { return edition_; }
    [[nodiscard]] int mode() const { return mode_; }
    [[nodiscard]] QString searchText() const { return searchText_; }
    [[nodiscard]] QString status() const { return status_; }
    [[nodiscard]] const QList<QStringList>& textRows() const { return textRows_; }
    // Grows each time the text list is emptied or refilled, so a view can tell
    // new rows from a change of selection alone.
    [[nodiscard]] quint64 textRevision() const { return textRevision_; }
    [[nodiscard]] QList<int> textSelection() const { return textSelection_; } // ascending
    [[nodiscard]] const CorrespondenceList& list(int index) const { return lists_.at(index); }
    [[nodiscard]] std::optional<QString> clipboard() const { return clipboard_; }
    [[nodiscard]] QString sizeText() const { return sizeText_; }
    [[nodiscard]] double appliedSize() const { return appliedSize_; } // 0: default size
    [[nodiscard]] const LoadedData* data() const { return data_.get(); }
    // The same, shared, for work that may outlive the session (a worker thread).
    [[nodiscard]] std::shared_ptr<const LoadedData> sharedData() const { return data_; }

    // Reading position: the witness whose laisse is read, and that laisse.
    [[nodiscard]] QString CurrentSigla() const { return currentSigla_; }
    [[nodiscard]] qint64 CurrentLaisseNum() const { return currentLaisseNum_; }

    // The witness and laisse (its own numbering) whose lines the text list
    // shows; empty while it shows none. The citation form names this witness,
    // whatever the menus or lists were set to since.
    [[nodiscard]] QString textSigla() const { return textSigla_; }
    [[nodiscard]] QString textLaisse() const { return textLaisse_; }
    // The place of the text list in the reference numbering, as the lists
    // speak of it: the laisse they were filled for when they were filled for
    // the witness shown, else the first laisse of the picked row that brought
    // it, else the laisse's own reference number; 0 when it has none. A laisse
    // that stands for several places is so taken at the one it was reached by.
    [[nodiscard]] qint64 textReference() const;
    // One line saying where the reader is: the witness, the laisse in its own
    // and in the reference numbering and the verses shown.
    [[nodiscard]] QString location() const;

    // Places looked up or opened from a list (ReadingHistory).
    [[nodiscard]] const ReadingHistory& history() const { return history_; }
    [[nodiscard]] bool canGoBack() const { return history_.canGoBack(); }
    [[nodiscard]] bool canGoForward() const { return history_.canGoForward(); }

    // User actions. Positions and rows out of range are refused (false) and
    // change nothing; every menu accepts -1, no selection, as a restored
    // settings file may ask. Without registries (start-up found no data) the
    // menus, field, size box and selection still follow the user, and nothing
    // else happens.
    bool chooseWitness(int position); // -1 clears the selection
    bool chooseEdition(int position);
    bool chooseMode(int position);
    void setSearchText(const QString& text);
    void OKpressed();                           // OK button or Return in the search field
    bool pressPrevNext(int index);              // a StepButton
    bool pickCorrespondence(int list, int row); // row -1 clears
    bool selectTextRows(QList<int> rows);       // empty clears
    // Runs the copy menu's item; returns the text put on the clipboard, or
    // nullopt when the clipboard is left alone (nothing selected).
    std::optional<QString> copy(int position);
    void setSizeText(const QString& text);
    // Back and Forward through the history; false when there is no place that way.
    bool goBack();
    bool goForward();
    // Takes over a history kept from an earlier run and shows its current place.
    void restoreHistory(const ReadingHistory& history);

    // Opens one place, whatever the edition and Laisse/Verse menus hold: the
    // laisse of the witness (its own numbering) in the text list with the
    // verse (its own numbering; 0: none) selected, the four lists filled for
    // that place, the status line naming the witness, and the place recorded
    // in the history. The witness menu follows where it can hold the witness
    // (not C, V7, V4, which it names but never holds); the edition and
    // Laisse/Verse menus and the search field are left as the reader set
    // them. Every way into a place but a typed number comes here: a search
    // hit, a click on the map, a synopsis row. False (nothing changed) for a
    // witness the data set does not hold or a laisse below 1.
    bool openPlace(const QString& witness, qint64 laisse, qint64 verse = 0);
    // The same for a verse alone (its own numbering): the laisse that holds
    // it. False for a verse the witness does not number.
    bool openVerse(const QString& witness, qint64 verse);

    // A message of the front end for the status line, when start-up found no
    // data set (where the data set is looked for).
    void setStatusMessage(const QString& text) { setStatus(text); }

    // The steps behind the actions, as the window's methods name them.
    void GetLaisseText(const QString& laisseText, qint64 markVerse, bool ownNumbering);
    void Search(const QString& laisseText, qint64 numberingFlag);

Q_SIGNALS:
    void witnessMenuChanged();
    void statusChanged();
    void textChanged();          // rows and selection of the text list
    void listChanged(int index); // title, rows or selection of list index
    void sizeChanged();          // appliedSize
    void clipboardChanged();
    void historyChanged(); // places, or the current one

private:
    [[nodiscard]] bool hasRegistries() const;
    void setStatus(const QString& text);
    void clearTextRows();
    void lookUpVerse(qint64 verse);
    void showLaisse(const QString& laisseText, qint64 markVerse, bool ownNumbering);
    void fillLists(const QString& siglum, const QString& query);
    [[nodiscard]] std::optional<QString> referenceQuery(const QString& siglum,
                                                        const QString& ownLaisse) const;
    void fillList(int index, const Correspondance& table, const QString& siglum,
                  const QString& query);
    void clearLists();
    [[nodiscard]] ReadingPlace currentPlace() const;
    void visitCurrentPlace();
    void showPlace(const ReadingPlace& place);
    bool showHistoryPlace(const ReadingPlace* place); // false for none

    std::shared_ptr<const LoadedData> data_;
    QString currentSigla_;
    qint64 currentLaisseNum_ = 0;
    QString textSigla_;
    QString textLaisse_;
    qint64 markedVerse_ = 0;
    QString listSigla_; // what the lists were last filled for
    QString listQuery_;
    ReadingHistory history_;
    int witnessMenu_ = 0;
    int edition_ = 0;
    int mode_ = 0;
    QString searchText_;
    QString status_;
    QList<QStringList> textRows_;
    quint64 textRevision_ = 0;
    QList<int> textSelection_;
    std::array<CorrespondenceList, ListCount> lists_;
    std::optional<QString> clipboard_;
    QString sizeText_;
    double appliedSize_ = 0;
};

} // namespace corvane

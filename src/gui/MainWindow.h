#pragma once

#include "map/PoemMap.h"
#include "session/ReadingSession.h"

#include <QList>
#include <QMainWindow>
#include <QSize>
#include <QStringList>
#include <QUrl>
#include <array>
#include <memory>

class QAction;
class QComboBox;
class QDockWidget;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QTimer;
class QToolButton;

namespace corvane {

class AnchorLayout;
class CorrespondanceLB;
class FacsimileDock;
class FacsimileLibrary;
class ListBox;
class LogoCanvas;
class MainMenuBar;
class MapWindow;
class MsST;
class PrintedPages;
class NavigationBar;
class NotesDatabase;
class NotesDock;
class PlacesWindow;
struct NotePlace;
class PrevNextLaisse;
class SearchDock;
class SearchField;
class ST;
class SynopsisWindow;
class TraditionWindow;
struct TraditionResult;
class ThisApp;

// Where the window finds what lies outside the data: the logo pictures and
// the address the logos open. Empty values take the program's own (the
// "resources" folder beside the program and the home page it was built with).
struct MainWindowOptions {
    QString resourcesFolder;
    QUrl homePage;
    // Whether the search index is built after the window's first paint
    // (off only to time start-up without it).
    bool buildSearchIndex = true;
    // The scholar's notes database; empty: the user's own.
    QString notesPath = {};
};

// The program's one window. It builds the controls at their designed places,
// forwards every user action to a ReadingSession over the registries of the
// given ThisApp, and shows what the session then holds; it keeps no reading
// state of its own beyond the font and size of its text lists. Its settings
// (geometry, the four menus and the size box) are read from "Mainwindow.txt"
// in the preferences folder when the window is built and written back when it
// closes.
//
// Positions and sizes are those of a content area (below the menu bar and the
// navigation bar) of the designed size. At and above that size the controls
// keep to their anchors; below it the content area keeps the designed size
// and scrolls, so no control ever covers another and each stays usable. The
// window's geometry, as saved and restored, is that of the window without its
// frame, menu bar included; it never opens larger than its screen's free area.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    static constexpr QSize DesignSize{1404, 1021};

    explicit MainWindow(const ThisApp& app, QWidget* parent = nullptr);
    MainWindow(const ThisApp& app, const MainWindowOptions& options, QWidget* parent = nullptr);
    ~MainWindow() override;

    [[nodiscard]] ReadingSession& session() { return session_; }
    [[nodiscard]] MainMenuBar* mainMenuBar() const { return menuBar_; }
    [[nodiscard]] NavigationBar* navigationBar() const { return navigationBar_; }
    // The area that holds the controls, inside the scroll area that is the
    // window's central widget.
    [[nodiscard]] QWidget* contentArea() const { return content_; }
    [[nodiscard]] QScrollArea* scrollArea() const { return scrollArea_; }

    // The controls, in the order they are built (also the tab order).
    [[nodiscard]] ListBox* mainLB() const { return mainLB_; }
    [[nodiscard]] QComboBox* manuscriptPU() const { return manuscriptPU_; }
    [[nodiscard]] QComboBox* editionPU() const { return editionPU_; }
    [[nodiscard]] QComboBox* laisseVersePU() const { return laisseVersePU_; }
    [[nodiscard]] SearchField* searchTF() const { return searchTF_; }
    [[nodiscard]] QPushButton* searchBT() const { return searchBT_; }
    [[nodiscard]] ST* st(int index) const; // 0-3, 5-7; null for others
    [[nodiscard]] QLineEdit* statusST() const { return statusST_; }
    [[nodiscard]] CorrespondanceLB* correspondanceLB(int index) const;
    [[nodiscard]] MsST* msST(int index) const;
    [[nodiscard]] LogoCanvas* canvas1() const { return canvas1_; }
    [[nodiscard]] QComboBox* fontPU() const { return fontPU_; }
    [[nodiscard]] QComboBox* sizePU() const { return sizePU_; }
    [[nodiscard]] QToolButton* copyBT() const { return copyBT_; }
    [[nodiscard]] PrevNextLaisse* prevNextLaisse(int index) const;
    [[nodiscard]] LogoCanvas* canvas2() const { return canvas2_; }
    [[nodiscard]] MapWindow* mapWindow() const { return mapWindow_; } // null until first shown

    // The map of the poem (MainWindowMap.cpp): its window, its export, and
    // opening a laisse clicked on it (ReadingSession::openPlace).
    void showMap();
    void exportMap();
    void openLaisse(const QString& siglum, qint64 ownLaisse);

    // File ▸ Export Apparatus… (MainWindowApparatus.cpp): asks what to export,
    // then for the file, and writes it.
    void exportApparatus();
    // The tradition measured (MainWindowTradition.cpp): its window, and its
    // strips of the nearest witness under the map's bands.
    void openTradition();
    void showTraditionOnMap(std::shared_ptr<const TraditionResult> result);
    [[nodiscard]] TraditionWindow* traditionWindow() const { return tradition_; }

    // The synoptic view of the place being read (MainWindowSynopsis.cpp): opened
    // by the File menu, it follows every new place while it is shown.
    void openSynopsis();
    void exportSynopsis();
    [[nodiscard]] SynopsisWindow* synopsisWindow() const { return synopsis_; }

    [[nodiscard]] SearchDock* searchDock() const { return searchDock_; }

    // Writes the settings file and the history, as closing the window does:
    // for a quit that closes no window (a termination signal).
    void saveState();
    // Printing (MainWindowPrint.cpp): the view last given the focus (the
    // laisse, the synopsis, the concordance or the map) on pages, printed,
    // previewed or written as PDF. printedView() is null when that view shows
    // nothing; the actions then say so.
    enum class PrintedView { Laisse, Synopsis, Concordance, Map };
    [[nodiscard]] PrintedView viewToPrint() const { return viewToPrint_; }
    [[nodiscard]] std::unique_ptr<PrintedPages> printedView();
    void printView();
    void previewView();
    void exportViewAsPdf();
    // The facsimile beside the text (MainWindowFacsimile.cpp): the dock that
    // follows the text list, and the dialog choosing each witness's images.
    void showFacsimile();
    void chooseFacsimiles();
    [[nodiscard]] FacsimileDock* facsimileDock() const { return facsimileDock_; }

    // Ctrl+F: shows the search panel with the keyboard in its field.
    void showSearch();
    // Shows the laisse of the witness that holds the verse, the verse
    // selected: a search hit's, a concordance line's or a synopsis cell's.
    void openVerse(const QString& witness, const QString& laisse, const QString& verse);

    // The scholar's notes (MainWindowNotes.cpp): the Notes panel, bookmarks,
    // reading lists, the markers beside noted verses. Null without a notes
    // database (the reader works without).
    [[nodiscard]] NotesDatabase* notesDatabase() const { return notes_.get(); }
    [[nodiscard]] NotesDock* notesDock() const { return notesDock_; }
    [[nodiscard]] PlacesWindow* placesWindow() const { return places_; }
    void showNotes();
    bool addNoteHere(const QString& body = {});
    bool addBookmarkHere(const QString& label);
    void showPlaces(bool lists);
    // The verses selected in the text list, or the laisse shown.
    [[nodiscard]] std::optional<NotePlace> placeRead() const;
    // A place a notes view asks for (witness, own laisse, verse to mark or 0).
    void openNotePlace(const QString& witness, int laisse, int verse);
    // Imports an export of any format (Notes > Import Notes… asks for the
    // file); message: what was added and kept twice, or why nothing was.
    bool importNotesFrom(const QString& path, QString* message);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    // Building (MainWindowControls.cpp).
    void buildControls(const MainWindowOptions& options);
    void place(QWidget* control); // at its row of DesignedPlaces()
    void connectControls();
    void connectSynopsis();
    void connectLanguageMenu(); // MainWindowLanguage.cpp
    void fitCaptions();
    void chooseLanguage(const QAction* choice);
    void showSynopsisPlace();
    void connectFacsimile();
    void followWithFacsimile();
    void openControls();
    void describeControls(); // MainWindowDescriptions.cpp
    void connectKeys();      // MainWindowKeys.cpp
    void fitToScreen();
    // Fits the window again the first time its frame is known; true once
    // nothing is left to wait for.
    bool fitOnceFramed();
    void watchForFrame();
    void stopFrameWatch();
    // Without a data set (MainWindowNoData.cpp).
    [[nodiscard]] QString missingDataText() const;
    void explainMissingData();
    // Shows a hidden dock beside the controls, the window grown by its width
    // (*grownBy says by how much), or floating over the window's right side
    // where the screen has no room for it (see showSearch).
    void showDockBeside(QDockWidget* dock, int dockWidth, int minimumWidth, int* grownBy);
    // Wanted (a geometry without the frame) within the free area of its screen.
    [[nodiscard]] QRect fittedToScreen(QRect wanted) const;

    // The handlers: each forwards one user action to the session.
    void onManuscriptPU(int position);
    void onEditionPU(int position);
    void onLaisseVersePU(int position);
    void onMainLBSelection();
    void onCorrespondanceLB(CorrespondanceLB* member);
    void onPrevNextLaisse(PrevNextLaisse* member);
    void onFontPU(int row);
    void onSizePU(const QString& text);
    void onCopy(int position);
    void onLookUp();
    void focusSearchField();
    void copyListRow(const CorrespondanceLB* list);

    // Showing the session's state; never runs a handler.
    void showWitnessMenu();
    void showStatus();
    void showText();
    void showList(int index);
    void applyListFont();
    void giveBackSearchWidth();
    void showHistory();
    void connectPrinting();
    void followFocus(QWidget* now);

    void buildNotes(const MainWindowOptions& options);
    void showNoteMarkers();
    void exportNotes();
    void importNotes();

    // Settings file (MainWindowSettings.cpp).
    void applySettings();
    void saveSettings() const;

    const ThisApp& app_;
    ReadingSession session_;
    MainMenuBar* menuBar_ = nullptr;
    NavigationBar* navigationBar_ = nullptr;
    QScrollArea* scrollArea_ = nullptr;
    QWidget* content_ = nullptr;
    bool shownOnce_ = false;
    bool framedOnce_ = false; // fitted again once the window system's frame was known
    // How long after the first showing the frame is looked for: a manager
    // frames a window within a few tenths of a second; without one there
    // is no frame to wait for.
    static constexpr int FrameWatchInterval = 50; // ms
    static constexpr int FrameWatchTries = 60;
    QTimer* frameWatch_ = nullptr; // while the frame is looked for
    static constexpr int NotesGap = 8; // between the window and the notes panel beside it
    AnchorLayout* layout_ = nullptr;

    ListBox* mainLB_ = nullptr;
    QComboBox* manuscriptPU_ = nullptr;
    QComboBox* editionPU_ = nullptr;
    QComboBox* laisseVersePU_ = nullptr;
    SearchField* searchTF_ = nullptr;
    QPushButton* searchBT_ = nullptr;
    std::array<ST*, 8> st_{};
    QLineEdit* statusST_ = nullptr;
    std::array<CorrespondanceLB*, ReadingSession::ListCount> correspondanceLB_{};
    std::array<MsST*, ReadingSession::ListCount> msST_{};
    LogoCanvas* canvas1_ = nullptr;
    QComboBox* fontPU_ = nullptr;
    QComboBox* sizePU_ = nullptr;
    QToolButton* copyBT_ = nullptr;
    std::array<PrevNextLaisse*, 2> prevNextLaisse_{};
    LogoCanvas* canvas2_ = nullptr;
    SearchDock* searchDock_ = nullptr; // outside the designed layout: a dock, hidden at first
    int searchWidth_ = 0;              // what the window grew by for the docked panel

    // The session's revisions of the rows the lists show: a new revision means
    // new rows (even equal ones, which puts a sorted list back in table
    // order), the same one a change of selection alone.
    quint64 shownTextRevision_ = 0;
    std::array<quint64, ReadingSession::ListCount> shownListRevisions_{};
    QString fontFamily_; // empty: the system font
    SynopsisWindow* synopsis_ = nullptr;
    bool synopsisWrap_ = true; // from the settings file, until the view exists

    [[nodiscard]] std::shared_ptr<const PoemMap> poemMap();
    std::shared_ptr<const PoemMap> poemMap_; // built when first needed
    MapWindow* mapWindow_ = nullptr;
    PrintedView viewToPrint_ = PrintedView::Laisse;

    std::unique_ptr<NotesDatabase> notes_;
    NotesDock* notesDock_ = nullptr;
    PlacesWindow* places_ = nullptr;
    TraditionWindow* tradition_ = nullptr;

    std::shared_ptr<FacsimileLibrary> facsimiles_;
    FacsimileDock* facsimileDock_ = nullptr; // a dock outside the designed layout, hidden at first
    int facsimileWidth_ = 0;                 // what the window grew by for it
};

} // namespace corvane

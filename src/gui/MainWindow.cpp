#include "gui/MainWindow.h"

#include "base/NumberText.h"
#include "base/SameElements.h"
#include "gui/AnchorLayout.h"
#include "gui/ControlGroups.h"
#include "gui/FacsimileDock.h"
#include "gui/LogoCanvas.h"
#include "gui/MainMenuBar.h"
#include "gui/NavigationBar.h"
#include "gui/NotesDock.h"
#include "gui/PlacesWindow.h"
#include "notes/NotesDatabase.h"
#include "gui/ScreenFit.h"
#include "gui/SearchDock.h"
#include "gui/SearchField.h"
#include "gui/WindowTexts.h"
#include "search/SearchIndex.h"
#include "startup/ThisApp.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <algorithm>

namespace corvane {

MainWindow::MainWindow(const ThisApp& app, QWidget* parent)
    : MainWindow(app, MainWindowOptions{}, parent) {}

MainWindow::MainWindow(const ThisApp& app, const MainWindowOptions& options, QWidget* parent)
    : QMainWindow(parent), app_(app), session_(app.data()) {
    setObjectName(QStringLiteral("MainWindow"));
    menuBar_ = new MainMenuBar(this);
    setMenuBar(menuBar_);
    navigationBar_ = new NavigationBar(this);
    addToolBar(Qt::TopToolBarArea, navigationBar_);
    setWindowTitle(texts::windowTitle());
    setWindowFlag(Qt::WindowFullscreenButtonHint, false);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);

    buildControls(options);
    // The bars above the content area take what the layout gives them.
    const int menuBarHeight = menuBar_->isNativeMenuBar() ? 0 : menuBar_->sizeHint().height();
    resize(DesignSize.width(), DesignSize.height() + menuBarHeight);
    layout()->activate();
    resize(size() + DesignSize - centralWidget()->size());
    applyListFont();

    connectControls();
    openControls();
    describeControls();
    connectKeys();
    applySettings();

    searchDock_ = new SearchDock(app.data(), this, options.buildSearchIndex);
    if (!app.sharedIdentity().isEmpty())
        searchDock_->keepIndexIn(app.sharedFile(QString::fromUtf16(SearchIndex::KeptFileName)),
                                 app.sharedIdentity());
    addDockWidget(Qt::RightDockWidgetArea, searchDock_);
    searchDock_->hide();
    connect(menuBar_->EditFind(), &QAction::triggered, this, &MainWindow::showSearch);
    connect(searchDock_, &SearchDock::verseActivated, this, &MainWindow::openVerse);
    connect(searchDock_, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        if (!visible)
            giveBackSearchWidth();
    });
    connect(searchDock_, &QDockWidget::topLevelChanged, this, [this](bool floating) {
        if (floating)
            giveBackSearchWidth();
    });

    if (!session_.data())
        explainMissingData();
    buildNotes(options);
    connectFacsimile();

    fitToScreen();
    showHistory();
    focusSearchField();
}

// The panel docks beside the controls, never over them: the window grows by
// the panel's width while it is docked, so every control keeps its geometry.
// Where the screen lacks room beside a window whose controls fit it, the
// panel takes what room there is, or floats over the window's right side
// rather than making the controls scroll sideways. On a screen too narrow
// for the controls themselves, the window grows only to the screen's edge
// (moving left if it must) and the controls scroll, as they do on any screen
// smaller than the window's design: the panel is never placed off the screen.
void MainWindow::showSearch() {
    raise();
    activateWindow(); // also asked from the map or the synoptic view
    showDockBeside(searchDock_, SearchDock::DockedWidth, SearchDock::MinimumDockedWidth,
                   &searchWidth_);
    searchDock_->focusField();
}

void MainWindow::showDockBeside(QDockWidget* dock, int dockWidth, int minimumWidth,
                                int* grownBy) {
    if (!dock->isHidden() || dock->isFloating() || *grownBy != 0)
        return;
    const int separator = style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, this);
    const QRect room = fittedToScreen(QRect(geometry().topLeft(), QSize(32000, height())));
    const PanelPlace place =
        placeSidePanel(scrollArea_->viewport()->width() - DesignSize.width(),
                       room.width() - width(), dockWidth + separator, minimumWidth + separator);
    if (place.floating) {
        dock->setFloating(true);
        dock->setGeometry(room.right() + 1 - place.width, geometry().top(), place.width,
                          height());
        dock->show();
        return;
    }
    QRect grown = geometry();
    grown.setWidth(grown.width() + place.grow);
    grown = fittedToScreen(grown);
    *grownBy = std::max(0, grown.width() - width());
    setGeometry(grown);
    dock->show();
    const int docked = place.width - separator;
    resizeDocks({dock}, {docked}, Qt::Horizontal);
    // Once the panel's own widgets have laid themselves out, the dock area
    // takes the width again, so the controls keep theirs.
    QTimer::singleShot(0, dock, [this, dock, docked] {
        resizeDocks({dock}, {docked}, Qt::Horizontal);
    });
}

void MainWindow::giveBackSearchWidth() {
    if (searchWidth_ == 0)
        return;
    resize(width() - searchWidth_, height());
    searchWidth_ = 0;
}

void MainWindow::openVerse(const QString& witness, const QString& laisse,
                           const QString& verse) {
    session_.openPlace(witness, ReadNumber(laisse), ReadNumber(verse));
}

MainWindow::~MainWindow() {
    // The dock outlives this class's part of the object while QWidget closes its
    // children, and its visibility signal must not reach a half-destroyed window.
    searchDock_->disconnect(this);
    facsimileDock_->disconnect(this);
    // Focus moves while QWidget deletes the children; what follows it must
    // not be called on a window that is no longer one.
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
    // The notes views use the notes database, a member that dies before
    // QWidget deletes the children.
    delete places_;
    delete notesDock_;
}

ST* MainWindow::st(int index) const {
    return index >= 0 && index < int(st_.size()) ? st_.at(index) : nullptr;
}

CorrespondanceLB* MainWindow::correspondanceLB(int index) const {
    return index >= 0 && index < int(correspondanceLB_.size()) ? correspondanceLB_.at(index)
                                                               : nullptr;
}

MsST* MainWindow::msST(int index) const {
    return index >= 0 && index < int(msST_.size()) ? msST_.at(index) : nullptr;
}

PrevNextLaisse* MainWindow::prevNextLaisse(int index) const {
    return index >= 0 && index < int(prevNextLaisse_.size()) ? prevNextLaisse_.at(index) : nullptr;
}

void MainWindow::closeEvent(QCloseEvent* event) {
    saveState();
    QMainWindow::closeEvent(event);
    if (event->isAccepted())
        stopFrameWatch();
}

void MainWindow::saveState() {
    // The settings keep the window's size without the panels.
    searchDock_->hide();
    facsimileDock_->hide();
    saveSettings();
}

void MainWindow::onManuscriptPU(int position) {
    if (!session_.chooseWitness(position))
        showWitnessMenu();
}

void MainWindow::onEditionPU(int position) {
    if (!session_.chooseEdition(position)) {
        const QSignalBlocker quiet(editionPU_);
        editionPU_->setCurrentIndex(session_.edition());
    }
}

void MainWindow::onLaisseVersePU(int position) {
    if (!session_.chooseMode(position)) {
        const QSignalBlocker quiet(laisseVersePU_);
        laisseVersePU_->setCurrentIndex(session_.mode());
    }
}

void MainWindow::onMainLBSelection() {
    if (!session_.selectTextRows(mainLB_->selectedRows()))
        showText();
}

void MainWindow::onCorrespondanceLB(CorrespondanceLB* member) {
    const QList<int> rows = member->selectedRows();
    if (!session_.pickCorrespondence(member->index(), rows.isEmpty() ? -1 : rows.first()))
        showList(member->index());
}

void MainWindow::onPrevNextLaisse(PrevNextLaisse* member) {
    session_.pressPrevNext(member->index());
}

void MainWindow::onFontPU(int row) {
    fontFamily_ = row >= 0 ? fontPU_->itemText(row) : QString();
    applyListFont();
}

void MainWindow::onSizePU(const QString& text) {
    session_.setSizeText(text);
}

void MainWindow::onCopy(int position) {
    if (const std::optional<QString> text = session_.copy(position))
        QGuiApplication::clipboard()->setText(*text);
}

// After a lookup the next number can be typed at once: it replaces the last.
void MainWindow::onLookUp() {
    session_.OKpressed();
    focusSearchField();
}

void MainWindow::focusSearchField() {
    searchTF_->setFocus(Qt::ShortcutFocusReason);
    searchTF_->selectAll();
}

void MainWindow::copyListRow(const CorrespondanceLB* list) {
    const QString text = list->selectedText();
    if (!text.isEmpty())
        QGuiApplication::clipboard()->setText(text);
}

void MainWindow::showWitnessMenu() {
    const QSignalBlocker quiet(manuscriptPU_);
    manuscriptPU_->setCurrentIndex(session_.witnessMenu());
}

void MainWindow::showStatus() {
    statusST_->setText(session_.status());
    statusST_->setCursorPosition(0);
}

void MainWindow::showText() {
    const QSignalBlocker quiet(mainLB_);
    const bool newRows = session_.textRevision() != shownTextRevision_;
    if (newRows) {
        shownTextRevision_ = session_.textRevision();
        mainLB_->setRows(session_.textRows());
    }
    if (!sameElements(mainLB_->selectedRows(), session_.textSelection()))
        mainLB_->selectRows(session_.textSelection());
    // The verse a lookup marks is brought into view, and the arrow keys move on from it.
    if (newRows && !session_.textSelection().isEmpty())
        mainLB_->showRow(session_.textSelection().constFirst());
    navigationBar_->setLocation(session_.location());
    showNoteMarkers();
}

void MainWindow::showHistory() {
    // A history kept from a run with data has nothing to show without it.
    const bool data = session_.data() != nullptr;
    navigationBar_->setHistoryState(data && session_.canGoBack(), data && session_.canGoForward());
    navigationBar_->setLocation(session_.location());
}

void MainWindow::showList(int index) {
    CorrespondanceLB* list = correspondanceLB(index);
    if (!list)
        return;
    const CorrespondenceList& shown = session_.list(index);
    msST_[index]->setText(shown.title);
    const QSignalBlocker quiet(list);
    if (shown.revision != shownListRevisions_[index]) {
        shownListRevisions_[index] = shown.revision;
        list->setRows(shown.rows);
    }
    const QList<int> selection = shown.selected >= 0 ? QList<int>{shown.selected} : QList<int>{};
    if (!sameElements(list->selectedRows(), selection))
        list->selectRows(selection);
}

// The five text lists share one font: the family chosen in the font menu and
// the size the session applies (0: the system's default size).
void MainWindow::applyListFont() {
    QFont font = QApplication::font();
    if (!fontFamily_.isEmpty())
        font.setFamilies({fontFamily_});
    if (session_.appliedSize() > 0)
        font.setPointSizeF(session_.appliedSize());
    mainLB_->setFont(font);
    for (CorrespondanceLB* list : correspondanceLB_)
        list->setFont(font);
}

} // namespace corvane

#include "gui/MainWindow.h"

#include "base/NumberText.h"
#include "gui/AnchorLayout.h"
#include "gui/ControlGroups.h"
#include "gui/LogoCanvas.h"
#include "gui/MainMenuBar.h"
#include "gui/SearchDock.h"
#include "gui/SearchField.h"
#include "gui/WindowTexts.h"
#include "startup/ThisApp.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolButton>

namespace corvane {

MainWindow::MainWindow(const ThisApp& app, QWidget* parent)
    : MainWindow(app, MainWindowOptions{}, parent) {}

MainWindow::MainWindow(const ThisApp& app, const MainWindowOptions& options, QWidget* parent)
    : QMainWindow(parent), app_(app), session_(app.data()) {
    setObjectName(QStringLiteral("MainWindow"));
    menuBar_ = new MainMenuBar(this);
    setMenuBar(menuBar_);
    setWindowTitle(texts::windowTitle());
    setWindowFlag(Qt::WindowFullscreenButtonHint, false);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);

    buildControls(options);
    const int menuBarHeight = menuBar_->isNativeMenuBar() ? 0 : menuBar_->sizeHint().height();
    resize(DesignSize.width(), DesignSize.height() + menuBarHeight);
    applyListFont();

    connectControls();
    openControls();
    applySettings();

    searchDock_ = new SearchDock(app.data(), this, options.buildSearchIndex);
    addDockWidget(Qt::RightDockWidgetArea, searchDock_);
    searchDock_->hide();
    connect(menuBar_->EditFind(), &QAction::triggered, this, &MainWindow::showSearch);
    connect(searchDock_, &SearchDock::verseActivated, this, &MainWindow::showSearchHit);
    connect(searchDock_, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        if (!visible)
            giveBackSearchWidth();
    });
    connect(searchDock_, &QDockWidget::topLevelChanged, this, [this](bool floating) {
        if (floating)
            giveBackSearchWidth();
    });
}

// The panel docks beside the controls, never over them: the window grows by
// the panel's width while it is docked, so every control keeps its geometry.
void MainWindow::showSearch() {
    if (searchDock_->isHidden() && !searchDock_->isFloating() && searchWidth_ == 0) {
        searchWidth_ = SearchDock::DockedWidth +
                       style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, this);
        resize(width() + searchWidth_, height());
        searchDock_->show();
        resizeDocks({searchDock_}, {SearchDock::DockedWidth}, Qt::Horizontal);
    }
    searchDock_->focusField();
}

void MainWindow::giveBackSearchWidth() {
    if (searchWidth_ == 0)
        return;
    resize(width() - searchWidth_, height());
    searchWidth_ = 0;
}

void MainWindow::showSearchHit(const QString& witness, const QString& laisse,
                               const QString& verse) {
    const int position = static_cast<int>(ReadingSession::witnessItems().indexOf(witness));
    if (position < 0)
        return;
    // Choosing the menu's own witness again runs no handler, yet a click in a
    // correspondence list may have left another witness being read.
    if (session_.witnessMenu() == position && session_.CurrentSigla() != witness)
        session_.chooseWitness(-1);
    session_.chooseWitness(position);
    session_.GetLaisseText(laisse, ReadNumber(verse), true);
    session_.Search(laisse, 0);
    const QList<QTreeWidgetItem*> selected = mainLB_->selectedItems();
    if (!selected.isEmpty())
        mainLB_->scrollToItem(selected.constFirst(), QAbstractItemView::PositionAtCenter);
}

MainWindow::~MainWindow() = default;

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
    searchDock_->hide(); // the settings keep the window's size without the panel
    saveSettings();
    QMainWindow::closeEvent(event);
}

// The search button is the window's default button: Return pressed in any
// control that lets the key through (every control but the search field,
// which runs the search itself, and open pop-up lists) presses it.
void MainWindow::keyPressEvent(QKeyEvent* event) {
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        modifiers == Qt::NoModifier && searchBT_->isEnabled()) {
        event->accept();
        searchBT_->click();
        return;
    }
    QMainWindow::keyPressEvent(event);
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
    if (session_.textRevision() != shownTextRevision_) {
        shownTextRevision_ = session_.textRevision();
        mainLB_->setRows(session_.textRows());
    }
    if (mainLB_->selectedRows() != session_.textSelection())
        mainLB_->selectRows(session_.textSelection());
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
    if (list->selectedRows() != selection)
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

// Building the main window's controls, in the order of the tab chain.
#include "base/BuildConfig.h"
#include "gui/AnchorLayout.h"
#include "gui/ControlGroups.h"
#include "gui/DesignedPlaces.h"
#include "gui/LogoCanvas.h"
#include "gui/MainMenuBar.h"
#include "gui/MainWindow.h"
#include "gui/SearchField.h"
#include "gui/TextContrast.h"
#include "gui/WindowTexts.h"
#include "startup/StartupPaths.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <limits>

namespace corvane {

namespace {

// The menu is filled and its choice set before connectControls runs, so this first selection
// reaches no handler.
QComboBox* popUpMenu(const QString& name, const QStringList& items, int selected, QWidget* parent) {
    auto* menu = new QComboBox(parent);
    menu->setObjectName(name);
    menu->addItems(items);
    menu->setCurrentIndex(selected);
    return menu;
}

// Copies the control's palette, changes the one role and sets it back, so every other role keeps
// its colour.
void setTextColour(QWidget* control, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = control->palette();
    palette.setColor(role, colour);
    control->setPalette(palette);
}

ST* label(int index, const QString& text, QWidget* parent) {
    auto* control = new ST(index, text, parent);
    control->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return control;
}

// Wrapped text hangs from the top of its place; its colour is what ReadableOn gives for the accent
// against the palette's window ground, with the palette's own text colour passed as the other
// choice.
ST* multiLineLabel(int index, const QString& text, const QColor& colour, QWidget* parent) {
    auto* control = new ST(index, text, parent);
    control->setWordWrap(true);
    control->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const QPalette& palette = control->palette();
    setTextColour(control, QPalette::WindowText,
                  ReadableOn(colour, palette.color(QPalette::Window),
                             palette.color(QPalette::WindowText)));
    return control;
}

// The logo pictures lie in "resources" beside the program in a build folder
// and beside the installed Data.zip once installed.
QString programResources() {
    // The first search folder that holds a "resources" folder wins; when none does, the path under
    // the first one is returned, which the logos then fail to find.
    const QStringList folders = StartupPaths::programSearchFolders();
    for (const QString& folder : folders) {
        const QString resources = QDir(folder).filePath(QStringLiteral("resources"));
        if (QFileInfo(resources).isDir())
            return resources;
    }
    return QDir(folders.constFirst()).filePath(QStringLiteral("resources"));
}

} // namespace

// A control missing from the design table is a fault of this file, found by
// the first start of the window in any test.
void MainWindow::place(QWidget* control) {
    // The design table is keyed by object name, so each control's name must be set before it is
    // placed; an unknown name stops the program at once.
    const DesignedPlace* designed = findDesignedPlace(control->objectName());
    if (!designed)
        qFatal("no designed place for the control %s", qPrintable(control->objectName()));
    layout_->addAnchored(control, designed->geometry, designed->anchors);
}

void MainWindow::buildControls(const MainWindowOptions& options) {
    // Below the designed size the content area keeps it and scrolls.
    scrollArea_ = new QScrollArea(this);
    scrollArea_->setObjectName(QStringLiteral("ContentScroller"));
    scrollArea_->setFrameShape(QFrame::NoFrame);
    scrollArea_->setWidgetResizable(true);
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("Content"));
    content->setMinimumSize(DesignSize);
    // The layout's anchors and the table's geometries are both measured against DesignSize, and
    // the layout works inside the content widget.
    layout_ = new AnchorLayout(DesignSize, content);
    scrollArea_->setWidget(content);
    setCentralWidget(scrollArea_);
    content_ = content;

    // An empty option takes the program's own resources folder or home page.
    const QString resources =
        options.resourcesFolder.isEmpty() ? programResources() : options.resourcesFolder;
    const QUrl homePage =
        options.homePage.isEmpty() ? QUrl(QString::fromUtf8(build::HomePage)) : options.homePage;

    mainLB_ = new ListBox({tr("Folio"), tr("Laisse"), tr("Verse"), tr("Text")}, {10, 10, 10},
                          QAbstractItemView::ExtendedSelection, 2, content);
    mainLB_->setObjectName(QStringLiteral("MainLB"));
    place(mainLB_);

    // Each menu opens on the session's current choice, so what is shown and what the session holds
    // agree before any signal is connected.
    manuscriptPU_ = popUpMenu(QStringLiteral("ManuscriptPU"), ReadingSession::witnessItems(),
                              session_.witnessMenu(), content);
    place(manuscriptPU_);
    editionPU_ = popUpMenu(QStringLiteral("EditionPU"), ReadingSession::editionItems(),
                           session_.edition(), content);
    place(editionPU_);
    laisseVersePU_ = popUpMenu(QStringLiteral("LaisseVersePU"), ReadingSession::modeItems(),
                               session_.mode(), content);
    place(laisseVersePU_);

    searchTF_ = new SearchField(content);
    searchTF_->setObjectName(QStringLiteral("SearchTF"));
    // Lifts QLineEdit's default limit of 32767 characters so a pasted search is never cut.
    searchTF_->setMaxLength(std::numeric_limits<int>::max());
    searchTF_->setText(session_.searchText());
    place(searchTF_);

    searchBT_ = new QPushButton(tr("OK"), content);
    searchBT_->setObjectName(QStringLiteral("SearchBT"));
    searchBT_->setDefault(true);
    place(searchBT_);

    // st_ has eight slots but only 0-3 and 5-7 are filled; slot 4 stays null, which st(4) then
    // returns.
    st_[0] = label(0, tr("Manuscript"), content);
    place(st_[0]);
    st_[1] = label(1, tr("Edition"), content);
    place(st_[1]);
    st_[2] = label(2, tr("Laisse/Verse"), content);
    place(st_[2]);
    st_[3] = multiLineLabel(3, texts::credits(), texts::accentB(), content);
    place(st_[3]);

    // The cursor at 0 shows the start of a status longer than the field.
    statusST_ = new QLineEdit(session_.status(), content);
    statusST_->setObjectName(QStringLiteral("StatusST"));
    statusST_->setCursorPosition(0);
    // Its grey ground is for light palettes; a dark or high-contrast one keeps its own.
    if (IsLightPalette(statusST_->palette())) {
        setTextColour(statusST_, QPalette::Text, texts::accentA());
        setTextColour(statusST_, QPalette::Base, texts::statusBackground());
    }
    place(statusST_);

    // The lists are all placed before their titles; building order is also tab order, so the tab
    // key runs through the lists in turn. List i shows the session's list i.
    for (int i = 0; i < ReadingSession::ListCount; ++i) {
        correspondanceLB_[i] = new CorrespondanceLB(i, content);
        correspondanceLB_[i]->setSortsOnHeadingClick(true);
        place(correspondanceLB_[i]);
    }
    for (int i = 0; i < ReadingSession::ListCount; ++i) {
        // Each title opens with the session's title for its list; showList replaces it when the
        // list changes.
        msST_[i] = new MsST(i, session_.list(i).title, content);
        place(msST_[i]);
    }

    canvas1_ = new LogoCanvas(resources, QStringLiteral("Belmor_Logo"), homePage, content);
    canvas1_->setObjectName(QStringLiteral("Canvas1"));
    place(canvas1_);

    st_[5] = multiLineLabel(5, texts::listHelp(), texts::accentA(), content);
    place(st_[5]);

    // The font menu stays empty here; openControls fills it once the handlers are connected.
    fontPU_ = new QComboBox(content);
    fontPU_->setObjectName(QStringLiteral("FontPU"));
    place(fontPU_);

    // The size box accepts any typed size: NoInsert keeps typed text out of the item list and no
    // completer turns a partial entry into an offered size.
    sizePU_ = new QComboBox(content);
    sizePU_->setObjectName(QStringLiteral("SizePU"));
    sizePU_->setEditable(true);
    sizePU_->setInsertPolicy(QComboBox::NoInsert);
    sizePU_->setCompleter(nullptr);
    sizePU_->addItems(ReadingSession::sizeItems());
    // A kept size among the items selects that row; any other, say "13" with no such item, is
    // shown as typed text.
    if (const int row = sizePU_->findText(session_.sizeText()); row >= 0)
        sizePU_->setCurrentIndex(row);
    else
        sizePU_->setEditText(session_.sizeText());
    place(sizePU_);

    st_[6] = label(6, tr("Font: "), content);
    st_[6]->setAlignment(Qt::AlignCenter);
    place(st_[6]);

    copyBT_ = new QToolButton(content);
    copyBT_->setObjectName(QStringLiteral("CopyBT"));
    copyBT_->setText(tr("Copy the selection"));
    copyBT_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    copyBT_->setPopupMode(QToolButton::InstantPopup);
    copyBT_->setMenu(new QMenu(copyBT_));
    place(copyBT_);

    // Index 0 is the previous laisse and 1 the next; onPrevNextLaisse passes it to pressPrevNext.
    prevNextLaisse_[0] = new PrevNextLaisse(0, tr("Prevous Laisse"), content);
    place(prevNextLaisse_[0]);
    prevNextLaisse_[1] = new PrevNextLaisse(1, tr("Next Laisse"), content);
    place(prevNextLaisse_[1]);

    st_[7] = multiLineLabel(7, texts::instructions(), texts::accentA(), content);
    place(st_[7]);

    canvas2_ = new LogoCanvas(resources, QStringLiteral("ProjVaudrel2"), homePage, content);
    canvas2_->setObjectName(QStringLiteral("Canvas2"));
    place(canvas2_);
    // Runs after every captioned control exists.
    fitCaptions();
}

void MainWindow::connectControls() {
    // Runs after buildControls has set every control from the session, so no handler sees the
    // controls' first values.
    connect(mainLB_, &QTreeWidget::itemSelectionChanged, this, &MainWindow::onMainLBSelection);
    connect(manuscriptPU_, &QComboBox::currentIndexChanged, this, &MainWindow::onManuscriptPU);
    connect(editionPU_, &QComboBox::currentIndexChanged, this, &MainWindow::onEditionPU);
    connect(laisseVersePU_, &QComboBox::currentIndexChanged, this, &MainWindow::onLaisseVersePU);
    // Each edit goes straight to the session, so the text a lookup uses is always the field's
    // current text.
    connect(searchTF_, &QLineEdit::textChanged, &session_, &ReadingSession::setSearchText);
    connect(searchTF_, &SearchField::returnKeyPressed, this, &MainWindow::onLookUp);
    connect(searchBT_, &QPushButton::clicked, this, &MainWindow::onLookUp);
    // The main list copies through the session's copy form 0; a correspondence list copies its own
    // selected text.
    connect(mainLB_, &ListBox::copyRequested, this, [this] { onCopy(0); });
    // Each lambda captures its list, so one handler serves every list and learns which one sent
    // the signal.
    for (CorrespondanceLB* member : correspondanceLB_) {
        connect(member, &QTreeWidget::itemSelectionChanged, this,
                [this, member] { onCorrespondanceLB(member); });
        connect(member, &ListBox::copyRequested, this, [this, member] { copyListRow(member); });
    }
    connect(fontPU_, &QComboBox::currentIndexChanged, this, &MainWindow::onFontPU);
    // editTextChanged fires on every keystroke, so the session receives each partial size as it is
    // typed.
    connect(sizePU_, &QComboBox::editTextChanged, this, &MainWindow::onSizePU);
    for (PrevNextLaisse* member : prevNextLaisse_)
        connect(member, &QPushButton::clicked, this, [this, member] { onPrevNextLaisse(member); });

    // Without a data set there is no map to show.
    menuBar_->FileMap()->setEnabled(session_.data() != nullptr);
    menuBar_->FileExportMap()->setEnabled(session_.data() != nullptr);
    connect(menuBar_->FileMap(), &QAction::triggered, this, &MainWindow::showMap);
    connect(menuBar_->FileExportMap(), &QAction::triggered, this, &MainWindow::exportMap);
    menuBar_->FileExportApparatus()->setEnabled(session_.data() != nullptr);
    connect(menuBar_->FileExportApparatus(), &QAction::triggered, this,
            &MainWindow::exportApparatus);
    menuBar_->FileTradition()->setEnabled(session_.data() != nullptr);
    connect(menuBar_->FileTradition(), &QAction::triggered, this, &MainWindow::openTradition);
    // The session's change signals drive the show methods; these block the controls' signals while
    // they update them, so a shown change never loops back into a handler.
    connect(&session_, &ReadingSession::witnessMenuChanged, this, &MainWindow::showWitnessMenu);
    connect(&session_, &ReadingSession::statusChanged, this, &MainWindow::showStatus);
    connect(&session_, &ReadingSession::textChanged, this, &MainWindow::showText);
    connect(&session_, &ReadingSession::listChanged, this, &MainWindow::showList);
    connect(&session_, &ReadingSession::sizeChanged, this, &MainWindow::applyListFont);
    connectSynopsis();
    connectPrinting();
    connectLanguageMenu();
    connect(&session_, &ReadingSession::historyChanged, this, &MainWindow::showHistory);
}

// What the controls do when they open: the font menu lists the installed
// families (selecting none), the copy button gets its menu.
void MainWindow::openControls() {
    {
        // Adding items to an empty combo box makes the first one current and emits
        // currentIndexChanged; the blocker keeps that from choosing the first family, and index -1
        // then selects none.
        const QSignalBlocker quiet(fontPU_);
        fontPU_->addItems(QFontDatabase::families());
        fontPU_->setCurrentIndex(-1);
    }
    // Each copy form becomes a menu action carrying its position, which onCopy hands to the
    // session; position 0 is also the form the main list's copy request uses.
    const QStringList forms = ReadingSession::copyItems();
    for (int position = 0; position < forms.size(); ++position)
        connect(copyBT_->menu()->addAction(forms.at(position)), &QAction::triggered, this,
                [this, position] { onCopy(position); });
}

} // namespace corvane

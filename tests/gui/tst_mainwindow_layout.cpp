/*
 * Checks the main window against its design table and its look at start. One window, opened in
 * initTestCase, serves every test, and init resizes its content back to MainWindow::DesignSize
 * before each test, while other changes such as the chosen font or a looked-up laisse carry over.
 * Each control is checked at the design size, grown by 300 × 200 and shrunk below it, against a
 * place computed apart from AnchorLayout, whose rule is also tested on its own. Further tests read
 * the tab order, captions, menus, colours, list columns and menu bar, and drive the font and size
 * boxes to see the five lists follow them.
 */
#include "WindowDriver.h"
#include "WindowFixture.h"
#include "gui/AnchorLayout.h"
#include "gui/DesignedPlaces.h"
#include "gui/LogoCanvas.h"
#include "gui/MainMenuBar.h"

#include <QAction>
#include <QApplication>
#include <QFontDatabase>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QSet>
#include <QToolButton>

using namespace corvane;
using namespace corvane::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// Where a control must stand once the content area has grown by dx and dy:
// written out here, apart from the layout's own arithmetic, so that one checks
// the other.
QRect expectedPlace(QRect design, Anchors anchors, int dx, int dy) {
    QRect r = design;
    // Anchored left and right, the width takes all of dx; anchored right only, the control moves
    // by dx; anchored left only or neither, x and width stay. For example, (100, 50, 200, 40)
    // anchored right and grown by 300 becomes (400, 50, 200, 40).
    if ((anchors & AnchorLeft) && (anchors & AnchorRight))
        r.setWidth(design.width() + dx);
    else if (anchors & AnchorRight)
        r.translate(dx, 0);
    // The same rule on the vertical axis, with top, bottom and dy.
    if ((anchors & AnchorTop) && (anchors & AnchorBottom))
        r.setHeight(design.height() + dy);
    else if (anchors & AnchorBottom)
        r.translate(0, dy);
    return r;
}

void resizeContent(MainWindow& window, QSize content) {
    // The window's size less its central widget's is the room taken around it, such as the menu
    // bar, so adding it makes the central widget exactly the size of content.
    const QSize chrome = window.size() - window.centralWidget()->size();
    window.resize(content + chrome);
    // Lets the resize and the layout run before the caller reads any geometry.
    QCoreApplication::processEvents();
}

QColor colour(const QWidget* widget, QPalette::ColorRole role) {
    return widget->palette().color(role);
}

} // namespace

class MainWindowLayoutTest : public QObject {
    Q_OBJECT

    WindowFixture fixture_;
    // Opened once in initTestCase and shared by every test of the class.
    std::unique_ptr<MainWindow> window_;

    template <typename T = QWidget> T* control(const char* name) const {
        return window_->findChild<T*>(QString::fromLatin1(name));
    }

private Q_SLOTS:
    // With quitting on the last window turned off, the application outlives any window that closes
    // during the run.
    void initTestCase() {
        QGuiApplication::setQuitOnLastWindowClosed(false);
        window_ = fixture_.open();
    }
    // Each test starts from the design size, whatever size the test before it left.
    void init() { resizeContent(*window_, MainWindow::DesignSize); }

    void windowProperties() {
        // After init the central widget is at MainWindow::DesignSize, which this sets at 1404 ×
        // 1021.
        QCOMPARE(window_->centralWidget()->size(), QSize(1404, 1021));
        QCOMPARE(window_->minimumSize(), QSize(64, 64));
        QCOMPARE(window_->maximumSize(), QSize(32000, 32000));
        QVERIFY(!window_->windowFlags().testFlag(Qt::WindowFullscreenButtonHint));
        QVERIFY(window_->windowTitle().contains(u"Thibor Dravelle"_s));
        QVERIFY(window_->windowTitle().startsWith(u"Corvane"_s));
        QCOMPARE(window_->menuBar(), window_->mainMenuBar());
    }

    void controlTable_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QRect>("design");
        QTest::addColumn<Anchors>("anchors");
        // One row per entry of the design table, carrying its name, class, designed rectangle and
        // anchors.
        for (const DesignedPlace& placed : DesignedPlaces())
            QTest::newRow(placed.name)
                << QString::fromLatin1(placed.name) << QString::fromLatin1(placed.className)
                << placed.geometry << placed.anchors;
    }
    void controlTable() {
        QFETCH(QString, name);
        QFETCH(QString, className);
        QFETCH(QRect, design);
        QFETCH(Anchors, anchors);
        const QList<QWidget*> found = window_->findChildren<QWidget*>(name);
        // The name must be unique in the whole window, not only in the content area.
        QCOMPARE(found.size(), 1);
        QWidget* widget = found.first();
        // The class name is the one the meta-object reports, so a subclass must be named by its
        // own class.
        QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), className);
        QCOMPARE(widget->parentWidget(), window_->contentArea());
        QVERIFY(widget->isVisible());
        QVERIFY(widget->isEnabled());
        QCOMPARE(widget->geometry(), design);

        // Larger than designed: each control keeps its distance to its
        // anchored edges and stretches between opposite ones.
        resizeContent(*window_, QSize(1704, 1221));
        // 1704 × 1221 is 300 wider and 200 taller than the design, which are the dx and dy given
        // to expectedPlace.
        QCOMPARE(window_->centralWidget()->size(), QSize(1704, 1221));
        QCOMPARE(widget->geometry(), expectedPlace(design, anchors, 300, 200));
        // Smaller: the controls keep their designed places and the content scrolls.
        resizeContent(*window_, QSize(1300, 960));
        // 1300 × 960 is below the design in both directions, and that must leave the content area
        // itself at the design size.
        QCOMPARE(window_->centralWidget()->size(), QSize(1300, 960));
        QCOMPARE(widget->geometry(), design);
        QCOMPARE(window_->contentArea()->size(), MainWindow::DesignSize);
    }

    // Every control of the content area has its row in the design table, and
    // the table has 29 rows with 29 distinct names, each inside the design area.
    void designTableCoversTheWindow() {
        QSet<QString> names;
        for (const DesignedPlace& placed : DesignedPlaces()) {
            names.insert(QString::fromLatin1(placed.name));
            // Every designed rectangle must lie within the design area; a failure prints its name.
            QVERIFY2(QRect(QPoint(0, 0), MainWindow::DesignSize).contains(placed.geometry),
                     placed.name);
        }
        // The set is as large as the table only if no name repeats.
        QCOMPARE(names.size(), qsizetype(std::size(DesignedPlaces())));
        QCOMPARE(names.size(), 29);
        // Each direct child of the content area must also have a row, so the table and the window
        // agree both ways.
        for (QWidget* child :
             window_->contentArea()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            QVERIFY2(names.contains(child->objectName()), qPrintable(child->objectName()));
    }

    // The layout's rule on its own: anchored to one edge of an axis a control
    // keeps its distance to it, anchored to both it stretches, to neither it
    // stays where it was designed.
    void anchoringArithmetic_data() {
        QTest::addColumn<Anchors>("anchors");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("expected");
        const Anchors L = AnchorLeft, T = AnchorTop, R = AnchorRight, B = AnchorBottom;
        // Designed at (100, 50) 200 x 40 in an area of 1000 x 800.
        QTest::newRow("left top, grown") << (L | T) << QSize(1300, 900) << QRect(100, 50, 200, 40);
        // Anchored right, the 300 extra pixels of width move x from 100 to 400.
        QTest::newRow("top right, grown") << (T | R) << QSize(1300, 900) << QRect(400, 50, 200, 40);
        // Anchored at the bottom too, the 100 extra pixels of height move y from 50 to 150.
        QTest::newRow("right bottom, grown")
            << (R | B) << QSize(1300, 900) << QRect(400, 150, 200, 40);
        QTest::newRow("left bottom, grown")
            << (L | B) << QSize(1300, 900) << QRect(100, 150, 200, 40);
        // With both horizontal anchors, the width grows from 200 by 300 to 500 and x stays at 100.
        QTest::newRow("left right, grown")
            << (L | R) << QSize(1300, 900) << QRect(100, 50, 500, 40);
        // With all four anchors, the width is 500 as above and the height is 40 + 100 = 140.
        QTest::newRow("all four, grown")
            << (L | T | R | B) << QSize(1300, 900) << QRect(100, 50, 500, 140);
        // Without anchors, the control keeps its designed rectangle whatever the area's size.
        QTest::newRow("none, grown") << Anchors(0) << QSize(1300, 900) << QRect(100, 50, 200, 40);
        QTest::newRow("all four, design size")
            << (L | T | R | B) << QSize(1000, 800) << QRect(100, 50, 200, 40);
        // place also moves controls when the area shrinks: an area 100 narrower takes a
        // right-anchored control from x 100 to 0. The window avoids this by keeping its content
        // area at the design size.
        QTest::newRow("top right, narrower") << (T | R) << QSize(900, 800) << QRect(0, 50, 200, 40);
        // An area 600 wide is 400 narrower, so 200 − 400 would be negative; the expected width is
        // 0.
        QTest::newRow("left right, narrower than the control")
            << (L | R) << QSize(600, 800) << QRect(100, 50, 0, 40);
    }
    void anchoringArithmetic() {
        QFETCH(Anchors, anchors);
        QFETCH(QSize, size);
        QFETCH(QRect, expected);
        // The arguments are the designed rectangle, its anchors, the design area's size and the
        // area's present size.
        QCOMPARE(AnchorLayout::place(QRect(100, 50, 200, 40), anchors, QSize(1000, 800), size),
                 expected);
    }

    // Walks the focus chain once round, from the main list back to it, keeping only named,
    // tab-focusable direct children of the content area, so the window's other widgets stay out of
    // the list.
    void tabOrderFollowsTheControlTable() {
        QStringList chain;
        QWidget* widget = window_->mainLB();
        do {
            if (widget->focusPolicy() & Qt::TabFocus && !widget->objectName().isEmpty() &&
                widget->parentWidget() == window_->contentArea())
                chain.append(widget->objectName());
            widget = widget->nextInFocusChain();
        } while (widget != window_->mainLB());
        QCOMPARE(chain,
                 (QStringList{u"MainLB"_s, u"ManuscriptPU"_s, u"EditionPU"_s, u"LaisseVersePU"_s,
                              u"SearchTF"_s, u"SearchBT"_s, u"StatusST"_s, u"CorrespondanceLB(0)"_s,
                              u"CorrespondanceLB(1)"_s, u"CorrespondanceLB(2)"_s,
                              u"CorrespondanceLB(3)"_s, u"FontPU"_s, u"SizePU"_s, u"CopyBT"_s,
                              u"PrevNextLaisse(0)"_s, u"PrevNextLaisse(1)"_s}));
        // The two canvases take no focus, so Tab never stops on them.
        QCOMPARE(window_->canvas1()->focusPolicy(), Qt::NoFocus);
        QCOMPARE(window_->canvas2()->focusPolicy(), Qt::NoFocus);
    }

    void captionsAndInitialContents() {
        const QStringList labels{u"Manuscript"_s, u"Edition"_s, u"Laisse/Verse"_s};
        // st(0) to st(2) carry the three captions and report their own index.
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(window_->st(i)->text(), labels.at(i));
            QCOMPARE(window_->st(i)->index(), i);
        }
        // There is no st(4).
        QVERIFY(!window_->st(4));
        QCOMPARE(window_->st(5)->text(),
                 u"You can get the laisse text of each manuscript by clicking an item of the lists "
                 "(which are made from the laisses' correpondence data of Thibor Dravelle's "
                 "edition)."_s);
        QCOMPARE(window_->st(6)->text(), u"Font: "_s);
        QCOMPARE(window_->st(6)->alignment(), Qt::AlignCenter);
        QCOMPARE(window_->st(7)->text(),
                 u"Select an item in the menus \"manuscript\",  \"edition\" and \"laisse/verse\" "
                 "and input a verse number or laisse number and push the OK button or push the "
                 "return of your keyboard. Then you can get the text of a laisse, and at the same "
                 "time the list of laisse correspondances. "_s);
        // st(3) wraps its text, which is checked only by a word it contains.
        QVERIFY(window_->st(3)->wordWrap());
        QVERIFY(window_->st(3)->text().contains(u"grant"_s));
        for (int i = 0; i < 4; ++i) {
            // The four manuscript captions all start the same, and each of these and each
            // correspondence list reports its index, 0 to 3.
            QCOMPARE(window_->msST(i)->text(), u"名称未設定"_s);
            QCOMPARE(window_->msST(i)->index(), i);
            QCOMPARE(window_->correspondanceLB(i)->index(), i);
        }
        // No ST in the window lets its text be selected or edited.
        for (ST* label : window_->findChildren<ST*>())
            QCOMPARE(label->textInteractionFlags(), Qt::NoTextInteraction);

        QCOMPARE(window_->prevNextLaisse(0)->text(), u"Prevous Laisse"_s);
        QCOMPARE(window_->prevNextLaisse(1)->text(), u"Next Laisse"_s);
        QCOMPARE(window_->searchBT()->text(), u"OK"_s);
        QVERIFY(window_->searchBT()->isDefault());
        QCOMPARE(window_->copyBT()->text(), u"Copy the selection"_s);
        QStringList forms;
        // The copy button's menu offers three numbered forms of copying.
        for (const QAction* item : window_->copyBT()->menu()->actions())
            forms.append(item->text());
        QCOMPARE(forms, (QStringList{u"1: Row data."_s, u"2: Remove markings."_s,
                                     u"3: Arrange for citation."_s}));
        QCOMPARE(window_->searchTF()->text(), QString());
        QVERIFY(window_->searchTF()->hasFrame());
        QVERIFY(window_->searchTF()->placeholderText().isEmpty());
        QCOMPARE(window_->statusST()->text(),
                 u"You can get the laisse text from laisse of verse number."_s);
        QVERIFY(!window_->statusST()->isReadOnly());
    }

    void menusStartWithTheirItems() {
        const auto items = [](const QComboBox* menu) {
            QStringList texts;
            for (int i = 0; i < menu->count(); ++i)
                texts.append(menu->itemText(i));
            return texts;
        };
        // The manuscript box lists seven witnesses, starts at P and cannot be edited.
        QCOMPARE(items(window_->manuscriptPU()),
                 (QStringList{u"P"_s, u"T"_s, u"L"_s, u"C"_s, u"V7"_s, u"V4"_s, u"O"_s}));
        QCOMPARE(window_->manuscriptPU()->currentIndex(), 0);
        // The edition and laisse/verse boxes start at their first items.
        QCOMPARE(items(window_->editionPU()),
                 (QStringList{u"Electronic Edition"_s, u"Dravelle"_s}));
        QCOMPARE(window_->editionPU()->currentIndex(), 0);
        QCOMPARE(items(window_->laisseVersePU()), (QStringList{u"Laisse"_s, u"Verse"_s}));
        QCOMPARE(window_->laisseVersePU()->currentIndex(), 0);
        QVERIFY(!window_->manuscriptPU()->isEditable());

        // Twelve sizes from 10 to 32, two apart. The box is editable and starts at 12, and with no
        // completer the typed text stays as typed, which sizeBoxSetsTheListsSize relies on.
        QCOMPARE(items(window_->sizePU()),
                 (QStringList{u"10"_s, u"12"_s, u"14"_s, u"16"_s, u"18"_s, u"20"_s, u"22"_s,
                              u"24"_s, u"26"_s, u"28"_s, u"30"_s, u"32"_s}));
        QVERIFY(window_->sizePU()->isEditable());
        QCOMPARE(window_->sizePU()->currentText(), u"12"_s);
        QVERIFY(!window_->sizePU()->completer());

        // The font box lists the families in QFontDatabase's order and starts with none chosen,
        // index -1.
        QCOMPARE(items(window_->fontPU()), QFontDatabase::families());
        QCOMPARE(window_->fontPU()->currentIndex(), -1);
    }

    void colours() {
        // One colour for the credits text, another for the help, instructions and status texts.
        // The status field has its own grey background, and st(0) keeps the application's palette.
        const QColor a(2, 0, 128), b(120, 59, 6);
        QCOMPARE(colour(window_->st(3), QPalette::WindowText), b);
        QCOMPARE(colour(window_->st(5), QPalette::WindowText), a);
        QCOMPARE(colour(window_->st(7), QPalette::WindowText), a);
        QCOMPARE(colour(window_->statusST(), QPalette::Text), a);
        QCOMPARE(colour(window_->statusST(), QPalette::Base), QColor(230, 230, 230));
        QCOMPARE(colour(window_->st(0), QPalette::WindowText),
                 QApplication::palette().color(QPalette::WindowText));
    }

    // Shares are percentages of the viewport width for every column but the last: three of 10 for
    // the main list's four columns, and 20 and 40 for the three columns of each correspondence
    // list.
    void listSettings_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("headings");
        QTest::addColumn<QList<int>>("percent");
        QTest::addColumn<int>("selectionMode");
        QTest::newRow("MainLB") << u"MainLB"_s
                                << QStringList{u"Folio"_s, u"Laisse"_s, u"Verse"_s, u"Text"_s}
                                << QList<int>{10, 10, 10}
                                << int(QAbstractItemView::ExtendedSelection);
        for (int i = 0; i < 4; ++i)
            QTest::newRow(qPrintable(memberName(u"CorrespondanceLB"_s, i)))
                << memberName(u"CorrespondanceLB"_s, i)
                << QStringList{u"Ms."_s, u"Dravelle"_s, u"Ed. Electronic"_s} << QList<int>{20, 40}
                << int(QAbstractItemView::SingleSelection);
    }
    void listSettings() {
        QFETCH(QString, name);
        QFETCH(QStringList, headings);
        QFETCH(QList<int>, percent);
        QFETCH(int, selectionMode);
        auto* list = window_->findChild<ListBox*>(name);
        QVERIFY(list);
        QStringList shown;
        for (int c = 0; c < list->columnCount(); ++c)
            shown.append(list->headerItem()->text(c));
        QCOMPARE(shown, headings);
        QCOMPARE(int(list->selectionMode()), selectionMode);
        QVERIFY(!list->header()->isHidden());
        QVERIFY(!list->header()->isSortIndicatorShown());
        QVERIFY(!list->header()->sectionsMovable());
        // A fixed resize mode keeps the reader from dragging the first column's width.
        QCOMPARE(list->header()->sectionResizeMode(0), QHeaderView::Fixed);
        QCOMPARE(list->dragDropMode(), QAbstractItemView::NoDragDrop);
        QVERIFY(!list->acceptDrops());
        QVERIFY(!list->rootIsDecorated());
        QCOMPARE(list->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(list->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
        QVERIFY(list->frameShape() != QFrame::NoFrame);

        // Column widths are shares of the list's width, at any window size.
        for (const QSize& content : {QSize(1404, 1021), QSize(1900, 1100)}) {
            resizeContent(*window_, content);
            const int width = list->viewport()->width();
            int total = 0;
            for (int c = 0; c + 1 < list->columnCount(); ++c) {
                const int section = list->header()->sectionSize(c);
                // A share may be off by one pixel for rounding: a 1380-pixel viewport at 10 %
                // allows 137 to 139.
                QVERIFY2(qAbs(section - width * percent.at(c) / 100) <= 1,
                         qPrintable(u"column %1: %2 of %3"_s.arg(c).arg(section).arg(width)));
                total += section;
            }
            // The last column takes the rest.
            QCOMPARE(list->header()->sectionSize(list->columnCount() - 1), width - total);
        }
    }

    void menuBar_data() {
        QTest::addColumn<int>("menu");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shortcut");
        // Rows give the menu index (0 for File, 1 Edit, 2 Notes), the position, object name,
        // caption and shortcut. Separators have neither caption nor shortcut.
        QTest::newRow("FileSynopsis")
            << 0 << 0 << u"FileSynopsis"_s << u"Synoptic View"_s << u"Ctrl+Shift+Y"_s;
        QTest::newRow("FileExportSynopsis")
            << 0 << 1 << u"FileExportSynopsis"_s << u"Export Synopsis…"_s << u"Ctrl+E"_s;
        QTest::newRow("FileMap") << 0 << 2 << u"FileMap"_s << u"Map of the Poem"_s << u"Ctrl+M"_s;
        QTest::newRow("FileExportMap")
            << 0 << 3 << u"FileExportMap"_s << u"Export Map…"_s << u"Ctrl+Shift+M"_s;
        QTest::newRow("FileExportApparatus")
            << 0 << 4 << u"FileExportApparatus"_s << u"Export Apparatus…"_s << QString();
        QTest::newRow("FileTradition") << 0 << 5 << u"FileTradition"_s
                                       << u"Tradition Measured…"_s << u"Ctrl+Shift+T"_s;
        QTest::newRow("FileFacsimile")
            << 0 << 6 << u"FileFacsimile"_s << u"Facsimile"_s << u"Ctrl+Shift+I"_s;
        QTest::newRow("FileFacsimiles")
            << 0 << 7 << u"FileFacsimiles"_s << u"Facsimiles…"_s << QString();
        QTest::newRow("FileSeparatorPrint")
            << 0 << 8 << u"FileSeparatorPrint"_s << QString() << QString();
        QTest::newRow("FilePrint") << 0 << 9 << u"FilePrint"_s << u"Print…"_s << u"Ctrl+P"_s;
        QTest::newRow("FilePrintPreview")
            << 0 << 10 << u"FilePrintPreview"_s << u"Print Preview…"_s << QString();
        QTest::newRow("FileExportPdf")
            << 0 << 11 << u"FileExportPdf"_s << u"Export as PDF…"_s << QString();
        QTest::newRow("FileSeparator1") << 0 << 12 << u"FileSeparator1"_s << QString() << QString();
        QTest::newRow("FileQuit") << 0 << 13 << u"FileQuit"_s << u"終了"_s << u"Ctrl+Q"_s;
        QTest::newRow("EditUndo") << 1 << 0 << u"EditUndo"_s << u"取り消す"_s << u"Ctrl+Z"_s;
        QTest::newRow("EditSeparator1") << 1 << 1 << u"EditSeparator1"_s << QString() << QString();
        QTest::newRow("EditCut") << 1 << 2 << u"EditCut"_s << u"カット"_s << u"Ctrl+X"_s;
        QTest::newRow("EditCopy") << 1 << 3 << u"EditCopy"_s << u"コピー"_s << u"Ctrl+C"_s;
        QTest::newRow("EditPaste") << 1 << 4 << u"EditPaste"_s << u"貼り付け"_s << u"Ctrl+V"_s;
        QTest::newRow("EditClear") << 1 << 5 << u"EditClear"_s << u"削除"_s << QString();
        QTest::newRow("EditSeparator2") << 1 << 6 << u"EditSeparator2"_s << QString() << QString();
        QTest::newRow("EditSelectAll")
            << 1 << 7 << u"EditSelectAll"_s << u"すべてを選択"_s << u"Ctrl+A"_s;
        QTest::newRow("EditSeparator3") << 1 << 8 << u"EditSeparator3"_s << QString() << QString();
        QTest::newRow("EditFind") << 1 << 9 << u"EditFind"_s << u"すべての写本を検索…"_s
                                  << u"Ctrl+F"_s;
        QTest::newRow("NotesAdd") << 2 << 0 << u"NotesAdd"_s << u"Add Note"_s << u"Ctrl+Shift+N"_s;
        QTest::newRow("NotesBookmark")
            << 2 << 1 << u"NotesBookmark"_s << u"Add Bookmark…"_s << u"Ctrl+D"_s;
        QTest::newRow("NotesSeparator1") << 2 << 2 << u"NotesSeparator1"_s << QString() << QString();
        QTest::newRow("NotesPanel")
            << 2 << 3 << u"NotesPanel"_s << u"Notes Panel"_s << u"Ctrl+Shift+O"_s;
        QTest::newRow("NotesBookmarks")
            << 2 << 4 << u"NotesBookmarks"_s << u"Bookmarks…"_s << u"Ctrl+Shift+D"_s;
        QTest::newRow("NotesLists")
            << 2 << 5 << u"NotesLists"_s << u"Reading Lists…"_s << u"Ctrl+Shift+L"_s;
        QTest::newRow("NotesSeparator2") << 2 << 6 << u"NotesSeparator2"_s << QString() << QString();
        QTest::newRow("NotesExport") << 2 << 7 << u"NotesExport"_s << u"Export Notes…"_s << QString();
        QTest::newRow("NotesImport") << 2 << 8 << u"NotesImport"_s << u"Import Notes…"_s << QString();
    }
    void menuBar() {
        QFETCH(int, menu);
        QFETCH(int, position);
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, shortcut);
        const QList<QAction*> menus = window_->mainMenuBar()->actions();
        // There are four menus, with Language last. The item counts 14, 10 and 9 are indexed by
        // menu, so the Language items are left to their own test.
        QCOMPARE(menus.size(), 4);
        QCOMPARE(menus.at(0)->text(), u"ファイル"_s);
        QCOMPARE(menus.at(1)->text(), u"編集"_s);
        QCOMPARE(menus.at(2)->text(), u"Notes"_s);
        QCOMPARE(menus.at(3)->text(), u"Language"_s);
        const QList<QAction*> items = menus.at(menu)->menu()->actions();
        QCOMPARE(items.size(), QList<qsizetype>({14, 10, 9}).at(menu));
        const QAction* item = items.at(position);
        QCOMPARE(item->objectName(), name);
        QCOMPARE(item->isSeparator(), caption.isEmpty());
        QCOMPARE(item->text(), caption);
        // QKeySequence of an empty string is empty, so an item with no shortcut in the table must
        // have none.
        QCOMPARE(item->shortcut(), QKeySequence(shortcut));
        // Every item, separators included, must be enabled and visible at start.
        QVERIFY(item->isEnabled());
        QVERIFY(item->isVisible());
    }

    void fontChoiceReachesAllFiveLists() {
        // Choosing a family needs at least two, to tell a change from the starting state.
        if (window_->fontPU()->count() < 2)
            QSKIP("needs two installed font families");
        QList<ListBox*> lists{window_->mainLB()};
        for (int i = 0; i < 4; ++i)
            lists.append(window_->correspondanceLB(i));
        // Row 1 then row 0, so the change shows in both directions and the box ends on its first
        // family.
        for (int row : {1, 0}) {
            window_->fontPU()->setCurrentIndex(row);
            const QString family = window_->fontPU()->itemText(row);
            for (const ListBox* list : lists)
                QCOMPARE(list->font().families().value(0), family);
        }
        // Rows added later carry no font of their own: they show in the list's.
        lookUp(*window_, u"1"_s);
        for (int c = 0; c < 4; ++c)
            QVERIFY(!window_->mainLB()->topLevelItem(0)->data(c, Qt::FontRole).isValid());
        // The other controls keep the system font.
        QCOMPARE(window_->searchTF()->font(), QApplication::font());
        // The font box is compared with the application font for its own class, which may differ
        // from the general one.
        QCOMPARE(window_->fontPU()->font(), QApplication::font(window_->fontPU()));
    }

    void sizeBoxSetsTheListsSize_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("points"); // 0: the system's default size
        QTest::newRow("16") << u"16"_s << 16.0;
        QTest::newRow("12.5") << u"12.5"_s << 12.5;
        // Text that is not a number, empty text or a negative number leaves the lists at the
        // application's default size.
        QTest::newRow("abc") << u"abc"_s << 0.0;
        QTest::newRow("empty") << QString() << 0.0;
        QTest::newRow("-5") << u"-5"_s << 0.0;
    }
    void sizeBoxSetsTheListsSize() {
        QFETCH(QString, text);
        QFETCH(double, points);
        QComboBox* box = window_->sizePU();
        // Starting from 30 makes the change visible, and selecting all makes the typed text
        // replace it.
        box->setEditText(u"30"_s);
        box->lineEdit()->selectAll();
        // An empty text cannot be typed, so an x is typed and then erased, which still counts as
        // an edit.
        QTest::keyClicks(box->lineEdit(), text.isEmpty() ? u"x"_s : text);
        if (text.isEmpty())
            QTest::keyClick(box->lineEdit(), Qt::Key_Backspace);
        QCOMPARE(box->currentText(), text);
        // A zero in the table stands for the application font's point size.
        const double expected = points > 0 ? points : QApplication::font().pointSizeF();
        QCOMPARE(window_->mainLB()->font().pointSizeF(), expected);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(window_->correspondanceLB(i)->font().pointSizeF(), expected);
        // The other controls keep the system font.
        QCOMPARE(window_->statusST()->font().pointSizeF(), QApplication::font().pointSizeF());
    }

    void rowHeightFollowsTheSize() {
        lookUp(*window_, u"1"_s);
        const auto rowHeight = [this] {
            return window_->mainLB()->visualItemRect(window_->mainLB()->topLevelItem(0)).height();
        };
        // Index 0 is 10 points and index 11 is 32, so rows more than twice as tall show that the
        // row height follows the size rather than staying fixed.
        window_->sizePU()->setCurrentIndex(0); // 10
        const int small = rowHeight();
        window_->sizePU()->setCurrentIndex(11); // 32
        QVERIFY2(rowHeight() > small * 2, qPrintable(u"%1 then %2"_s.arg(small).arg(rowHeight())));
    }
};

QTEST_MAIN(MainWindowLayoutTest)
#include "tst_mainwindow_layout.moc"

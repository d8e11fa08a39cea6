// What assistive technology reads of the window's views, through the same
// accessible interfaces a screen reader queries: the map's bands and
// laisses (and opening one by its action), the synopsis grid's cells, a
// search hit, the nodes of the tree of the witnesses, and a name on every
// control that takes the keyboard focus.
#include "WindowDriver.h"
#include "WindowFixture.h"
#include "gui/FacsimileDock.h"
#include "gui/KwicTableModel.h"
#include "gui/KwicView.h"
#include "gui/MainMenuBar.h"
#include "gui/MapView.h"
#include "gui/MapWindow.h"
#include "gui/NotesDock.h"
#include "gui/SearchDock.h"
#include "gui/TraditionWindow.h"
#include "gui/SearchResultsTree.h"
#include "gui/SynopsisWindow.h"
#include "gui/TreeCanvas.h"
#include "gui/VerseDocument.h"
#include "synopsis/SynopsisFixture.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QTableWidget>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace corvane {

namespace {

// The cell of the band at the place (the first when several share it), or -1.
int cellAt(const MapView& view, int band, qint32 place) {
    // Scans the band's cells in order and returns the first whose place matches.
    const QList<MapCell>& cells = view.map()->bands.at(band).cells;
    for (int cell = 0; cell < cells.size(); ++cell)
        if (cells.at(cell).place == place)
            return cell;
    return -1;
}

// Each step tolerates null and the result falls back to "(no cell)", so a missing table or cell
// shows as a readable QCOMPARE mismatch.
QString cellName(QAccessibleInterface* table, int row, int column) {
    QAccessibleTableInterface* cells = table ? table->tableInterface() : nullptr;
    QAccessibleInterface* cell = cells ? cells->cellAt(row, column) : nullptr;
    return cell ? cell->text(QAccessible::Name) : u"(no cell)"_s;
}

} // namespace

// Each test function builds its own window or widget, so no state passes between them.
class TestAccessibility : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Keeps the application running when a test's windows close, so the following tests still have
    // their event loop.
    void initTestCase() { QGuiApplication::setQuitOnLastWindowClosed(false); }

    // place is a column on the map. said lists parts the laisse's accessible name must contain.
    // opened is the laisse number that pressing it should load.
    void mapReadsBandsAndLaisses_data() {
        QTest::addColumn<QString>("siglum");
        QTest::addColumn<int>("place");
        QTest::addColumn<QStringList>("said"); // parts of the laisse's name
        QTest::addColumn<QString>("opened");   // the laisse its press opens; empty: none
        QTest::newRow("P's laisse 2")
            << u"P"_s << 1 << QStringList{u"Witness P"_s, u"Own laisse 2, reference laisse 002"_s}
            << u"2"_s;
        // Without an own number the laisse opens nothing: the action test below expects it
        // disabled and without a press action.
        QTest::newRow("P's reference laisse 3 has no own number")
            << u"P"_s << 2 << QStringList{u"without own number"_s} << QString();
        QTest::newRow("L's laisse 2 stands at two places")
            << u"L"_s << 2 << QStringList{u"Witness L"_s, u"One own laisse for several places"_s}
            << u"2"_s;
        QTest::newRow("T's laisse 1") << u"T"_s << 0 << QStringList{u"Own laisse 1"_s} << u"1"_s;
    }
    void mapReadsBandsAndLaisses() {
        QFETCH(QString, siglum);
        QFETCH(int, place);
        QFETCH(QStringList, said);
        QFETCH(QString, opened);
        // The small data set gives the map three bands: P, T and L.
        test::WindowFixture fixture;
        auto window = fixture.open();
        MapView* view = test::openMap(*window);
        QVERIFY(view);

        QAccessibleInterface* map = QAccessible::queryAccessibleInterface(view);
        QVERIFY(map);
        QCOMPARE(map->role(), QAccessible::Chart);
        QCOMPARE(map->childCount(), 3); // P, T and L
        // bandIndex turns the siglum into the band's child index in the chart.
        const int band = view->map()->bandIndex(siglum);
        QAccessibleInterface* bandFace = map->child(band);
        QVERIFY(bandFace);
        QCOMPARE(bandFace->role(), QAccessible::List);
        QVERIFY2(bandFace->text(QAccessible::Name).startsWith(u"Witness "_s + siglum),
                 qPrintable(bandFace->text(QAccessible::Name)));
        // Navigation needs parent and indexOfChild to agree with child, in both directions.
        QCOMPARE(bandFace->parent(), map);
        QCOMPARE(map->indexOfChild(bandFace), band);
        // Each cell of the band is one accessible child of that band.
        QCOMPARE(bandFace->childCount(), int(view->map()->bands.at(band).cells.size()));

        const int cell = cellAt(*view, band, place);
        QVERIFY(cell >= 0);
        QAccessibleInterface* laisse = bandFace->child(cell);
        QVERIFY(laisse);
        QCOMPARE(laisse->parent(), bandFace);
        QCOMPARE(bandFace->indexOfChild(laisse), cell);
        // Only a part's own children have an index in it.
        QCOMPARE(map->indexOfChild(laisse), -1);
        // A band is not its own child. The next band, (band + 1) % 3, never holds this laisse.
        // Null has no index.
        QCOMPARE(bandFace->indexOfChild(bandFace), -1);
        QCOMPARE(map->child((band + 1) % map->childCount())->indexOfChild(laisse), -1);
        QCOMPARE(map->indexOfChild(nullptr), -1);
        QCOMPARE(laisse->role(), QAccessible::ListItem);
        const QString name = laisse->text(QAccessible::Name);
        for (const QString& part : std::as_const(said))
            QVERIFY2(name.contains(part), qPrintable(name + u" lacks "_s + part));
        // The same interface each time: assistive technology keeps its identifier.
        QCOMPARE(bandFace->child(cell), laisse);
        // childAt answers with direct children only: at the laisse's centre the chart gives the
        // band, and the band gives the laisse.
        QVERIFY(!laisse->rect().isEmpty());
        QCOMPARE(map->childAt(laisse->rect().center().x(), laisse->rect().center().y()),
                 bandFace);
        QCOMPARE(bandFace->childAt(laisse->rect().center().x(), laisse->rect().center().y()),
                 laisse);

        // The action interface exists even for a disabled laisse. Only a laisse that opens
        // something lists the press action.
        QAccessibleActionInterface* actions = laisse->actionInterface();
        QVERIFY(actions);
        QCOMPARE(laisse->state().disabled, opened.isEmpty());
        QCOMPARE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()),
                 !opened.isEmpty());
        // Pressing is tried in every row. A disabled laisse loads nothing, so the text rows stay
        // empty and compare equal to the empty opened value.
        actions->doAction(QAccessibleActionInterface::pressAction());
        const QList<QStringList>& rows = window->session().textRows();
        // Column 1 of the first text row holds the number of the laisse that was opened.
        QCOMPARE(rows.isEmpty() ? QString() : rows.constFirst().at(1), opened);
        if (!opened.isEmpty())
            QCOMPARE(window->session().CurrentSigla(), siglum);
    }

    void mapFocusFollowsTheKeys() {
        test::WindowFixture fixture;
        auto window = fixture.open();
        MapView* view = test::openMap(*window);
        QVERIFY(view);
        // Focus arrives asynchronously once the window is active, hence the retrying check.
        view->activateWindow();
        view->setFocus();
        QTRY_VERIFY(view->hasFocus());
        QAccessibleInterface* map = QAccessible::queryAccessibleInterface(view);
        // Scans every band and cell for a focused state and returns the first it finds. It returns
        // (−1, −1) when none is focused.
        const auto focusedLaisse = [&]() -> std::pair<int, int> {
            for (int band = 0; band < map->childCount(); ++band)
                for (int cell = 0; cell < map->child(band)->childCount(); ++cell)
                    if (map->child(band)->child(cell)->state().focused)
                        return {band, cell};
            return {-1, -1};
        };
        // The first Right key gives the keyboard a band. From then on, the accessible focus must
        // match keyBand and keyCell.
        QTest::keyClick(view, Qt::Key_Right);
        QVERIFY(view->keyBand() >= 0);
        QCOMPARE(focusedLaisse(), std::make_pair(view->keyBand(), int(view->keyCell())));
        QTest::keyClick(view, Qt::Key_Down);
        QCOMPARE(focusedLaisse(), std::make_pair(view->keyBand(), int(view->keyCell())));

        // Focusing a laisse through its action marks it as the keys would.
        const int band = view->map()->bandIndex(u"T");
        // This is T's cell at place 0, the laisse the last data row of the map test opens.
        const int cell = cellAt(*view, band, 0);
        map->child(band)->child(cell)->actionInterface()->doAction(
            QAccessibleActionInterface::setFocusAction());
        QCOMPARE(view->keyBand(), band);
        QCOMPARE(view->keyCell(), qsizetype(cell));
        QCOMPARE(focusedLaisse(), std::make_pair(band, cell));
    }

    // row is a synopsis row. witness picks the column by siglum. said is the start expected for
    // the cell's accessible name.
    void synopsisCellsAreRead_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("witness");
        QTest::addColumn<QString>("said");
        QTest::newRow("T's verse of its own")
            << 2 << u"T"_s << u"T, verse 3: Uns chevaliers i vint poignant"_s;
        // A cell where the witness has no verse says so instead of staying silent.
        QTest::newRow("a gap in P") << 2 << u"P"_s << u"P: no verse here"_s;
        QTest::newRow("O's verse 2")
            << 3 << u"O"_s << u"O, verse 2: Puis dist au roi: Sire, merci"_s;
    }
    void synopsisCellsAreRead() {
        QFETCH(int, row);
        QFETCH(QString, witness);
        QFETCH(QString, said);
        QTemporaryDir dir;
        test::writeSynopsisDataSet(dir.path());
        // The window is built directly over the synopsis data set, since WindowFixture writes the
        // small data set. Load messages go to the test log.
        ThisApp app;
        app.PreferenceFolder = dir.filePath(u"Preferences"_s);
        QDir().mkpath(app.PreferenceFolder);
        (void)app.LoadData(dir.filePath(u"Data"_s), [](const QString& m) { qWarning() << m; });
        MainWindowOptions options;
        options.notesPath = dir.filePath(u"notes.sqlite"_s);
        MainWindow window(app, options);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // A laisse must be looked up first, because the synopsis is built for it.
        test::lookUp(window, u"1"_s);
        window.openSynopsis();
        SynopsisWindow* view = window.synopsisWindow();
        QVERIFY(view);
        // The synopsis is built in the background, so the test waits up to ten seconds for it.
        QTRY_VERIFY_WITH_TIMEOUT(view->synopsis().has_value(), 10000);
        const int column = int(view->synopsis()->columnOf(witness));
        QVERIFY(column >= 0);
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(view->table());
        QVERIFY(table);
        // The accessible table has exactly the widget's rows and columns.
        QCOMPARE(table->tableInterface()->rowCount(), view->table()->rowCount());
        QCOMPARE(table->tableInterface()->columnCount(), view->table()->columnCount());
        // The marked words follow the verse, each named with its kind.
        QVERIFY2(cellName(table, row, column).startsWith(said),
                 qPrintable(cellName(table, row, column)));
    }

    void synopsisNamesTheDifferences() {
        // In "Li quens Rollant chevalche", "quens" starts at 3, "Rollant" at 9 with 7 letters, and
        // "chevalche" at 17 with 9 letters. The verse ends at 26.
        VerseCell verse{u"7"_s, u"Li quens Rollant chevalche"_s, {}};
        // A mark is {start, length, kind}. With a length, true is spoken as orthographic and false
        // as substantive. Length 0 is spoken as base words lacking at that point, here at the end.
        verse.marks = {{9, 7, true}, {17, 9, false}, {26, 0, false}};
        QCOMPARE(spokenVerse(u"T"_s, verse),
                 u"T, verse 7: Li quens Rollant chevalche. orthographic difference \"Rollant\"; "
                 u"substantive difference \"chevalche\"; words of the base lacking at the end"_s);
        // A zero-length mark at 3 is spoken as lacking before the word that starts there, "quens".
        verse.marks = {{3, 0, false}};
        QCOMPARE(spokenVerse(u"T"_s, verse),
                 u"T, verse 7: Li quens Rollant chevalche. words of the base lacking before "
                 u"\"quens\""_s);
    }

    void searchHitIsRead() {
        // The accessible name below uses the fourth field ("4") as the laisse and the seventh
        // ("55") as the verse.
        VerseRecord record{u"T"_s, 1, u"12r"_s, u"4"_s, u"004"_s, u"57"_s, u"55"_s,
                           u"Li quens Rollanz chevalchet"_s};
        // The hit points at the record, which must outlive the tree that shows it.
        SearchHit hit{&record, {}};
        // The match is {2, 1}. "Found: Rollanz" shows it counts words: Li is word 0, quens word 1,
        // Rollanz word 2.
        hit.matched.append({2, 1});
        SearchResultsTree tree;
        tree.showHits({hit});
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&tree);
        QVERIFY(face && face->tableInterface());
        // Row 0 is the place. Row 1 is the verse, whose text cell is read in full, together with
        // what was found.
        QCOMPARE(face->tableInterface()->rowCount(), 2); // the place and its verse
        QCOMPARE(cellName(face, 1, SearchResultsTree::Text),
                 u"Witness T, laisse 4, verse 55: Li quens Rollanz chevalchet. Found: Rollanz"_s);
        QCOMPARE(cellName(face, 1, SearchResultsTree::Witness), u"T"_s);
    }

    // The concordance's cells show a cut context; the whole verse is their description.
    void concordanceRowGivesTheWholeVerse() {
        SearchResult result;
        const auto verses = std::make_shared<const QList<VerseRecord>>(QList<VerseRecord>{
            {u"T"_s, 1, u"12r"_s, u"4"_s, u"004"_s, u"57"_s, u"55"_s,
             u"Li quens Rollanz chevalchet par les puis"_s}});
        // The result shares ownership of the verses, so the hit's pointer into them stays valid as
        // long as the result is kept.
        result.verses = verses;
        SearchHit hit{&verses->at(0), {}};
        hit.matched.append({2, 1});
        result.hits.append(hit);
        KwicView view;
        view.showResult(result);
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(view.table());
        QVERIFY(face && face->tableInterface());
        QCOMPARE(face->tableInterface()->rowCount(), 1);
        // The match cell's name is only the matched word. The whole verse comes at the end of its
        // description.
        QAccessibleInterface* match = face->tableInterface()->cellAt(0, KwicTableModel::Match);
        QVERIFY(match);
        QCOMPARE(match->text(QAccessible::Name), u"Rollanz"_s);
        const QString description = match->text(QAccessible::Description);
        QVERIFY2(description.endsWith(u": Li quens Rollanz chevalchet par les puis"_s),
                 qPrintable(description));
    }

    void treeNodesAreRead() {
        // ((T:0.3, L:0.4):0.2, P:0.1)
        PhyloTree tree;
        // A node is {name, parent, branch length, children}. Node 0 is the root (parent −1) over 1
        // and 2. Node 1 is the group over T (3) and L (4). P (2) hangs from the root.
        tree.nodes = {{u""_s, -1, 0, {1, 2}},      {u""_s, 0, 0.2, {3, 4}},
                      {u"P"_s, 0, 0.1, {}},        {u"T"_s, 1, 0.3, {}},
                      {u"L"_s, 1, 0.4, {}}};
        tree.root = 0;
        TreeCanvas canvas;
        // The method's name becomes the canvas's accessible name.
        canvas.setTree(tree, u"Neighbour-joining"_s);
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&canvas);
        QVERIFY(face);
        QCOMPARE(face->text(QAccessible::Name), u"Neighbour-joining"_s);
        QStringList names;
        for (int i = 0; i < face->childCount(); ++i) {
            names.append(face->child(i)->text(QAccessible::Name));
            QCOMPARE(face->indexOfChild(face->child(i)), i);
        }
        // The order is root, group, T, L, P, not the node order root, group, P, T, L. Children are
        // listed depth-first from the root, and branch lengths are given to four decimals.
        QCOMPARE(names, (QStringList{u"Root, over T, L, P"_s, u"Group of T, L, branch 0.2000"_s,
                                     u"Witness T, branch 0.3000"_s, u"Witness L, branch 0.4000"_s,
                                     u"Witness P, branch 0.1000"_s}));
        // Child 4 is P's leaf. Once the tree is cleared, that interface still exists but no longer
        // has an index.
        QAccessibleInterface* leaf = face->child(4);
        canvas.setTree(std::nullopt, {});
        QCOMPARE(face->childCount(), 0);
        QCOMPARE(face->indexOfChild(leaf), -1); // a node of the tree no longer shown
    }

    // Reached with Tab, every control of the window looks different: the focus shows.
    void focusIsVisible_data() {
        QTest::addColumn<QString>("control");
        // These are object names of controls in the window's content area, found by name below.
        for (const char* name :
             {"MainLB", "ManuscriptPU", "EditionPU", "LaisseVersePU", "SearchTF", "SearchBT",
              "StatusST", "CorrespondanceLB(0)", "CorrespondanceLB(1)", "FontPU", "SizePU",
              "CopyBT", "PrevNextLaisse(0)", "PrevNextLaisse(1)"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void focusIsVisible() {
        QFETCH(QString, control);
        test::WindowFixture fixture;
        auto window = fixture.open();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        // Looking up laisse 2 fills the lists, so their focused look has rows to show.
        test::lookUp(*window, u"2"_s); // rows in the lists
        QWidget* shown = window->contentArea()->findChild<QWidget*>(control);
        QVERIFY(shown);
        // Focus starts elsewhere, so the snapshot shows the control unfocused. The search field is
        // used unless it is the control itself, then the main list.
        QWidget* elsewhere = shown == window->searchTF() ? static_cast<QWidget*>(window->mainLB())
                                                         : window->searchTF();
        elsewhere->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(elsewhere->hasFocus());
        const QImage before = shown->grab().toImage();
        // Into the control with Tab, as a keyboard user comes.
        QWidget* previous = shown->previousInFocusChain();
        // Walks back past hidden controls and those Tab skips, so that one Tab from the control
        // found lands on the control under test.
        while (!(previous->focusPolicy() & Qt::TabFocus) || !previous->isVisible())
            previous = previous->previousInFocusChain();
        previous->setFocus(Qt::TabFocusReason);
        QTest::keyClick(previous, Qt::Key_Tab);
        // On failure, the message names the widget that took the focus instead.
        QTRY_VERIFY2(shown->hasFocus(), qPrintable(QApplication::focusWidget()->objectName()));
        QVERIFY(shown->grab().toImage() != before);
    }

    // The menu items without keys of their own are reached through the menu bar.
    void f10OpensTheMenuBar() {
        test::WindowFixture fixture;
        auto window = fixture.open();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        // No menu is active before F10. After it, the bar's first menu is.
        QCOMPARE(window->mainMenuBar()->activeAction(), nullptr);
        QTest::keyClick(window.get(), Qt::Key_F10);
        QCOMPARE(window->mainMenuBar()->activeAction(), window->mainMenuBar()->actions().first());
    }

    void everyFocusableControlIsNamed_data() {
        QTest::addColumn<QString>("view");
        // Each row opens one view. Its focusable controls must all have accessible names.
        for (const char* view : {"window", "search panel", "notes panel", "map", "synopsis",
                                 "tradition", "facsimile panel"})
            QTest::newRow(view) << QString::fromLatin1(view);
    }
    void everyFocusableControlIsNamed() {
        QFETCH(QString, view);
        test::WindowFixture fixture;
        auto window = fixture.open();
        test::lookUp(*window, u"2"_s);
        // The main window itself is checked when no other view is named.
        QWidget* shown = window.get();
        if (view == u"search panel"_s) {
            window->showSearch();
            shown = window->searchDock();
        } else if (view == u"notes panel"_s) {
            window->showNotes();
            shown = window->notesDock();
        } else if (view == u"map"_s) {
            shown = test::openMap(*window);
            // The map's controls are looked for in its whole window, not only in its view.
            shown = shown ? shown->window() : nullptr;
        } else if (view == u"synopsis"_s) {
            window->openSynopsis();
            shown = window->synopsisWindow();
        } else if (view == u"tradition"_s) {
            window->openTradition();
            shown = window->traditionWindow();
        } else if (view == u"facsimile panel"_s) {
            window->showFacsimile();
            shown = window->facsimileDock();
        }
        QVERIFY(shown);
        QTRY_VERIFY(shown->isVisible());
        QStringList unnamed;
        // Every descendant is visited. Only visible controls that Tab can reach must carry a name.
        for (QWidget* control : shown->findChildren<QWidget*>()) {
            if (!control->isVisibleTo(shown) || !(control->focusPolicy() & Qt::TabFocus))
                continue;
            // A scroll area's own frame and a viewport are reached through their content.
            if (control->objectName() == u"ContentScroller"_s ||
                control->objectName() == u"qt_scrollarea_viewport"_s)
                continue;
            // A control with no interface or a blank name is recorded by class and object name, so
            // one failure lists every unnamed control.
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
            if (!face || face->text(QAccessible::Name).trimmed().isEmpty())
                unnamed.append(QString::fromLatin1(control->metaObject()->className()) + u' ' +
                               control->objectName());
        }
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(u", "_s)));
    }
};

} // namespace corvane

QTEST_MAIN(corvane::TestAccessibility)
#include "tst_accessibility.moc"

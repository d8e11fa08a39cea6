// Every way into a place in the real window shows exactly that place: a
// search hit (double click, Return), a click on the map, Back and Forward.
#include "WindowDriver.h"
#include "WindowFixture.h"
#include "gui/MainMenuBar.h"
#include "gui/MapView.h"
#include "gui/MapWindow.h"
#include "gui/NavigationBar.h"
#include "gui/SearchDock.h"
#include "gui/SearchResultsTree.h"
#include "mapdraw/MapLayout.h"

#include <QAction>
#include <QLabel>
#include <QSignalSpy>

using namespace corvane;
using namespace corvane::test;
using namespace Qt::Literals::StringLiterals;

namespace {

QTreeWidgetItem* hitOf(SearchResultsTree* results, const QString& siglum) {
    for (int top = 0; top < results->topLevelItemCount(); ++top)
        for (int row = 0; row < results->topLevelItem(top)->childCount(); ++row)
            if (QTreeWidgetItem* item = results->topLevelItem(top)->child(row);
                item->text(SearchResultsTree::Witness) == siglum)
                return item;
    return nullptr;
}

QString location(const MainWindow& window) {
    return window.navigationBar()->locationLine()->text();
}

// Runs the query in the search panel and waits for its hits.
SearchResultsTree* search(MainWindow& window, const QString& query) {
    window.showSearch();
    SearchDock* dock = window.searchDock();
    dock->startIndexBuild();
    if (!QTest::qWaitFor([dock] { return dock->indexReady(); }, 60000))
        qWarning("the index was not built");
    dock->field()->setText(query);
    QTest::keyClick(dock->field(), Qt::Key_Return);
    // The query runs on its own thread; the hits come when it has finished.
    if (!QTest::qWaitFor([dock] { return !dock->searching(); }, 60000))
        qWarning("the query did not finish");
    return dock->results();
}

} // namespace

class MainWindowOpenTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QGuiApplication::setQuitOnLastWindowClosed(false); }

    // C is named by the witness menu but never held by it: a hit of C shows
    // C all the same, and the menu keeps the witness the reader chose.
    void doubleClickOnAHitOfC() {
        WindowFixture fixture;
        auto window = fixture.open();
        lookUp(*window, u"1"_s);
        SearchResultsTree* results = search(*window, u"\"verse 3\""_s);
        QTreeWidgetItem* hit = hitOf(results, u"C"_s);
        QVERIFY(hit);
        results->scrollToItem(hit);
        const QPoint at = results->visualItemRect(hit).center();
        // A double click: the first click, then the second as the window system sends it.
        QTest::mouseClick(results->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(results->viewport(), Qt::LeftButton, {}, at);

        QCOMPARE(window->session().CurrentSigla(), u"C"_s);
        QCOMPARE(column(window->mainLB(), 3), (QStringList{u"Verse 3 of C"_s, u"Verse 4 of C"_s}));
        QCOMPARE(window->mainLB()->selectedRows(), QList<int>{0});
        QCOMPARE(window->manuscriptPU()->currentText(), u"P"_s);
        QCOMPARE(window->statusST()->text(), u"This is the text of ms. C"_s);
        QCOMPARE(location(*window), u"Witness C, laisse 2 (Dravelle 2), verses 3–4"_s);
        // Recorded: Back returns to the lookup, Forward to the hit.
        QVERIFY(window->navigationBar()->backAction()->isEnabled());
        window->navigationBar()->backAction()->trigger();
        QCOMPARE(column(window->mainLB(), 3), (QStringList{u"Verse 1 of P"_s, u"Verse 2 of P"_s}));
        QCOMPARE(window->statusST()->text(), u"This is the text of ms. P"_s);
        window->navigationBar()->forwardAction()->trigger();
        QCOMPARE(column(window->mainLB(), 3), (QStringList{u"Verse 3 of C"_s, u"Verse 4 of C"_s}));
    }

    // Return on a hit opens the hit, never the number in the number field;
    // Return in the query field runs the query and nothing else.
    void returnOnAHitOfT() {
        WindowFixture fixture;
        auto window = fixture.open();
        lookUp(*window, u"1"_s);
        typeSearch(*window, u"5"_s);
        QSignalSpy ok(window->searchBT(), &QPushButton::clicked);
        SearchResultsTree* results = search(*window, u"\"verse 4\""_s);
        QCOMPARE(ok.count(), 0);
        QCOMPARE(window->session().history().places().size(), 1);
        QCOMPARE(column(window->mainLB(), 3), (QStringList{u"Verse 1 of P"_s, u"Verse 2 of P"_s}));

        QTreeWidgetItem* hit = hitOf(results, u"T"_s);
        QVERIFY(hit);
        results->setFocus();
        results->setCurrentItem(hit);
        QTest::keyClick(results, Qt::Key_Return);
        QCOMPARE(ok.count(), 0);
        QCOMPARE(window->session().CurrentSigla(), u"T"_s);
        QCOMPARE(column(window->mainLB(), 3), (QStringList{u"Verse 3 of T"_s, u"Verse 4 of T"_s}));
        QCOMPARE(window->mainLB()->selectedRows(), QList<int>{1});
        QCOMPARE(window->manuscriptPU()->currentText(), u"T"_s);
        QCOMPARE(window->searchTF()->text(), u"5"_s);
        QCOMPARE(window->session().history().places().size(), 2);
    }

    // The map has a band for C and V4 when a table names them; a click there
    // opens that witness's laisse.
    void mapClickOnBandsTheMenuCannotHold_data() {
        QTest::addColumn<QString>("witness");
        QTest::newRow("C") << u"C"_s;
        QTest::newRow("V4") << u"V4"_s;
    }
    void mapClickOnBandsTheMenuCannotHold() {
        QFETCH(QString, witness);
        QTemporaryDir dir;
        writeSmallDataSet(dir.path());
        writeFile(dir.path(), u"Data/Correspondances/CV4.txt"_s, "C=001\tV4=001\nC=002\tV4=002\n");
        ThisApp app;
        QCOMPARE(app.LoadData(dir.filePath(u"Data"_s), [](const QString&) {}),
                 StartupOutcome::Ready);
        MainWindow window(app);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        lookUp(window, u"1"_s);

        window.mainMenuBar()->FileMap()->trigger();
        QVERIFY(window.mapWindow());
        QVERIFY(QTest::qWaitForWindowExposed(window.mapWindow()));
        MapView* view = window.mapWindow()->view();
        const int band = view->map()->bandIndex(witness);
        QVERIFY(band >= 0);
        const QList<qint32> places = view->map()->bands.at(band).placesOf(2);
        QVERIFY(!places.isEmpty());
        const MapLayout layout = view->currentLayout();
        const QPoint at(
            int(layout.x(places.first() + 0.5)),
            int(layout.bandTop(band) + MapLayout::PlaceTrackTop + MapLayout::PlaceTrackHeight / 2));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);

        QCOMPARE(window.session().CurrentSigla(), witness);
        QCOMPARE(column(window.mainLB(), 3),
                 (QStringList{u"Verse 3 of "_s + witness, u"Verse 4 of "_s + witness}));
        QCOMPARE(window.manuscriptPU()->currentText(), u"P"_s);
        QCOMPARE(window.session().history().places().size(), 2);
        // The lists answer the place opened.
        bool listed = false;
        for (int i = 0; i < ReadingSession::ListCount; ++i)
            for (const QStringList& row : window.correspondanceLB(i)->shownRows())
                listed = listed || (row.at(0) == witness && row.at(1) == u"002"_s);
        QVERIFY(listed);
        // The map marks it as the current place.
        QCOMPARE(view->marks().band, band);
    }
};

QTEST_MAIN(MainWindowOpenTest)
#include "tst_mainwindow_open.moc"

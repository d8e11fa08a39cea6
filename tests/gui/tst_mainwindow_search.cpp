#include "WindowDriver.h"
#include "WindowFixture.h"
#include "gui/ListBox.h"
#include "gui/MainMenuBar.h"
#include "gui/SearchDock.h"
#include "gui/SearchResultsTree.h"

#include <QAction>
#include <QApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTest>

using namespace corvane;
using namespace Qt::Literals::StringLiterals;

// The search panel in the real window: typing a query, waiting for the index,
// activating a verse found.
class MainWindowSearchTest : public QObject {
    Q_OBJECT

    static QTreeWidgetItem* verseRow(SearchResultsTree* results, const QString& siglum) {
        for (int top = 0; top < results->topLevelItemCount(); ++top)
            for (int row = 0; row < results->topLevelItem(top)->childCount(); ++row)
                if (QTreeWidgetItem* item = results->topLevelItem(top)->child(row);
                    item->text(SearchResultsTree::Witness) == siglum)
                    return item;
        return nullptr;
    }

private Q_SLOTS:
    void dockHiddenUntilAsked() {
        test::WindowFixture fixture;
        const auto window = fixture.open();
        QVERIFY(window->searchDock()->isHidden());
        const QRect list = window->mainLB()->geometry();
        const int width = window->width();
        window->mainMenuBar()->EditFind()->trigger();
        QVERIFY(window->searchDock()->isVisible());
        // The window grows for the panel; the controls keep their places.
        QTRY_VERIFY(window->width() > width + SearchDock::DockedWidth / 2);
        QTRY_COMPARE(window->mainLB()->geometry(), list);
        window->searchDock()->close();
        QTRY_COMPARE(window->width(), width);
        QCOMPARE(window->mainLB()->geometry(), list);
    }

    // On a 1920 x 1200 screen the panel docks in the room beside the window:
    // the controls keep their places and do not begin to scroll sideways.
    void panelKeepsTheControlsWhole() {
        test::WindowFixture fixture;
        const auto window = fixture.open();
        QVERIFY(!window->scrollArea()->horizontalScrollBar()->isVisible());
        const QRect list = window->mainLB()->geometry();
        window->showSearch();
        SearchDock* dock = window->searchDock();
        QTRY_VERIFY(dock->isVisible());
        QVERIFY(!dock->isFloating());
        QTRY_VERIFY(dock->width() >= SearchDock::MinimumDockedWidth);
        QVERIFY(window->screen()->availableGeometry().contains(window->frameGeometry()));
        QTRY_COMPARE(window->mainLB()->geometry(), list);
        QVERIFY(!window->scrollArea()->horizontalScrollBar()->isVisible());
        QCOMPARE(QApplication::focusWidget(), dock->field());
    }

    // The index is built after the first paint without being asked.
    void indexBuiltAfterFirstPaint() {
        test::WindowFixture fixture;
        const auto window = fixture.open();
        QTRY_VERIFY(window->searchDock()->indexReady());
    }

    // A query asked before the index exists waits for it, then shows its
    // hits; activating one shows that laisse of that witness, verse selected.
    void queryWaitsThenActivate() {
        test::WindowFixture fixture;
        MainWindowOptions options;
        options.buildSearchIndex = false; // nothing built until the query asks
        const auto window = fixture.open(options);
        window->showSearch();
        SearchDock* dock = window->searchDock();
        QTest::keyClicks(dock->field(), u"\"verse 3\""_s);
        QTest::keyClick(dock->field(), Qt::Key_Return);
        QVERIFY(!dock->indexReady());
        QVERIFY(dock->message()->isVisible());

        QTRY_VERIFY(dock->indexReady());
        QTRY_VERIFY(!dock->searching() && dock->results()->topLevelItemCount() > 0);
        SearchResultsTree* results = dock->results();
        QCOMPARE(results->topLevelItemCount(), 1);
        QCOMPARE(results->topLevelItem(0)->childCount(), 6); // every witness with a text
        QVERIFY(dock->counts()->text().contains(u"O: 1"_s));
        QVERIFY(!dock->message()->isVisible());

        QTreeWidgetItem* row = verseRow(results, u"O"_s);
        QVERIFY(row);
        results->setCurrentItem(row);
        QTest::keyClick(results, Qt::Key_Return);

        QCOMPARE(window->manuscriptPU()->currentText(), u"O"_s);
        QCOMPARE(window->session().CurrentSigla(), u"O"_s);
        QCOMPARE(test::column(window->mainLB(), 3),
                 (QStringList{u"Verse 3 of O"_s, u"Verse 4 of O"_s}));
        QCOMPARE(window->mainLB()->selectedRows(), QList<int>{0});
    }

    void malformedQuery() {
        test::WindowFixture fixture;
        const auto window = fixture.open();
        SearchDock* dock = window->searchDock();
        QTRY_VERIFY(dock->indexReady());
        window->showSearch();
        QTest::keyClicks(dock->field(), u"NEAR(verse"_s);
        QTest::keyClick(dock->field(), Qt::Key_Return);
        QTRY_VERIFY(!dock->searching());
        QVERIFY(dock->message()->isVisible());
        QVERIFY(!dock->message()->text().isEmpty());
        QCOMPARE(dock->results()->topLevelItemCount(), 0);
    }

    // Without a data set the panel says so and never builds anything.
    void noData() {
        test::WindowFixture fixture(false);
        const auto window = fixture.open();
        SearchDock* dock = window->searchDock();
        window->showSearch();
        QTest::keyClicks(dock->field(), u"verse"_s);
        QTest::keyClick(dock->field(), Qt::Key_Return);
        QVERIFY(dock->message()->isVisible());
        QVERIFY(!dock->progress()->isVisible());
    }
};

QTEST_MAIN(MainWindowSearchTest)
#include "tst_mainwindow_search.moc"

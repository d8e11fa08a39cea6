// The tradition measured in the window: opened from the File menu, measured
// on a worker thread, the tree and the matrix shown, the strips drawn under
// the map's bands with their hover text.
#include "WindowFixture.h"
#include "gui/MainMenuBar.h"
#include "gui/MapView.h"
#include "gui/MapWindow.h"
#include "gui/TraditionWindow.h"
#include "mapdraw/MapLayout.h"
#include "mapdraw/WitnessColours.h"

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QGuiApplication>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QToolTip>

using namespace Qt::Literals::StringLiterals;

namespace corvane {

// Each test builds its own window fixture and opens the tradition window from the File menu. It
// then waits until busy() is false before reading result(), because the measuring is done off the
// GUI thread and reports back later.
class TestTraditionWindow : public QObject {
    Q_OBJECT

    static TraditionWindow* open(MainWindow& window) {
        // Triggering the menu action is what creates the window and starts the first measurement,
        // so traditionWindow() is read only after it.
        window.mainMenuBar()->FileTradition()->trigger();
        TraditionWindow* tradition = window.traditionWindow();
        // If the window is not exposed, this only logs a warning; each caller's own checks then
        // decide whether the test passes.
        if (tradition && !QTest::qWaitForWindowExposed(tradition))
            qWarning("the tradition window was not exposed");
        return tradition;
    }

private Q_SLOTS:
    void initTestCase() { QGuiApplication::setQuitOnLastWindowClosed(false); }

    void measuresOnOpeningThenAgainFromTheCache() {
        test::WindowFixture fixture;
        auto window = fixture.open();
        TraditionWindow* tradition = open(*window);
        QVERIFY(tradition);
        // QTRY_VERIFY polls while running the event loop, which lets the worker's report arrive
        // and clear busy().
        QTRY_VERIFY(!tradition->busy());
        QVERIFY(tradition->result());
        auto* bar = tradition->findChild<QProgressBar*>(u"TraditionProgress"_s);
        // A finished measurement leaves the progress bar at its maximum.
        QCOMPARE(bar->value(), bar->maximum());
        auto* matrix = tradition->findChild<QTableWidget*>(u"TraditionMatrix"_s);
        // The matrix has one row per witness of the agreement table, and its first column header
        // names witness P.
        QCOMPARE(matrix->rowCount(), tradition->result()->table->witnesses.size());
        QCOMPARE(matrix->horizontalHeaderItem(0)->text(), u"P"_s);

        // Another threshold: the same collation, a new tree.
        const AgreementTable* table = tradition->result()->table.get();
        // This lowers the minimum of shared places to 1 and measures again. The pointer comparison
        // below proves that the same table object was kept, not an equal copy, so only the tree is
        // rebuilt.
        tradition->findChild<QSpinBox*>(u"TraditionMinimum"_s)->setValue(1);
        tradition->findChild<QPushButton*>(u"TraditionMeasure"_s)->click();
        QTRY_VERIFY(!tradition->busy());
        QCOMPARE(tradition->result()->table.get(), table);
        QCOMPARE(tradition->result()->request.distances.minimumShared, 1);
        QVERIFY(tradition->result()->tree.has_value());
    }

    // The worker holds the data set; closing everything while it runs waits
    // for it, and nothing it reports afterwards reaches a deleted window.
    void closingWhileMeasuring() {
        // Both are held by unique_ptr so they can be destroyed mid-test, while the worker started
        // by the menu action may still be running.
        auto fixture = std::make_unique<test::WindowFixture>();
        auto window = fixture->open();
        window->mainMenuBar()->FileTradition()->trigger();
        QVERIFY(window->traditionWindow());
        // The window is destroyed before the fixture it was opened from. The test passes if
        // neither teardown hangs nor crashes.
        window.reset();
        fixture.reset();
        // This lets any queued report from the worker be delivered after the window has gone.
        QTest::qWait(50);
    }

    void stripsUnderTheBandsTellTheirWindow() {
        test::WindowFixture fixture;
        auto window = fixture.open();
        TraditionWindow* tradition = open(*window);
        QTRY_VERIFY(!tradition->busy());
        tradition->findChild<QSpinBox*>(u"TraditionMinimum"_s)->setValue(1);
        tradition->findChild<QPushButton*>(u"TraditionMeasure"_s)->click();
        QTRY_VERIFY(!tradition->busy());
        tradition->findChild<QPushButton*>(u"TraditionShowOnMap"_s)->click();
        QVERIFY(window->mapWindow());
        MapView* view = window->mapWindow()->view();
        QVERIFY(QTest::qWaitForWindowExposed(window->mapWindow()));
        QVERIFY(view->strips());
        // The strips for witness P lie in P's band. At the first window's place, the strip must
        // take the colour of that window's nearest witness.
        const int band = view->map()->bandIndex(u"P"_s);
        const std::shared_ptr<const TraditionResult> result = tradition->result();
        const NearestWindow& first = result->windows.constFirst();
        // nearest.at(0) must be a real witness index before it is used to look up a colour.
        const qsizetype nearest = first.nearest.at(0).witness;
        QVERIFY(nearest >= 0);
        QCOMPARE(view->strips()->at(band, first.place),
                 WitnessColour(result->table->witnesses.at(nearest)));

        const MapLayout layout = view->currentLayout();
        // The point is half a place in from the place's left edge and one pixel below the strip's
        // top, so it falls inside P's strip at the first window's place.
        const QPoint point(int(layout.x(first.place + 0.5)),
                           int(layout.bandTop(band) + MapLayout::StripTop + 1));
        // A plain move with no button pressed, carrying both viewport and global positions, is the
        // event that should bring up the hover text.
        QMouseEvent move(QEvent::MouseMove, point, view->viewport()->mapToGlobal(point),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &move);
        // The tooltip can appear some time after the event, so it is polled rather than checked
        // once.
        QTRY_VERIFY(QToolTip::isVisible());
        QVERIFY2(QToolTip::text().contains(u"Nearest to P: "_s + result->table->witnesses.at(nearest)),
                 qPrintable(QToolTip::text()));
    }
};

} // namespace corvane

QTEST_MAIN(corvane::TestTraditionWindow)
#include "tst_traditionwindow.moc"

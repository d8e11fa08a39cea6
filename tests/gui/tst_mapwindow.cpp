// The map of the poem in the window: opened from the File menu, a click on a
// laisse looks it up, the current place follows lookups, the wheel zooms.
#include "WindowDriver.h"
#include "WindowFixture.h"
#include "gui/MainMenuBar.h"
#include "gui/MapView.h"
#include "gui/MapWindow.h"
#include "gui/SearchField.h"
#include "mapdraw/MapLayout.h"

#include <QAction>
#include <QComboBox>
#include <QGuiApplication>
#include <QTest>
#include <QWheelEvent>

using namespace Qt::Literals::StringLiterals;

namespace corvane {

namespace {

// The point of a band's place track in the middle of a place (places 0-4 of
// the small data set's table PTL).
QPoint placePoint(MapView* view, const QString& siglum, double place) {
    // x comes from the layout's place position; y is the band's top plus the track's offset plus
    // half its height. The int() conversions truncate toward zero.
    const MapLayout layout = view->currentLayout();
    const int band = view->map()->bandIndex(siglum);
    return QPoint(int(layout.x(place)), int(layout.bandTop(band) + MapLayout::PlaceTrackTop +
                                            MapLayout::PlaceTrackHeight / 2));
}

// Chooses the witness by its menu index, types the laisse into the search field and presses
// Return.
void lookUp(MainWindow& window, int witness, const QString& laisse) {
    window.manuscriptPU()->setCurrentIndex(witness);
    window.searchTF()->setText(laisse);
    QTest::keyClick(window.searchTF(), Qt::Key_Return);
}

} // namespace

class TestMapWindow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QGuiApplication::setQuitOnLastWindowClosed(false); }

    void fileMenuOpensTheMap() {
        test::WindowFixture fixture;
        auto window = fixture.open();
        // No map window exists until the map is first opened.
        QCOMPARE(window->mapWindow(), nullptr);
        MapView* view = test::openMap(*window);
        QVERIFY(view);
        QVERIFY(window->mapWindow()->isVisible());
        QStringList sigla;
        for (const WitnessBand& band : view->map()->bands)
            sigla.append(band.siglum);
        // The bands must appear in this order.
        QCOMPARE(sigla, (QStringList{u"P"_s, u"T"_s, u"L"_s}));
        QCOMPARE(view->map()->places.size(), 5);
        // Opening it again shows the same window.
        MapWindow* first = window->mapWindow();
        // Triggering the File menu's map action a second time must return the same MapWindow
        // pointer.
        window->mainMenuBar()->FileMap()->trigger();
        QCOMPARE(window->mapWindow(), first);
    }

    void mapNeedsData() {
        // With a fixture built with false, both map actions are off, and calling showMap directly
        // still creates no window.
        test::WindowFixture fixture(false);
        auto window = fixture.open();
        QVERIFY(!window->mainMenuBar()->FileMap()->isEnabled());
        QVERIFY(!window->mainMenuBar()->FileExportMap()->isEnabled());
        window->showMap();
        QCOMPARE(window->mapWindow(), nullptr);
    }

    void clickOpensTheLaisse_data() {
        QTest::addColumn<QString>("siglum");
        QTest::addColumn<double>("place");
        QTest::addColumn<int>("witnessMenu");
        // Each place is x.5 so that placePoint lands in the middle of place x.
        QTest::addColumn<QString>("laisse"); // shown in the text list; empty: nothing opened
        QTest::newRow("P's laisse 2") << u"P"_s << 1.5 << 0 << u"2"_s;
        QTest::newRow("T's laisse 1") << u"T"_s << 0.5 << 1 << u"1"_s;
        QTest::newRow("L's laisse 2, at two places") << u"L"_s << 3.5 << 2 << u"2"_s;
        QTest::newRow("P's reference laisse 3 has no own number")
            << u"P"_s << 2.5 << 0 << QString();
        QTest::newRow("L's lacuna") << u"L"_s << 1.5 << 0 << QString();
    }
    void clickOpensTheLaisse() {
        QFETCH(QString, siglum);
        QFETCH(double, place);
        QFETCH(int, witnessMenu);
        QFETCH(QString, laisse);
        test::WindowFixture fixture;
        auto window = fixture.open();
        MapView* view = test::openMap(*window);
        QVERIFY(view);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, placePoint(view, siglum, place));
        QCOMPARE(window->manuscriptPU()->currentIndex(), witnessMenu);
        const QList<QStringList>& rows = window->session().textRows();
        // Column 1 of the first text row holds the laisse; no rows compare as an empty string.
        QCOMPARE(rows.isEmpty() ? QString() : rows.constFirst().at(1), laisse);
        if (!laisse.isEmpty()) {
            QCOMPARE(window->session().CurrentSigla(), siglum);
            QCOMPARE(window->statusST()->text(), u"This is the text of ms. "_s + siglum);
            // The laisse opened is now the current place.
            QCOMPARE(view->marks().band, view->map()->bandIndex(siglum));
            // qint32(place) truncates, so a click at 3.5 must mark place 3.
            QVERIFY(view->marks().places.contains(qint32(place)));
        }
    }

    void currentPlaceFollowsLookups() {
        test::WindowFixture fixture;
        auto window = fixture.open();
        MapView* view = test::openMap(*window);
        QVERIFY(view);
        // Nothing is marked before any lookup.
        QCOMPARE(view->marks().places, QList<qint32>{});
        lookUp(*window, 2, u"2"_s); // L's laisse 2 stands at places 2 and 3
        QCOMPARE(view->marks().band, 2);
        QCOMPARE(view->marks().places, (QList<qint32>{2, 3}));
        lookUp(*window, 0, u"1"_s);
        QCOMPARE(view->marks().band, 0);
        QCOMPARE(view->marks().places, QList<qint32>{0});
        lookUp(*window, 0, u"9"_s); // no such laisse: nothing marked
        QCOMPARE(view->marks().places, QList<qint32>{});
    }

    void wheelZoomsAroundThePointer() {
        test::WindowFixture fixture;
        auto window = fixture.open();
        MapView* view = test::openMap(*window);
        QVERIFY(view);
        const QPoint point = placePoint(view, u"P"_s, 3.5);
        const double before = view->currentLayout().placeAt(point.x());
        // An angle delta of 240 is two standard wheel steps of 120 eighths of a degree each; the
        // pixel delta is left empty.
        QWheelEvent wheel(point, view->viewport()->mapToGlobal(point), {}, QPoint(0, 240),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        // sendEvent delivers the wheel event at once, so the zoom can be checked on the next line.
        QCoreApplication::sendEvent(view->viewport(), &wheel);
        QVERIFY(view->zoom() > 1.5);
        // The place under the pointer must move by less than 0.01 place, so the zoom is centred on
        // the pointer.
        QVERIFY(qAbs(view->currentLayout().placeAt(point.x()) - before) < 0.01);
        // Showing the whole poem must reset the zoom to 1 and the first place to 0.
        view->showWholePoem();
        QCOMPARE(view->zoom(), 1.0);
        QCOMPARE(view->firstPlace(), 0.0);
    }
};

} // namespace corvane

QTEST_MAIN(corvane::TestMapWindow)
#include "tst_mapwindow.moc"

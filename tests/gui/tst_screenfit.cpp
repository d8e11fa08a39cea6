// Where windows and the search panel go on a screen's free area: pure
// geometry, so every case is a row of numbers.
#include "gui/ScreenFit.h"

#include <QTest>

using namespace corvane;

// Declaring PanelPlace as a metatype lets it serve as a QTest data column.
Q_DECLARE_METATYPE(corvane::PanelPlace)

namespace {

const QRect Laptop(0, 0, 1366, 768);
// Netbook starts at x 1366, so every expected rectangle on it must carry that offset.
const QRect Netbook(1366, 0, 800, 600);

} // namespace

class ScreenFitTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void openingGeometry_data() {
        QTest::addColumn<QSize>("wanted");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QMargins>("frame");
        QTest::addColumn<QRect>("expected");
        // The window is centred on the free area: (1366 - 1000) / 2 = 183 and (768 - 600) / 2 =
        // 84.
        QTest::newRow("room for it: centred") << QSize(1000, 600) << Laptop << QMargins()
                                              << QRect(183, 84, 1000, 600);
        QTest::newRow("the map's width on a netbook")
            << QSize(1280, 490) << Netbook << QMargins() << QRect(1366, 55, 800, 490);
        QTest::newRow("the synopsis on a netbook, with a frame")
            << QSize(1600, 1000) << Netbook << QMargins(4, 30, 4, 4)
            << QRect(1370, 30, 792, 566);
        QTest::newRow("the synopsis on a laptop")
            << QSize(1600, 1000) << Laptop << QMargins() << Laptop;
    }
    void openingGeometry() {
        QFETCH(QSize, wanted);
        QFETCH(QRect, available);
        QFETCH(QMargins, frame);
        QFETCH(QRect, expected);
        QCOMPARE(corvane::openingGeometry(wanted, available, frame), expected);
    }

    // The window's design is 1404 wide; the panel wants 646 and 426 at least.
    void placeSidePanel_data() {
        QTest::addColumn<int>("spare");
        QTest::addColumn<int>("free");
        QTest::addColumn<PanelPlace>("expected");
        QTest::newRow("wide screen: docked at its width")
            << 0 << 1156 << PanelPlace{false, 646, 646};
        QTest::newRow("1920 wide: docked in the room beside the window")
            << 0 << 516 << PanelPlace{false, 516, 516};
        // 1600 - 1404 leaves 196, which is under 426, so the panel floats at its full 646 and grow
        // is 0.
        QTest::newRow("1600 wide: floats rather than scroll") << 0 << 196 << PanelPlace{true, 646, 0};
        QTest::newRow("a widened window gives its spare width")
            << 300 << 196 << PanelPlace{false, 496, 196};
        QTest::newRow("a window wider than both needs does not grow")
            << 700 << 0 << PanelPlace{false, 646, 0};
        QTest::newRow("controls that scroll already: grows to the edge")
            << -38 << 0 << PanelPlace{false, 646, 0};
        QTest::newRow("controls that scroll, some room") << -38 << 100 << PanelPlace{false, 646, 100};
        QTest::newRow("a window past the screen's edge has no room")
            << 0 << -50 << PanelPlace{true, 646, 0};
    }
    void placeSidePanel() {
        QFETCH(int, spare);
        QFETCH(int, free);
        QFETCH(PanelPlace, expected);
        // The panel's preferred width of 646 and minimum of 426 are passed for every row.
        const PanelPlace got = corvane::placeSidePanel(spare, free, 646, 426);
        QCOMPARE(got.floating, expected.floating);
        QCOMPARE(got.width, expected.width);
        QCOMPARE(got.grow, expected.grow);
    }

    void shareWidth_data() {
        QTest::addColumn<QList<int>>("wanted");
        QTest::addColumn<int>("available");
        QTest::addColumn<QList<int>>("expected");
        QTest::newRow("all fit: the rest shared out")
            << QList<int>{100, 200, 300} << 630 << QList<int>{110, 210, 310};
        QTest::newRow("exactly") << QList<int>{100, 200} << 300 << QList<int>{100, 200};
        QTest::newRow("narrow ones keep theirs, wide ones share")
            << QList<int>{80, 400, 90, 500} << 570 << QList<int>{80, 200, 90, 200};
        QTest::newRow("too narrow for all: the minimum")
            << QList<int>{300, 300, 300} << 100 << QList<int>{60, 60, 60};
        // An empty list gives an empty list.
        QTest::newRow("no columns") << QList<int>{} << 500 << QList<int>{};
    }
    void shareWidth() {
        QFETCH(QList<int>, wanted);
        QFETCH(int, available);
        QFETCH(QList<int>, expected);
        QCOMPARE(corvane::shareWidth(wanted, available, 60), expected);
    }
};

// The geometry needs no windows, so no GUI application object is created.
QTEST_GUILESS_MAIN(ScreenFitTest)
#include "tst_screenfit.moc"

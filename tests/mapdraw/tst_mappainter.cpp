// Drawing the map and finding what lies under the pointer, on the small
// tradition of the map's tests (places 0-6; see MapFixture.cpp).
#include "MapFixture.h"
#include "map/MapBuilder.h"
#include "mapdraw/MapLayout.h"
#include "mapdraw/MapPainter.h"
#include "mapdraw/MapStyle.h"

#include <QImage>
#include <QPainter>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace corvane {

namespace {

// Width is 356 pixels. zoomedLayout takes the same 64 + 12 off it when it checks placeWidth(), so
// the layout must reserve exactly that much beside the plot; 280 pixels are left for the places.
constexpr int Width = 64 + 12 + 7 * 40; // label, margin, 40 pixels a place

// Function-local static: the map is built from the small tradition on the first call and then
// shared by every test and by every call of draw() and at().
const PoemMap& smallMap() {
    static const PoemMap map = BuildPoemMap(test::SmallTradition());
    return map;
}

// Unpainted pixels keep the white fill, which is why colours() expects plain white where F has
// nothing at place 0. The image is as tall as the layout's bands.
QImage draw(const MapMarks& marks = {}) {
    // at() and the hit tests build their own layout with the same arguments, so the probe points
    // and the drawing agree only while all of them use MapLayout::whole(smallMap(), Width).
    const MapLayout layout = MapLayout::whole(smallMap(), Width);
    QImage image(Width, int(layout.bandsHeight()), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    MapPainter(layout).paintAll(painter, marks);
    return image;
}

// The middle of a place (or of its share) on a band's place or own-order track.
QPoint at(const QString& siglum, double place, bool ownTrack = false) {
    // y is the middle of the chosen track inside the band. x is the layout's x for a fractional
    // place, so 2.5 probes the middle of place 2 and 6.25 probes the first half of place 6, where
    // P has two shares.
    const MapLayout layout = MapLayout::whole(smallMap(), Width);
    const int band = smallMap().bandIndex(siglum);
    const double y = layout.bandTop(band) +
                     (ownTrack ? MapLayout::OwnTrackTop + MapLayout::OwnTrackHeight / 2
                               : MapLayout::PlaceTrackTop + MapLayout::PlaceTrackHeight / 2);
    // int() truncates both coordinates, which moves the probe at most one pixel left of or above
    // the exact point.
    return QPoint(int(layout.x(place)), int(y));
}

} // namespace

// Samples pixel colours from full drawings and checks what MapLayout::hitTest reports at the same
// points that at() computes for a band, a place and a track.
class TestMapPainter : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each row gives a band, a fractional place, the track, and the colour expected at that point
    // of an unmarked drawing.
    void colours_data() {
        QTest::addColumn<QString>("siglum");
        QTest::addColumn<double>("place");
        QTest::addColumn<bool>("ownTrack");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("laisse in order") << u"P"_s << 0.5 << false << MapStyle::Laisse;
        QTest::newRow("P's joined laisse") << u"P"_s << 2.5 << false << MapStyle::OneForSeveral;
        QTest::newRow("P's divided place") << u"P"_s << 6.25 << false << MapStyle::SeveralForOne;
        QTest::newRow("P's lacuna") << u"P"_s << 4.5 << false << MapStyle::Lacuna;
        QTest::newRow("T's transposed laisse") << u"T"_s << 6.5 << false << MapStyle::OutOfOrder;
        // On the own-order track T's laisse 4 comes before its laisse 5.
        QTest::newRow("T's own track") << u"T"_s << 3.5 << true << MapStyle::OutOfOrder;
        QTest::newRow("L without own number") << u"L"_s << 6.5 << false << MapStyle::NoOwnLaisse;
        QTest::newRow("F not in its table here") << u"F"_s << 0.5 << false << QColor(Qt::white);
        QTest::newRow("F's lacuna") << u"F"_s << 3.5 << false << MapStyle::Lacuna;
    }
    void colours() {
        QFETCH(QString, siglum);
        QFETCH(double, place);
        QFETCH(bool, ownTrack);
        QFETCH(QColor, colour);
        // Static: the unmarked image is drawn once and reused by every row of this data-driven
        // test.
        static const QImage image = draw();
        QCOMPARE(image.pixelColor(at(siglum, place, ownTrack)), colour);
    }

    void currentPlaceIsMarked() {
        const PoemMap& map = smallMap();
        MapMarks marks;
        marks.band = map.bandIndex(u"P");
        // For the checks below to hold, the places of P's laisse 3 must include places 2 and 3 and
        // exclude place 0.
        marks.places = map.bands.at(marks.band).placesOf(3);
        const QImage plain = draw();
        const QImage marked = draw(marks);
        // The places of P's laisse 3 change colour in every band; others do not.
        QVERIFY(marked.pixelColor(at(u"L"_s, 2.5)) != plain.pixelColor(at(u"L"_s, 2.5)));
        QVERIFY(marked.pixelColor(at(u"F"_s, 3.5)) != plain.pixelColor(at(u"F"_s, 3.5)));
        QCOMPARE(marked.pixelColor(at(u"L"_s, 0.5)), plain.pixelColor(at(u"L"_s, 0.5)));
    }

    void hitTest_data() {
        QTest::addColumn<QString>("siglum");
        QTest::addColumn<double>("place");
        QTest::addColumn<bool>("ownTrack");
        QTest::addColumn<qint64>("own"); // of the cell found; -1 none
        // P's place 6 is divided, so its two halves are separate cells, holding P's laisses 5 and
        // 6.
        QTest::newRow("P's first share of place 6") << u"P"_s << 6.25 << false << qint64(5);
        QTest::newRow("P's second share of place 6") << u"P"_s << 6.75 << false << qint64(6);
        QTest::newRow("T's own track holds laisse 4 at place 3")
            << u"T"_s << 3.5 << true << qint64(4);
        QTest::newRow("T's place track holds laisse 5 there")
            << u"T"_s << 3.5 << false << qint64(5);
        // A lacuna has no cell, so hit.cell is negative and the check below turns it into -1.
        QTest::newRow("a lacuna") << u"T"_s << 5.5 << false << qint64(-1);
    }
    void hitTest() {
        QFETCH(QString, siglum);
        QFETCH(double, place);
        QFETCH(bool, ownTrack);
        QFETCH(qint64, own);
        const MapLayout layout = MapLayout::whole(smallMap(), Width);
        const MapLayout::Hit hit = layout.hitTest(at(siglum, place, ownTrack));
        QCOMPARE(hit.band, smallMap().bandIndex(siglum));
        // The reported place is the fractional one truncated, e.g. 6.25 gives 6 and 3.5 gives 3.
        QCOMPARE(hit.place, qint32(place));
        QCOMPARE(hit.ownTrack, ownTrack);
        const WitnessBand& band = smallMap().bands.at(hit.band);
        QCOMPARE(hit.cell >= 0 ? band.cells.at(hit.cell).own : -1, own);
    }

    void hitOutsideThePlot() {
        const MapLayout layout = MapLayout::whole(smallMap(), Width);
        // Both points lie at y = 60 but outside the plot horizontally: x = 10 and x = Width − 2 =
        // 354.
        QCOMPARE(layout.hitTest(QPointF(10, 60)).band, -1);
        QCOMPARE(layout.hitTest(QPointF(Width - 2, 60)).band, -1);
        // At y = 5, above the bands, no band is hit, but the place under the pointer is still
        // reported.
        const MapLayout::Hit ruler = layout.hitTest(QPointF(layout.x(2.5), 5));
        QCOMPARE(ruler.band, -1);
        QCOMPARE(ruler.place, 2);
    }

    // Zoomed in on places 2-4, place 3 fills the middle of the plot.
    void zoomedLayout() {
        // The checks show what the last two arguments mean: 2 is the first place shown and 3 is
        // how many are shown. placeWidth is 280 / 3 ≈ 93.3, and visiblePlaces is the half-open
        // range {2, 5}.
        const MapLayout layout(smallMap(), Width, 2, 3);
        QCOMPARE(layout.placeWidth(), (Width - 64 - 12) / 3.0);
        QCOMPARE(layout.visiblePlaces(), (std::pair<qint32, qint32>{2, 5}));
        QCOMPARE(layout.hitTest(QPointF(layout.x(3.5), 5)).place, 3);
    }
};

} // namespace corvane

// The moc include that follows supplies the Q_OBJECT code for a class declared in this .cpp file.
QTEST_MAIN(corvane::TestMapPainter)
#include "tst_mappainter.moc"

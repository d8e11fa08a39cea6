/*
 * Tests the drawing side of a tradition analysis: the tree picture from TreePainter, the coloured
 * strips that TraditionStrips lays over the poem map, the file formats TraditionFiles recognises,
 * and what it writes when there is no tree. initTestCase writes the contaminated fixture, loads
 * it, and runs one analysis over P, T, L, C and O. That result is kept in result_ for the tests
 * that follow, and the strip tests build their PoemMap from the same data_.
 * noStripWhereTheWitnessLacksTheLaisse instead loads the counts fixture into its own temporary
 * folder. QTEST_MAIN is used here, so a gui application exists while the tree is painted into a
 * QImage.
 */
#include "../tradition/TraditionFixture.h"
#include "map/MapBuilder.h"
#include "mapdraw/WitnessColours.h"
#include "startup/LoadedData.h"
#include "tradition/DistanceMatrix.h"
#include "treedraw/TraditionFiles.h"
#include "treedraw/TraditionStrips.h"
#include "treedraw/TreePainter.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

using namespace corvane;
using namespace Qt::Literals::StringLiterals;

// The tree drawn, the strips of the nearest witness, the files written.
class TestTreeDraw : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    std::shared_ptr<const LoadedData> data_;
    std::optional<TraditionResult> result_;

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        test::writeContaminatedDataSet(dir_.path());
        data_ = LoadedData::load(dir_.filePath(u"Data"_s), [](const QString&) {});
        QVERIFY(data_);
        QString error;
        // The request is built in member order: the range, two default parts, then 20.
        // noStripWhereTheWitnessLacksTheLaisse uses the same order with 2.
        result_ = AnalyseTradition(
            *data_, {{1, 0, {u"P"_s, u"T"_s, u"L"_s, u"C"_s, u"O"_s}}, {}, {}, 20}, &error);
        QVERIFY2(result_, qPrintable(error));
    }

    // Every witness at the right of the picture in its colour, one row each.
    void leavesInTheirColours() {
        // The image is 600 pixels wide and as tall as the painter asks, and the painter fills the
        // whole rectangle.
        const TreePainter painter(*result_->tree, u"caption"_s);
        const int width = 600;
        QImage image(width, int(painter.height()), QImage::Format_ARGB32);
        QPainter p(&image);
        painter.paint(p, QRectF(0, 0, width, painter.height()));
        p.end();
        QSet<QString> seen;
        // Each leaf row is sampled along its centre line, which is Margin plus half a row; row 2,
        // for example, lies at Margin + 2.5 × RowHeight. A witness counts as seen if its exact
        // colour turns up anywhere across any of the five rows, so the test does not fix which row
        // holds which witness.
        for (int row = 0; row < 5; ++row) {
            const int y = int(TreePainter::Margin + (row + 0.5) * TreePainter::RowHeight);
            for (const QString& siglum : result_->treeMatrix.witnesses()) {
                bool found = false;
                for (int x = 0; x < width && !found; ++x)
                    found = image.pixelColor(x, y) == WitnessColour(siglum);
                if (found)
                    seen.insert(siglum);
            }
        }
        QCOMPARE(seen.size(), 5);
    }

    // O's strip takes group A's colours up to laisse 40 and group B's after.
    void stripsFollowTheNearestWitness_data() {
        // Each row names two witnesses of one group, and either may be the nearest, so a tie
        // inside a group cannot fail the test. The places sit at both ends and on both sides of
        // the change.
        QTest::addColumn<int>("place");
        QTest::addColumn<QStringList>("nearest");
        QTest::newRow("start") << 0 << QStringList{u"P"_s, u"T"_s};
        QTest::newRow("before the change") << 25 << QStringList{u"P"_s, u"T"_s};
        QTest::newRow("after the change") << 55 << QStringList{u"L"_s, u"C"_s};
        QTest::newRow("end") << 79 << QStringList{u"L"_s, u"C"_s};
    }
    void stripsFollowTheNearestWitness() {
        QFETCH(int, place);
        QFETCH(QStringList, nearest);
        // The map is rebuilt from the same loaded data. bandIndex finds O's band, and at() gives
        // the colour at one place of that band.
        const PoemMap map = BuildPoemMap(*data_);
        const MapStrips strips = TraditionStrips(map, *result_);
        const int band = map.bandIndex(u"O"_s);
        const QColor colour = strips.at(band, place);
        QVERIFY(colour == WitnessColour(nearest.at(0)) || colour == WitnessColour(nearest.at(1)));
        // The strip's text must name one of the two as nearest to O, give a distance, and also
        // speak of the whole range.
        const QString text = TraditionStripText(map, *result_, band, place);
        QVERIFY2(text.contains(u"Nearest to O: "_s) &&
                     (text.contains(u": "_s + nearest.at(0) + u", distance"_s) ||
                      text.contains(u": "_s + nearest.at(1) + u", distance"_s)),
                 qPrintable(text));
        QVERIFY2(text.contains(u"over the whole range"_s), qPrintable(text));
    }

    // A lacuna stays blank: the counts fixture's L has none at place 1.
    void noStripWhereTheWitnessLacksTheLaisse() {
        QTemporaryDir dir;
        test::writeCountsDataSet(dir.path());
        // With a minimum of one shared place, L stays in the analysis. An invalid colour means no
        // strip is drawn: L has none at place 0 and O none at place 2, while P has one at place 0.
        const auto data = LoadedData::load(dir.filePath(u"Data"_s), [](const QString&) {});
        QString error;
        TraditionRequest request{{1, 0, {u"P"_s, u"T"_s, u"L"_s, u"O"_s}}, {}, {}, 2};
        request.distances.minimumShared = 1;
        const auto result = AnalyseTradition(*data, request, &error);
        QVERIFY2(result, qPrintable(error));
        const PoemMap map = BuildPoemMap(*data);
        const MapStrips strips = TraditionStrips(map, *result);
        QVERIFY(!strips.at(map.bandIndex(u"L"_s), 0).isValid());
        QVERIFY(strips.at(map.bandIndex(u"L"_s), 1).isValid());
        QVERIFY(!strips.at(map.bandIndex(u"O"_s), 2).isValid());
        QVERIFY(strips.at(map.bandIndex(u"P"_s), 0).isValid());
    }

    void fileFormats_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("format");
        QTest::newRow("phylip") << u"m.phy"_s << u"phylip"_s;
        QTest::newRow("nexus") << u"m.nex"_s << u"nexus"_s;
        QTest::newRow("newick") << u"t.nwk"_s << u"newick"_s;
        QTest::newRow("by name") << u"t.newick"_s << u"newick"_s;
        QTest::newRow("dot") << u"t.dot"_s << u"dot"_s;
        // The extension is matched without regard to case, as t.PNG shows, and .newick counts as
        // newick like .nwk. An unknown extension gives no format, which is compared here as an
        // empty name.
        QTest::newRow("picture") << u"t.PNG"_s << u"png"_s;
        QTest::newRow("unknown") << u"t.txt"_s << QString();
    }
    void fileFormats() {
        QFETCH(QString, path);
        QFETCH(QString, format);
        const auto found = TraditionFiles::formatOfFile(path);
        QCOMPARE(found ? TraditionFiles::formatName(*found) : QString(), format);
    }

    // Without a tree, a form that needs one is refused with a message.
    void noTreeNoFile() {
        // The test edits a copy, so dropping the tree leaves result_ whole for the other tests.
        // Newick needs the tree, so it fails with a message and writes no bytes; CSV does not need
        // it and still starts with its header.
        TraditionResult result = *result_;
        result.tree.reset();
        QByteArray bytes;
        QString error;
        QVERIFY(!TraditionFiles::bytes(result, TraditionFiles::Format::Newick, &bytes, &error));
        QVERIFY(error.contains(u"Fewer than two witnesses"_s));
        QVERIFY(bytes.isEmpty());
        QVERIFY(TraditionFiles::bytes(result, TraditionFiles::Format::Csv, &bytes, &error));
        QVERIFY(bytes.startsWith("first,second"));
    }
};

QTEST_MAIN(TestTreeDraw)
#include "tst_treedraw.moc"

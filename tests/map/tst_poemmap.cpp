// The map's model on a small invented tradition: which laisse sits where,
// the lacunae, a transposition, one laisse for several places and several
// for one, a fragment, and which links cross.
#include "MapFixture.h"
#include "map/MapBuilder.h"

#include <QRegularExpression>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace corvane {

namespace {

// "place:reference:own" and the flags: O out of order, J one own laisse for
// several places, S several laisses at one place, N no own number.
QStringList describe(const WitnessBand& band) {
    QStringList cells;
    for (const MapCell& cell : band.cells) {
        QString text = u"%1:%2:%3"_s.arg(cell.place).arg(cell.reference).arg(cell.own);
        if (cell.flags)
            text += u' ';
        if (cell.flags & OutOfOrder)
            text += u'O';
        if (cell.flags & OneForSeveral)
            text += u'J';
        if (cell.flags & SeveralForOne)
            text += u'S';
        if (cell.flags & NoOwnLaisse)
            text += u'N';
        cells.append(text);
    }
    return cells;
}

// The pairs of cells (by own number) whose links between the own-order track
// and the place track cross.
QStringList crossings(const WitnessBand& band) {
    QStringList pairs;
    for (qsizetype a = 0; a < band.cells.size(); ++a)
        for (qsizetype b = a + 1; b < band.cells.size(); ++b) {
            const MapCell& x = band.cells.at(a);
            const MapCell& y = band.cells.at(b);
            if (x.ownSlot < 0 || y.ownSlot < 0)
                continue;
            if ((x.ownSlot - y.ownSlot) * (a - b) < 0)
                pairs.append(u"%1x%2"_s.arg(x.own).arg(y.own));
        }
    return pairs;
}

} // namespace

class TestPoemMap : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        const PoemMap map = BuildPoemMap(test::SmallTradition());
        QCOMPARE(map.tableNames, (QStringList{u"PTL"_s, u"PF"_s}));
        QCOMPARE(map.places.size(), 7);
        QCOMPARE(map.places.at(4).table, 1); // PF's row 3, where only F has a laisse
        QCOMPARE(map.places.at(4).row, 3);
    }

    void bands_data() {
        QTest::addColumn<QString>("siglum");
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<QList<PlaceRun>>("lacunae");
        QTest::addColumn<QStringList>("crossing");
        QTest::addColumn<int>("outOfOrder");
        QTest::newRow("P: one own laisse for two places, two for one")
            << u"P"_s << QStringList{u"0:1:1"_s, u"1:2:2"_s,   u"2:3:3 J"_s, u"3:3:3 J"_s,
                                     u"5:4:4"_s, u"6:5:5 S"_s, u"6:5:6 S"_s}
            << QList<PlaceRun>{{4, 4}} << QStringList{} << 0;
        QTest::newRow("T: a transposition and a lacuna")
            << u"T"_s << QStringList{u"0:1:1"_s, u"1:2:2"_s, u"2:3:3"_s, u"3:4:5"_s, u"6:5:4 O"_s}
            << QList<PlaceRun>{{5, 5}} << QStringList{u"5x4"_s} << 1;
        QTest::newRow("L: a lacuna and a laisse without own number")
            << u"L"_s << QStringList{u"0:1:1"_s, u"2:2:2"_s, u"3:3:3"_s, u"5:4:4"_s, u"6:5:0 N"_s}
            << QList<PlaceRun>{{1, 1}} << QStringList{} << 0;
        QTest::newRow("F: a fragment, numbered by its table")
            << u"F"_s << QStringList{u"1:1:1"_s, u"2:2:2"_s, u"4:3:3"_s, u"5:4:4"_s}
            << QList<PlaceRun>{{3, 3}} << QStringList{} << 0;
    }
    void bands() {
        QFETCH(QString, siglum);
        QFETCH(QStringList, cells);
        QFETCH(QList<PlaceRun>, lacunae);
        QFETCH(QStringList, crossing);
        QFETCH(int, outOfOrder);
        const PoemMap map = BuildPoemMap(test::SmallTradition());
        const int index = map.bandIndex(siglum);
        QVERIFY(index >= 0);
        const WitnessBand& band = map.bands.at(index);
        QCOMPARE(describe(band), cells);
        QCOMPARE(band.lacunae, lacunae);
        QCOMPARE(crossings(band), crossing);
        QCOMPARE(band.outOfOrder, outOfOrder);
    }

    void bandOrderAndKinds() {
        const PoemMap map = BuildPoemMap(test::SmallTradition());
        QStringList sigla;
        for (const WitnessBand& band : map.bands)
            sigla.append(band.siglum + (band.hasData ? u"" : u"(fragment)"));
        QCOMPARE(sigla, (QStringList{u"P"_s, u"T"_s, u"L"_s, u"F(fragment)"_s}));
        QCOMPARE(map.bands.at(0).unplacedOwn, QList<qint64>{7});
        QCOMPARE(map.bands.at(0).ownLaisses, 6);
        QCOMPARE(map.bandIndex(u"f"), 3);
        QCOMPARE(map.bandIndex(u"O"), -1);
    }

    void placesOfOwnLaisse_data() {
        QTest::addColumn<QString>("siglum");
        QTest::addColumn<qint64>("own");
        QTest::addColumn<QList<qint32>>("places");
        QTest::newRow("joined") << u"P"_s << qint64(3) << QList<qint32>{2, 3};
        QTest::newRow("divided") << u"P"_s << qint64(6) << QList<qint32>{6};
        QTest::newRow("transposed") << u"T"_s << qint64(4) << QList<qint32>{6};
        QTest::newRow("in no table") << u"P"_s << qint64(7) << QList<qint32>{};
    }
    void placesOfOwnLaisse() {
        QFETCH(QString, siglum);
        QFETCH(qint64, own);
        QFETCH(QList<qint32>, places);
        const PoemMap map = BuildPoemMap(test::SmallTradition());
        QCOMPARE(map.bands.at(map.bandIndex(siglum)).placesOf(own), places);
    }

    // A laisse moved far keeps the laisses it passes in order: only it is
    // flagged, and its link crosses those of all the laisses between.
    void oneLaisseMovedFar() {
        test::MapFixture fixture;
        QStringList rows;
        for (int row = 1; row <= 6; ++row)
            rows.append(u"T=%1"_s.arg(row, 3, 10, QChar(u'0')));
        fixture.addTable(u"T"_s, rows);
        // Own laisse 1 stands for the reference laisse 6, the rest follow.
        fixture.addWitness(u"T"_s, {{1, 6}, {2, 1}, {3, 2}, {4, 3}, {5, 4}, {6, 5}});
        const PoemMap map = BuildPoemMap(fixture.data());
        const WitnessBand& band = map.bands.at(0);
        QCOMPARE(band.outOfOrder, 1);
        QCOMPARE(describe(band).last(), u"5:6:1 O"_s);
        QCOMPARE(crossings(band).size(), 5);
    }

    void noTables() {
        test::MapFixture fixture;
        fixture.addWitness(u"P"_s, {{1, 1}});
        const PoemMap map = BuildPoemMap(fixture.data());
        QCOMPARE(map.places.size(), 0);
        QCOMPARE(map.bands.size(), 0);
    }

    // A table of far more columns than witnesses (100,000 in one shape) is
    // left out of the map, which says so and draws the other tables; one of
    // the bound's width is drawn.
    void tableWiderThanTheMapIsLeftOut_data() {
        QTest::addColumn<int>("columns");
        QTest::addColumn<bool>("drawn");
        QTest::newRow("100,000 columns") << 100000 << false;
        QTest::newRow("one past the bound") << int(MaxMapColumns) + 1 << false;
        QTest::newRow("at the bound") << int(MaxMapColumns) << true;
    }
    void tableWiderThanTheMapIsLeftOut() {
        QFETCH(int, columns);
        QFETCH(bool, drawn);
        test::MapFixture fixture;
        fixture.addTable(u"A"_s, {u"P=001\tT=001"_s, u"P=002\tT=002"_s});
        QStringList cells;
        for (int column = 0; column < columns; ++column)
            cells.append(u"W%1=001"_s.arg(column));
        fixture.addTable(u"Wide"_s, {cells.join(u'\t')});
        fixture.addWitness(u"P"_s, {{1, 1}, {2, 2}});
        fixture.addWitness(u"T"_s, {{1, 1}, {2, 2}});
        if (!drawn)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"left out of the map"_s));
        const PoemMap map = BuildPoemMap(fixture.data());
        QCOMPARE(map.tableNames.contains(u"Wide"_s), drawn);
        QCOMPARE(map.bands.size(), drawn ? 2 + columns : 2);
        QCOMPARE(map.bands.at(0).siglum, u"P"_s);
    }

    // A table of more laisse entries than the map places (1,000,000 rows in
    // one shape) is left out, and said so; the other tables are drawn.
    void tableLongerThanTheMapIsLeftOut() {
        test::MapFixture fixture;
        fixture.addTable(u"A"_s, {u"P=001\tT=001"_s, u"P=002\tT=002"_s});
        QStringList rows;
        rows.reserve(qsizetype(MaxMapCells / 2 + 1));
        for (qint64 row = 0; row <= MaxMapCells / 2; ++row)
            rows.append(u"P=%1\tT=%1"_s.arg(row % 900 + 1, 3, 10, QChar(u'0')));
        fixture.addTable(u"Long"_s, rows);
        fixture.addWitness(u"P"_s, {{1, 1}, {2, 2}});
        fixture.addWitness(u"T"_s, {{1, 1}, {2, 2}});
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"Long.*left out of the map"_s));
        const PoemMap map = BuildPoemMap(fixture.data());
        QCOMPARE(map.tableNames, QStringList{u"A"_s});
        QCOMPARE(map.bands.size(), 2);
    }

    void badMlPairIsLogged() {
        test::MapFixture fixture;
        fixture.addTable(u"A"_s, {u"P=001"_s});
        fixture.addWitness(u"P"_s, {{1, 1}, {0, 2}});
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"not two laisse numbers"_s));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"not two laisse numbers"_s));
        const PoemMap map = BuildPoemMap(fixture.data());
        QCOMPARE(describe(map.bands.at(0)), QStringList{u"0:1:1"_s});
    }
};

} // namespace corvane

QTEST_GUILESS_MAIN(corvane::TestPoemMap)
#include "tst_poemmap.moc"

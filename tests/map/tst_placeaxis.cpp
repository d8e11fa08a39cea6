// Laying the rows of several correspondence tables out on one axis of places.
#include "MapFixture.h"
#include "map/PlaceAxis.h"

#include <QRegularExpression>
#include <QTest>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace corvane {

namespace {

// "PTL: P=001 T=001 | P=002 T=0" -> table PTL with two lines, cells by spaces.
void addTables(test::MapFixture& fixture, const QStringList& tables) {
    // Each string is one table: its name comes before the first colon, its rows are separated by
    // '|', and within a row the cells are separated by spaces. The spaces are turned into TABs,
    // the format addTable writes. For example, "B: P=002 F=001 | P=003 F=002" becomes table B with
    // the lines "P=002\tF=001" and "P=003\tF=002".
    for (const QString& table : tables) {
        const qsizetype colon = table.indexOf(u':');
        QStringList lines;
        // Trimming each row and skipping empty parts means spaces around '|' or doubled spaces
        // produce no empty cells.
        for (const QString& line : table.mid(colon + 1).split(u'|'))
            lines.append(line.trimmed().split(u' ', Qt::SkipEmptyParts).join(u'\t'));
        fixture.addTable(table.left(colon), lines);
    }
}

// Each place as the table rows laid out on it, "A:1+B:0".
QStringList placeNames(const PlaceAxis& axis, const LoadedData& data) {
    // There is one slot per place on the axis, so every index taken from rowPlaces lands inside
    // the list.
    QStringList names(axis.places.size());
    // Table index t matches data.Correspondances, because grids() builds one grid per table in
    // that order. Tables are visited first and rows second, so a shared place lists the earlier
    // table first, as in "A:1+B:0".
    for (qsizetype t = 0; t < axis.rowPlaces.size(); ++t)
        for (qsizetype r = 0; r < axis.rowPlaces.at(t).size(); ++r) {
            QString& name = names[axis.rowPlaces.at(t).at(r)];
            // A '+' goes in only before the second and later entries of a place.
            name += (name.isEmpty() ? u""_s : u"+"_s) + data.Correspondances.at(t).Name + u':' +
                    QString::number(r);
        }
    return names;
}

// Builds one grid per table, in the order the tables were added. layOut receives them in that
// order, and placeNames relies on that order to name the rows.
QList<TableGrid> grids(const LoadedData& data) {
    QList<TableGrid> result;
    for (const Correspondance& table : data.Correspondances)
        result.append(ReadTableGrid(table));
    return result;
}

} // namespace

class TestPlaceAxis : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each case gives tables in addTables syntax, followed by the expected place names in axis
    // order.
    void layOut_data() {
        QTest::addColumn<QStringList>("tables");
        QTest::addColumn<QStringList>("places");
        QTest::newRow("one table: its rows in order")
            << QStringList{u"A: P=001 T=001 | P=002 T=0 | P=003 T=002"_s}
            << QStringList{u"A:0"_s, u"A:1"_s, u"A:2"_s};
        QTest::newRow("a shared witness puts rows at its laisses' places")
            << QStringList{u"A: P=001 T=001 | P=002 T=002 | P=003 T=003"_s,
                           u"B: P=002 F=001 | P=003 F=002"_s}
            << QStringList{u"A:0"_s, u"A:1+B:0"_s, u"A:2+B:1"_s};
        // B's row 1 has P=0, so it shares no laisse with A. It takes a new place right after B's
        // row 0 (place 0), which pushes A's rows 1 and 2 to places 2 and 3.
        QTest::newRow("a row without a shared laisse follows the row before it")
            << QStringList{u"A: P=001 T=001 | P=002 T=002 | P=003 T=003"_s,
                           u"B: P=001 F=001 | P=0 F=002 | P=002 F=003"_s}
            << QStringList{u"A:0+B:0"_s, u"B:1"_s, u"A:1+B:2"_s, u"A:2"_s};
        // B's rows 0 and 1 precede B's row 2, which meets A's row 0 at P=001. They therefore take
        // places 0 and 1.
        QTest::newRow("rows before the first shared laisse go first")
            << QStringList{u"A: P=001 T=001 | P=002 T=002"_s,
                           u"B: P=0 F=001 | P=0 F=002 | P=001 F=003"_s}
            << QStringList{u"B:0"_s, u"B:1"_s, u"A:0+B:2"_s, u"A:1"_s};
        // A has two P=002 rows and B has three. The first and second rows pair up, and B's third
        // row gets a new place before A's P=003 row.
        QTest::newRow("the k-th row of a laisse takes its k-th place")
            << QStringList{u"A: P=001 T=001 | P=002 T=002 | P=002 T=003 | P=003 T=004"_s,
                           u"B: P=002 F=001 | P=002 F=002 | P=002 F=003"_s}
            << QStringList{u"A:0"_s, u"A:1+B:0"_s, u"A:2+B:1"_s, u"B:2"_s, u"A:3"_s};
        // B's row 0 (P=003) sits at A's row 2. B's row 1 (P=0) follows it at a new place 3, and
        // B's row 2 (P=001) sits at A's row 0.
        QTest::newRow("a transposed table row keeps its place; the next row follows it")
            << QStringList{u"A: P=001 T=001 | P=002 T=002 | P=003 T=003 | P=004 T=004"_s,
                           u"B: P=003 F=001 | P=0 F=002 | P=001 F=003"_s}
            << QStringList{u"A:0+B:2"_s, u"A:1"_s, u"A:2+B:0"_s, u"B:1"_s, u"A:3"_s};
        // The rows lacking P between the same pair of shared laisses pair up one to one.
        QTest::newRow("where the shared witness lacks the passage in both, rows pair up")
            << QStringList{u"A: P=001 T=001 | P=0 T=002 | P=0 T=003 | P=002 T=004"_s,
                           u"B: P=001 F=001 | P=0 F=002 | P=0 F=003 | P=002 F=004"_s}
            << QStringList{u"A:0+B:0"_s, u"A:1+B:1"_s, u"A:2+B:2"_s, u"A:3+B:3"_s};
        QTest::newRow("also up to the end of the poem")
            << QStringList{u"A: T=001 P=001 | T=0 P=002 | T=0 P=003"_s,
                           u"B: T=001 V4=001 | T=0 V4=002 | T=0 V4=003"_s}
            << QStringList{u"A:0+B:0"_s, u"A:1+B:1"_s, u"A:2+B:2"_s};
        // A has three places between P=001 and P=002 (rows 1 to 3). B's single row in that gap
        // takes the middle one, A's row 2.
        QTest::newRow("one row in a gap of three places takes the middle one")
            << QStringList{u"A: P=001 T=001 | P=0 T=002 | P=0 T=003 | P=0 T=004 | P=002 T=005"_s,
                           u"B: P=001 F=001 | P=0 F=002 | P=002 F=003"_s}
            << QStringList{u"A:0+B:0"_s, u"A:1"_s, u"A:2+B:1"_s, u"A:3"_s, u"A:4+B:2"_s};
        // Here the roles are reversed: A's single row pairs with the middle one of B's three rows
        // (B:2), and the other two get places of their own.
        QTest::newRow("three rows in a gap of one place: the middle one pairs")
            << QStringList{u"A: P=001 T=001 | P=0 T=002 | P=002 T=003"_s,
                           u"B: P=001 F=001 | P=0 F=002 | P=0 F=003 | P=0 F=004 | P=002 F=005"_s}
            << QStringList{u"A:0+B:0"_s, u"B:1"_s, u"A:1+B:2"_s, u"B:3"_s, u"A:2+B:4"_s};
        // F appears in both tables, and their rows 1 give it different laisses (010 and 002). So
        // these rows stay apart even though both lack P.
        QTest::newRow("a place where the table's witness has a laisse is no pair")
            << QStringList{u"A: P=001 F=009 | P=0 F=010 | P=002 F=011"_s,
                           u"B: P=001 F=001 | P=0 F=002 | P=002 F=003"_s}
            << QStringList{u"A:0+B:0"_s, u"B:1"_s, u"A:1"_s, u"A:2+B:2"_s};
        // B shares no siglum with A, so all of B's rows are appended after A's places.
        QTest::newRow("a table sharing no witness follows all places")
            << QStringList{u"A: P=001 T=001 | P=002 T=002"_s, u"B: C=001 O=001 | C=002 O=0"_s}
            << QStringList{u"A:0"_s, u"A:1"_s, u"B:0"_s, u"B:1"_s};
        // C shares T with A and V4 with B. This places B beside A even though C comes after B.
        QTest::newRow("tables meet through a later table's witness")
            << QStringList{u"A: P=001 T=001 | P=002 T=002 | P=003 T=003"_s,
                           u"B: C=001 V4=001 | C=002 V4=002"_s, u"C: T=002 V4=001 | T=003 V4=002"_s}
            << QStringList{u"A:0"_s, u"A:1+B:0+C:0"_s, u"A:2+B:1+C:1"_s};
        QTest::newRow("sigla are matched without regard to letter case")
            << QStringList{u"A: V4=001 | V4=002"_s, u"B: v4=002 F=001 | v4=0 F=002"_s}
            << QStringList{u"A:0"_s, u"A:1+B:0"_s, u"B:1"_s};
    }
    // The fixture writes the tables to temporary files, so each case reads them the way start-up
    // does.
    void layOut() {
        QFETCH(QStringList, tables);
        QFETCH(QStringList, places);
        test::MapFixture fixture;
        addTables(fixture, tables);
        const PlaceAxis axis = PlaceAxis::layOut(grids(fixture.data()));
        QCOMPARE(placeNames(axis, fixture.data()), places);
    }

    // Every row of every table has a place on the axis, and rows of one
    // table never share a place.
    void everyRowPlacedOnce() {
        test::MapFixture fixture;
        addTables(fixture, {u"A: P=001 T=001 | P=002 T=002 | P=002 T=003"_s,
                            u"B: P=002 F=001 | P=002 F=002 | P=002 F=003 | P=0 F=004"_s});
        const QList<TableGrid> tables = grids(fixture.data());
        const PlaceAxis axis = PlaceAxis::layOut(tables);
        QCOMPARE(axis.rowPlaces.size(), 2);
        // A's three rows take places 0 to 2. B's first two P=002 rows pair with A's rows 1 and 2,
        // its third P=002 row gets the new place 3, and its P=0 row follows at 4.
        QCOMPARE(axis.rowPlaces.at(0), (QList<qint32>{0, 1, 2}));
        QCOMPARE(axis.rowPlaces.at(1), (QList<qint32>{1, 2, 3, 4}));
    }

    // A cell's reference is the number after '='. Both 0 and an empty number mean no laisse, and a
    // non-number logs a warning and reads as 0.
    void tableGridEntries_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QList<qint64>>("references");
        QTest::addColumn<bool>("warns");
        QTest::newRow("numbers") << u"P=003\tP=012"_s << QList<qint64>{3, 12} << false;
        QTest::newRow("no laisse: 0 and empty") << u"P=0\tP="_s << QList<qint64>{0, 0} << false;
        QTest::newRow("not a number") << u"P=x"_s << QList<qint64>{0} << true;
    }
    void tableGridEntries() {
        QFETCH(QString, line);
        QFETCH(QList<qint64>, references);
        QFETCH(bool, warns);
        test::MapFixture fixture;
        fixture.addTable(u"A"_s, {line});
        if (warns)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"is not a laisse number"_s));
        const TableGrid grid = ReadTableGrid(fixture.data().Correspondances.at(0));
        QCOMPARE(grid.rows.size(), 1);
        QList<qint64> read;
        for (const TableGrid::Cell& cell : grid.rows.at(0).cells)
            read.append(cell.reference);
        // Sorting makes the comparison independent of the order in which a row keeps its cells.
        std::sort(read.begin(), read.end());
        QCOMPARE(read, references);
    }
};

} // namespace corvane

// The GUI-less main is enough because layout needs no GUI application object.
QTEST_GUILESS_MAIN(corvane::TestPlaceAxis)
#include "tst_placeaxis.moc"

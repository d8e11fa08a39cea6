// The flat cells behind a column and a table: rows appended out of order,
// columns with more entries than are compared in turn, spellings that differ
// in letter case, copies that go on loading, and tables whose columns change
// place from line to line.

#include "correspondence/Correspondance.h"
#include "support/DataFixture.h"

#include <QTemporaryDir>
#include <QTest>

using namespace corvane;
using namespace Qt::Literals::StringLiterals;

using Rows = QList<qint64>;
using Cells = QList<std::pair<QString, qint64>>; // entry, row, in the order appended
using RowLaisses = QHash<qint64, QString>;

namespace {

// Appends in the given order, so the first pair of each entry is the one recorded in the
// dictionaries.
CorrespItem makeColumn(const Cells& cells) {
    CorrespItem item(u"P"_s);
    for (const auto& [entry, row] : cells)
        item.append(entry, row);
    return item;
}

// Twenty entries e0..e19 in rows 0..19: more than a column compares in turn.
Cells manyEntries() {
    Cells cells;
    for (qint64 n = 0; n < 20; ++n)
        cells.append({u"e"_s + QString::number(n), n});
    return cells;
}

// QVERIFY cannot be used in a function that returns a value, so a failed load stops the run. The
// answer's separators are replaced just as in the expected strings.
QString loadAndAsk(const QByteArray& content, const QString& column, const QString& laisse) {
    QTemporaryDir dir;
    Correspondance table(u"T"_s);
    if (!dir.isValid() || !table.additem(test::writeFile(dir.path(), u"T.txt"_s, content)))
        qFatal("cannot load the table");
    return table.getCorrespondance(column, laisse)
        .replace(u'\t', u" | "_s)
        .replace(u'\r', u" / "_s);
}

} // namespace

class TestFlatColumns : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void column_data();
    void column();
    void copiesKeepTheirCells();
    void table_data();
    void table();
};

void TestFlatColumns::column_data() {
    QTest::addColumn<Cells>("cells");
    QTest::addColumn<RowLaisses>("refNumDic");
    QTest::addColumn<QStringList>("suppLN");
    QTest::addColumn<Rows>("suppRef");
    QTest::addColumn<QString>("laisse");
    QTest::addColumn<Rows>("rows");       // getRefNum(laisse)
    QTest::addColumn<QStringList>("row"); // getLaisseNum of the laisse's first row

    // Row 3 receives "001" and later the new "003", so RefNumDic joins them as "001, 003". The
    // "001" at row 1 is a repeat. getRefNum returns 3 and then 1, in append order, not row order.
    QTest::newRow("rows out of order")
        << Cells{{u"001"_s, 3}, {u"002"_s, 1}, {u"001"_s, 1}, {u"003"_s, 3}}
        << RowLaisses{{3, u"001, 003"_s}, {1, u"002"_s}} << QStringList{u"001"_s} << Rows{1}
        << u"001"_s << Rows{3, 1} << QStringList{u"001, 003"_s};
    Cells many = manyEntries();
    many.append({u"E5"_s, 20});
    RowLaisses manyRows;
    for (qint64 n = 0; n < 20; ++n)
        manyRows.insert(n, u"e"_s + QString::number(n));
    // "E5" repeats "e5", letter case aside, so it goes to the lists as written. The rows found are
    // 5 and 20, and "e5", not being a number, shows as "000".
    QTest::newRow("many entries, a repeat in capitals")
        << many << manyRows << QStringList{u"E5"_s} << Rows{20} << u"E5"_s << Rows{5, 20}
        << QStringList{u"000"_s};
    // "ä1" repeats "Ä1" through case folding beyond ASCII, and asking for "ä1" finds all three
    // rows.
    QTest::newRow("repeat in other letters than ASCII")
        << Cells{{u"Ä1"_s, 0}, {u"ä1"_s, 1}, {u"Ä1"_s, 2}} << RowLaisses{{0, u"Ä1"_s}}
        << QStringList{u"ä1"_s, u"Ä1"_s} << Rows{1, 2} << u"ä1"_s << Rows{0, 1, 2}
        << QStringList{u"000"_s};
    // The empty entry comes first in row 0, so RefNumDic joins it as ", 002", and getLaisseNum
    // shows it as "-, 002".
    QTest::newRow("empty entry first in its row")
        << Cells{{u""_s, 0}, {u"002"_s, 0}, {u""_s, 1}} << RowLaisses{{0, u", 002"_s}}
        << QStringList{u""_s} << Rows{1} << u""_s << Rows{0, 1} << QStringList{u"-, 002"_s};
    QTest::newRow("entry absent") << Cells{{u"001"_s, 0}} << RowLaisses{{0, u"001"_s}}
                                  << QStringList{} << Rows{} << u"1"_s << Rows{} << QStringList{};
}

void TestFlatColumns::column() {
    QFETCH(Cells, cells);
    QFETCH(RowLaisses, refNumDic);
    QFETCH(QStringList, suppLN);
    QFETCH(Rows, suppRef);
    QFETCH(QString, laisse);
    QFETCH(Rows, rows);
    QFETCH(QStringList, row);

    const CorrespItem item = makeColumn(cells);
    QCOMPARE(item.RefNumDic.toHash(), refNumDic);
    QCOMPARE(item.Supp_LN.toList(), suppLN);
    QCOMPARE(item.Supp_Ref.toList(), suppRef);
    Rows got;
    item.getRefNum(laisse, got);
    QCOMPARE(got, rows);
    QStringList laisses;
    // The row entries are asked only when the laisse was found, using its first row.
    if (!rows.isEmpty())
        item.getLaisseNum(rows.first(), laisses);
    QCOMPARE(laisses, row);
}

// A copy shares the cells until one of the two appends; the other is left
// as it was.
void TestFlatColumns::copiesKeepTheirCells() {
    const CorrespItem original = makeColumn(manyEntries());
    // Appending to the copy must leave the original's cells unchanged.
    CorrespItem copy = original;
    copy.append(u"e3"_s, 30);
    copy.append(u"new"_s, 31);

    Rows got;
    original.getRefNum(u"e3"_s, got);
    // The original still has e3 only at row 3, its 20 first appearances and no repeats.
    QCOMPARE(got, (Rows{3}));
    QCOMPARE(original.LaisseNumDic.size(), 20);
    QCOMPARE(original.Supp_LN.size(), 0);
    got.clear();
    copy.getRefNum(u"e3"_s, got);
    QCOMPARE(got, (Rows{3, 30}));
    // "new" was first seen at row 31 in the copy, and looking it up as "NEW" finds it, letter case
    // aside.
    QCOMPARE(copy.LaisseNumDic.value(u"NEW"_s), 31);
}

// Whole tables, each asked one question.
void TestFlatColumns::table_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("laisse");
    QTest::addColumn<QString>("result");

    // Columns are matched by name, not by their place in the line.
    QTest::newRow("columns change place between lines")
        << QByteArray("P=001\tT=001\nT=002\tP=002\nP=003\tT=003") << u"T"_s << u"002"_s
        << u"P | 002 / T | 002"_s;
    // "p" and "P" are one column, so rows 1 and 2 both match "002", and T gives 002 and 003.
    QTest::newRow("spellings differing in case at one place")
        << QByteArray("P=001\tT=001\np=002\tT=002\nP=002\tT=003") << u"p"_s << u"002"_s
        << u"P | 002,002 / T | 002,003"_s;
    QByteArray wide;
    QStringList wideAnswer;
    for (int column = 0; column < 40; ++column)
        wideAnswer.append(u"c%1 | 002"_s.arg(column));
    for (int row = 1; row <= 3; ++row) {
        // Every line ends in a TAB before CR LF. That trailing empty cell is ignored.
        for (int column = 0; column < 40; ++column)
            wide += "c" + QByteArray::number(column) + '=' + QByteArray::number(row) + '\t';
        wide += "\r\n";
    }
    // "C39" finds column c39. Laisse "2" is row 2 of 3, where every one of the forty columns shows
    // its entry padded to "002".
    QTest::newRow("forty columns, CR LF") << wide << u"C39"_s << u"2"_s << wideAnswer.join(u" / ");
    // T holds "0" in all three rows, so each row matches and each shows "-".
    QTest::newRow("repeated rows, CR") << QByteArray("P=001\tT=0\rP=001\tT=0\rP=002\tT=0\r")
                                       << u"T"_s << u"0"_s << u"P | 001,001,002 / T | -,-,-"_s;
    // An empty laisse matches the empty T entries of both rows.
    QTest::newRow("empty cells between repeats") << QByteArray("P=001\t\tT=\nP=001\t\t\tT=\n")
                                                 << u"T"_s << u""_s << u"P | 001,001 / T | -,-"_s;
}

void TestFlatColumns::table() {
    QFETCH(QByteArray, content);
    QFETCH(QString, column);
    QFETCH(QString, laisse);
    QFETCH(QString, result);
    QCOMPARE(loadAndAsk(content, column, laisse), result);
}

QTEST_GUILESS_MAIN(TestFlatColumns)
#include "tst_flatcolumns.moc"

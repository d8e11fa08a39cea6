/*
 * Loads correspondence tables from text files and checks the columns built and the answers given.
 * Each line is a row of TAB-separated cells of the form name=entry. Each column name, letter case
 * aside, becomes one CorrespItem in Items, and itemNameDic gives its position.
 * getCorrespondance(column, laisse) finds every row that holds the laisse in that column. For each
 * column in order it writes the name, a TAB and the entries of those rows, with rows separated by
 * ",", several entries of one row by ", ", and columns joined by CR. It answers "None" when the
 * column or the laisse is missing.
 */
#include "WorkedExample.h"
#include "correspondence/Correspondance.h"
#include "support/DataFixture.h"

#include <QTemporaryDir>
#include <QTest>

using namespace corvane;
using namespace Qt::Literals::StringLiterals;

using LaisseRows = QMap<QString, qint64>;
using RowLaisses = QHash<qint64, QString>;
using Rows = QList<qint64>;

namespace {

// Loads the content as a table named T; fails the test when it cannot.
Correspondance load(const QByteArray& content) {
    // The directory and its file are removed when dir goes out of scope, but the table keeps what
    // additem read.
    QTemporaryDir dir;
    Correspondance table(u"T"_s);
    // QVERIFY cannot be used in a function that returns a value, so a failed load stops the whole
    // run instead.
    if (!dir.isValid() || !table.additem(test::writeFile(dir.path(), u"T.txt"_s, content)))
        qFatal("cannot load the table");
    return table;
}

QStringList columnNames(const Correspondance& table) {
    QStringList names;
    for (const CorrespItem& item : table.Items)
        names.append(item.Name);
    return names;
}

// The separators of a result written out: TAB as " | ", CR as " / ".
QString readable(QString result) {
    // Expected and actual results go through the same replacement, so a failure message shows the
    // separators readably.
    return result.replace(u'\t', u" | "_s).replace(u'\r', u" / "_s);
}

} // namespace

class TestCorrespondance : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void workedExampleColumns_data();
    void workedExampleColumns();
    void workedExampleQueries_data();
    void workedExampleQueries();
    void cells_data();
    void cells();
    void rowsCountEveryLine_data();
    void rowsCountEveryLine();
    void unopenableFile();
};

void TestCorrespondance::workedExampleColumns_data() {
    QTest::addColumn<qsizetype>("position");
    QTest::addColumn<QString>("name");
    QTest::addColumn<LaisseRows>("laisseNumDic");
    QTest::addColumn<RowLaisses>("refNumDic");
    QTest::addColumn<QStringList>("suppLN");
    QTest::addColumn<Rows>("suppRef");

    // P's laisse 003 is in rows 2 and 3, so the dictionaries record row 2 and the lists hold row
    // 3. L's "0" is kept as written. T has no cell in row 4, so T has no row 4 in RefNumDic.
    QTest::newRow("P") << qsizetype(0) << u"P"_s
                       << LaisseRows{{u"001"_s, 0}, {u"002"_s, 1}, {u"003"_s, 2}, {u"004"_s, 4}}
                       << RowLaisses{{0, u"001"_s}, {1, u"002"_s}, {2, u"003"_s}, {4, u"004"_s}}
                       << QStringList{u"003"_s} << Rows{3};
    QTest::newRow("T") << qsizetype(1) << u"T"_s
                       << LaisseRows{{u"001"_s, 0}, {u"002"_s, 1}, {u"003"_s, 2}, {u"004"_s, 3}}
                       << RowLaisses{{0, u"001"_s}, {1, u"002"_s}, {2, u"003"_s}, {3, u"004"_s}}
                       << QStringList{} << Rows{};
    QTest::newRow("L") << qsizetype(2) << u"L"_s
                       << LaisseRows{{u"001"_s, 0}, {u"0"_s, 1}, {u"002"_s, 2}, {u"003"_s, 4}}
                       << RowLaisses{{0, u"001"_s}, {1, u"0"_s}, {2, u"002"_s}, {4, u"003"_s}}
                       << QStringList{u"002"_s} << Rows{3};
}

void TestCorrespondance::workedExampleColumns() {
    QFETCH(qsizetype, position);
    QFETCH(QString, name);
    QFETCH(LaisseRows, laisseNumDic);
    QFETCH(RowLaisses, refNumDic);
    QFETCH(QStringList, suppLN);
    QFETCH(Rows, suppRef);

    const Correspondance table = load(test::workedExample);
    QCOMPARE(columnNames(table), (QStringList{u"P"_s, u"T"_s, u"L"_s}));
    QCOMPARE(table.itemNameDic.value(name), position);
    const CorrespItem& item = table.Items[position];
    QCOMPARE(item.LaisseNumDic.size(), laisseNumDic.size());
    // The dictionary is checked key by key, and a missing key is printed by name.
    for (auto it = laisseNumDic.cbegin(); it != laisseNumDic.cend(); ++it) {
        QVERIFY2(item.LaisseNumDic.contains(it.key()), qPrintable(it.key()));
        QCOMPARE(item.LaisseNumDic.value(it.key()), it.value());
    }
    QCOMPARE(item.RefNumDic, refNumDic);
    QCOMPARE(item.Supp_LN, suppLN);
    QCOMPARE(item.Supp_Ref, suppRef);
}

void TestCorrespondance::workedExampleQueries_data() {
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("laisse");
    QTest::addColumn<QString>("result");

    // Rows 2 and 3 match. Each column lists its entry for row 2, then "," and its entry for row 3.
    QTest::newRow("P 003, two rows")
        << u"P"_s << u"003"_s << u"P\t003,003\rT\t003,004\rL\t002,002"_s;
    // Only row 1 matches, and L's entry "0" there shows as "-".
    QTest::newRow("T 002, L without laisse") << u"T"_s << u"002"_s << u"P\t002\rT\t002\rL\t-"_s;
    // Row 4 matches, and T has no cell there, so nothing follows its TAB.
    QTest::newRow("L 003, T without cell") << u"L"_s << u"003"_s << u"P\t004\rT\t\rL\t003"_s;
    // L's 002 is first at row 2 and repeated at row 3, so the answer is the same as for P 003.
    QTest::newRow("L 002 found in the lists")
        << u"L"_s << u"002"_s << u"P\t003,003\rT\t003,004\rL\t002,002"_s;
    QTest::newRow("column in other letter case") << u"p"_s << u"004"_s << u"P\t004\rT\t\rL\t003"_s;
    QTest::newRow("laisse absent") << u"T"_s << u"005"_s << u"None"_s;
    QTest::newRow("column absent") << u"C"_s << u"001"_s << u"None"_s;
    // The laisse is matched as text, so "3" does not find "003".
    QTest::newRow("laisse not in three digits") << u"P"_s << u"3"_s << u"None"_s;
}

void TestCorrespondance::workedExampleQueries() {
    QFETCH(QString, column);
    QFETCH(QString, laisse);
    QFETCH(QString, result);
    const Correspondance table = load(test::workedExample);
    QCOMPARE(readable(table.getCorrespondance(column, laisse)), readable(result));
}

// How the cells of a line are taken: each case loads the content and asks
// one question.
void TestCorrespondance::cells_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("columns");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("laisse");
    QTest::addColumn<QString>("result");

    // Spaces around "=" belong to the name and the entry, which gives column "P " with entry "
    // 003". The entry still shows as "003" once normalised.
    QTest::newRow("spaces belong to name and entry")
        << QByteArray("P = 003\tP=003") << QStringList{u"P "_s, u"P"_s} << u"P "_s << u" 003"_s
        << u"P \t003\rP\t003"_s;
    // "P" and "P " are different columns.
    QTest::newRow("P = 003 is not column P")
        << QByteArray("P = 003") << QStringList{u"P "_s} << u"P"_s << u"003"_s << u"None"_s;
    // Everything from a second "=" on is dropped: "003=x" gives "003" and "004==" gives "004".
    QTest::newRow("text from a second = ignored")
        << QByteArray("P=003=x\tT=004==") << QStringList{u"P"_s, u"T"_s} << u"P"_s << u"003"_s
        << u"P\t003\rT\t004"_s;
    // Empty cells and cells without "=" add no column and no entry.
    QTest::newRow("empty cells and cells without = ignored")
        << QByteArray("\tP=003\t\tnote\tT=004\t") << QStringList{u"P"_s, u"T"_s} << u"T"_s
        << u"004"_s << u"P\t003\rT\t004"_s;
    QTest::newRow("0 and empty entries show -")
        << QByteArray("P=001\tT=0\tL=\n") << QStringList{u"P"_s, u"T"_s, u"L"_s} << u"P"_s
        << u"001"_s << u"P\t001\rT\t-\rL\t-"_s;
    // "x" is found as written but shown as "000".
    QTest::newRow("an entry that is no number shows 000")
        << QByteArray("P=001\tT=x") << QStringList{u"P"_s, u"T"_s} << u"T"_s << u"x"_s
        << u"P\t001\rT\t000"_s;
    // "3" matches only row 0, not the "003" in row 1.
    QTest::newRow("3 is found as 3 and shown as 003")
        << QByteArray("P=001\tT=3\nP=002\tT=003") << QStringList{u"P"_s, u"T"_s} << u"T"_s << u"3"_s
        << u"P\t001\rT\t003"_s;
    QTest::newRow("one column twice in a line keeps both laisses")
        << QByteArray("P=001\tP=002\tT=005") << QStringList{u"P"_s, u"T"_s} << u"T"_s << u"005"_s
        << u"P\t001, 002\rT\t005"_s;
    // "P=002" goes into the column first seen as "p", which keeps that spelling as its name.
    QTest::newRow("column names ignore letter case, first spelling kept")
        << QByteArray("p=001\tT=001\nP=002\tt=002") << QStringList{u"p"_s, u"T"_s} << u"P"_s
        << u"002"_s << u"p\t002\rT\t002"_s;
    // Rows 1 and 2 both match and T has a cell in neither, so T shows two empty entries separated
    // by ",".
    QTest::newRow("no cell in two matching rows")
        << QByteArray("P=001\tT=001\nP=002\nP=002") << QStringList{u"P"_s, u"T"_s} << u"P"_s
        << u"002"_s << u"P\t002,002\rT\t,"_s;
    // The name is decoded from UTF-8, and "É" finds "é", so letter case is ignored beyond ASCII.
    QTest::newRow("UTF-8 names") << QByteArray("\xC3\xA9=001\tT=002") << QStringList{u"é"_s, u"T"_s}
                                 << u"É"_s << u"001"_s << u"é\t001\rT\t002"_s;
    // Loading still succeeds (load would otherwise stop the run), but no columns are made.
    QTest::newRow("empty file") << QByteArray() << QStringList{} << u"P"_s << u"001"_s << u"None"_s;
    // None of these lines holds a name=entry cell.
    QTest::newRow("no cell anywhere")
        << QByteArray("P 001\n\n\t\n") << QStringList{} << u"P"_s << u"001"_s << u"None"_s;
}

void TestCorrespondance::cells() {
    QFETCH(QByteArray, content);
    QFETCH(QStringList, columns);
    QFETCH(QString, column);
    QFETCH(QString, laisse);
    QFETCH(QString, result);
    const Correspondance table = load(content);
    QCOMPARE(columnNames(table), columns);
    QCOMPARE(readable(table.getCorrespondance(column, laisse)), readable(result));
}

// Every line read is a row, whatever it holds and however it ends.
void TestCorrespondance::rowsCountEveryLine_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<Rows>("rows"); // rows of P's laisse 001

    // The "x" line and the blank line still count as rows, so the two P=001 lines are rows 1 and
    // 3.
    QTest::newRow("LF") << QByteArray("x\nP=001\n\nP=001\n") << Rows{1, 3};
    QTest::newRow("CR LF") << QByteArray("x\r\nP=001\r\n\r\nP=001\r\n") << Rows{1, 3};
    // A lone CR also ends a line.
    QTest::newRow("CR") << QByteArray("x\rP=001\r\rP=001\r") << Rows{1, 3};
    // The byte-order mark is not part of the first name, which is why the only column is exactly
    // "P".
    QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBFP=001\nP=001") << Rows{0, 1};
    // Both lines match "001", so the CR stays in neither entry.
    QTest::newRow("line end never in the entry") << QByteArray("P=001\r\nP=001\r") << Rows{0, 1};
}

void TestCorrespondance::rowsCountEveryLine() {
    QFETCH(QByteArray, content);
    QFETCH(Rows, rows);
    const Correspondance table = load(content);
    QCOMPARE(columnNames(table), QStringList{u"P"_s});
    Rows got;
    table.Items[0].getRefNum(u"001"_s, got);
    QCOMPARE(got, rows);
}

void TestCorrespondance::unopenableFile() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    Correspondance table(u"missing"_s);
    // Both a path that does not exist and a directory fail to load and leave the table empty.
    QVERIFY(!table.additem(dir.filePath(u"missing.txt"_s)));
    QVERIFY(!table.additem(dir.path()));
    QVERIFY(table.Items.isEmpty());
    QVERIFY(table.itemNameDic.isEmpty());
    QCOMPARE(table.getCorrespondance(u"P"_s, u"001"_s), u"None"_s);
}

QTEST_GUILESS_MAIN(TestCorrespondance)
#include "tst_correspondance.moc"

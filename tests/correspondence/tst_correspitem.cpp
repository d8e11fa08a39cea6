/*
 * Checks one column of a correspondence table, built by appending (entry, row) pairs in file
 * order. The first time an entry is seen, letter case aside, it is recorded in LaisseNumDic (entry
 * to row) and in RefNumDic (row to entry as written). Every later repeat goes instead to the
 * parallel lists Supp_LN and Supp_Ref. getRefNum gathers the rows of an entry by matching text,
 * not number. getLaisseNum gathers the entries of a row for display: 0 or empty shows "-", a
 * non-number shows "000", and a number is padded to at least three digits.
 */
#include "correspondence/CorrespItem.h"

#include <QTest>

using namespace corvane;
using namespace Qt::Literals::StringLiterals;

using Rows = QList<qint64>;
using Cells = QList<std::pair<QString, qint64>>; // entry, row, in file order

namespace {

// Append order matters, because the first pair for an entry decides which row its dictionary
// entries record.
CorrespItem column(const Cells& cells) {
    CorrespItem item(u"P"_s);
    for (const auto& [entry, row] : cells)
        item.append(entry, row);
    return item;
}

} // namespace

class TestCorrespItem : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void storage();
    void getRefNum_data();
    void getRefNum();
    void getLaisseNum_data();
    void getLaisseNum();
    void getLaisseNumNormalisesWhatTheListHeld();
};

// First appearances go to the dictionaries, every repeat to the parallel lists.
void TestCorrespItem::storage() {
    // "003" appears twice in row 1, and the second one is already a repeat. Row 3 holds a repeated
    // "0" and a new "004", so only "004" is in RefNumDic for row 3. "X" is first at row 4, so
    // looking up "x" gives 4, and the later "x" goes to the lists.
    const CorrespItem p = column({{u"001"_s, 0},
                                  {u"003"_s, 1},
                                  {u"003"_s, 1},
                                  {u"0"_s, 2},
                                  {u"0"_s, 3},
                                  {u"004"_s, 3},
                                  {u"X"_s, 4},
                                  {u"x"_s, 5}});
    QCOMPARE(p.Name, u"P"_s);
    QCOMPARE(p.LaisseNumDic.size(), 5);
    QCOMPARE(p.LaisseNumDic.value(u"001"_s), 0);
    QCOMPARE(p.LaisseNumDic.value(u"003"_s), 1);
    QCOMPARE(p.LaisseNumDic.value(u"0"_s), 2);
    QCOMPARE(p.LaisseNumDic.value(u"004"_s), 3);
    QCOMPARE(p.LaisseNumDic.value(u"x"_s), 4);
    QCOMPARE(p.RefNumDic,
             (QHash<qint64, QString>{
                 {0, u"001"_s}, {1, u"003"_s}, {2, u"0"_s}, {3, u"004"_s}, {4, u"X"_s}}));
    // The lists run in parallel: "003" was repeated at row 1, "0" at row 3 and "x" at row 5.
    QCOMPARE(p.Supp_LN, (QStringList{u"003"_s, u"0"_s, u"x"_s}));
    QCOMPARE(p.Supp_Ref, (Rows{1, 3, 5}));
}

void TestCorrespItem::getRefNum_data() {
    QTest::addColumn<Cells>("cells");
    QTest::addColumn<QString>("laisse");
    QTest::addColumn<Rows>("rows");

    // "003" first appears at row 1 and is repeated at rows 4 and 7, so getRefNum must combine the
    // dictionary with the lists.
    const Cells repeated{{u"001"_s, 0}, {u"003"_s, 1}, {u"002"_s, 2}, {u"003"_s, 4}, {u"003"_s, 7}};
    QTest::newRow("once") << repeated << u"002"_s << Rows{2};
    QTest::newRow("first appearance, then repeats") << repeated << u"003"_s << Rows{1, 4, 7};
    QTest::newRow("absent") << repeated << u"005"_s << Rows{};
    // "3" and "003" are different text, so asking for "3" finds nothing.
    QTest::newRow("matched as text, not as number") << repeated << u"3"_s << Rows{};
    // A repeat in the same row still adds that row again.
    QTest::newRow("twice in one row")
        << Cells{{u"003"_s, 2}, {u"003"_s, 2}} << u"003"_s << Rows{2, 2};
    QTest::newRow("3 and 003 are two laisses")
        << Cells{{u"003"_s, 0}, {u"3"_s, 1}, {u"3"_s, 2}} << u"3"_s << Rows{1, 2};
    // The entry is first stored as "x" and asked for as "X", and rows from both the dictionary and
    // the lists are found.
    QTest::newRow("letter case ignored") << Cells{{u"x"_s, 0}, {u"X"_s, 3}} << u"X"_s << Rows{0, 3};
}

void TestCorrespItem::getRefNum() {
    QFETCH(Cells, cells);
    QFETCH(QString, laisse);
    QFETCH(Rows, rows);
    Rows got;
    column(cells).getRefNum(laisse, got);
    QCOMPARE(got, rows);
}

void TestCorrespItem::getLaisseNum_data() {
    QTest::addColumn<Cells>("cells");
    QTest::addColumn<qint64>("row");
    QTest::addColumn<QStringList>("laisses");

    QTest::newRow("one entry") << Cells{{u"012"_s, 0}} << qint64(0) << QStringList{u"012"_s};
    QTest::newRow("no cell in the row") << Cells{{u"012"_s, 0}} << qint64(1) << QStringList{};
    QTest::newRow("repeat found in the lists")
        << Cells{{u"002"_s, 2}, {u"002"_s, 3}} << qint64(3) << QStringList{u"002"_s};
    // The 0 in row 2 is a repeat, yet it still shows as "-".
    QTest::newRow("0 in many rows shows -")
        << Cells{{u"0"_s, 0}, {u"0"_s, 1}, {u"0"_s, 2}} << qint64(2) << QStringList{u"-"_s};
    QTest::newRow("empty entry shows -") << Cells{{u""_s, 5}} << qint64(5) << QStringList{u"-"_s};
    QTest::newRow("not a number shows 000")
        << Cells{{u"x"_s, 0}} << qint64(0) << QStringList{u"000"_s};
    QTest::newRow("3 and 003 both show 003")
        << Cells{{u"003"_s, 0}, {u"3"_s, 0}} << qint64(0) << QStringList{u"003, 003"_s};
    // Row 2 holds two new entries, "1204" and "0007". "1204" keeps its four digits, "0007" is
    // shown as "007", and both are joined with ", ".
    QTest::newRow("at least three digits")
        << Cells{{u"7"_s, 0}, {u"45"_s, 1}, {u"1204"_s, 2}, {u"0007"_s, 2}} << qint64(2)
        << QStringList{u"1204, 007"_s};
    QTest::newRow("two new entries in one row, both kept")
        << Cells{{u"001"_s, 0}, {u"002"_s, 0}} << qint64(0) << QStringList{u"001, 002"_s};
    QTest::newRow("a new entry and no laisse in one row")
        << Cells{{u"001"_s, 0}, {u"0"_s, 0}} << qint64(0) << QStringList{u"001, -"_s};
    // New entries of a row come as one joined element from the dictionary. A repeat then follows
    // as a separate element from the lists.
    QTest::newRow("a new entry and a repeat in one row")
        << Cells{{u"001"_s, 0}, {u"002"_s, 1}, {u"001"_s, 1}} << qint64(1)
        << QStringList{u"002"_s, u"001"_s};
}

void TestCorrespItem::getLaisseNum() {
    QFETCH(Cells, cells);
    QFETCH(qint64, row);
    QFETCH(QStringList, laisses);
    QStringList got;
    column(cells).getLaisseNum(row, got);
    QCOMPARE(got, laisses);
}

void TestCorrespItem::getLaisseNumNormalisesWhatTheListHeld() {
    // Entries already in the list are normalised too: "0" and "" become "-" and "12" becomes
    // "012", before row 0's "005" is appended.
    QStringList list{u"0"_s, u"12"_s, u""_s};
    column({{u"5"_s, 0}}).getLaisseNum(0, list);
    QCOMPARE(list, (QStringList{u"-"_s, u"012"_s, u"-"_s, u"005"_s}));
}

QTEST_GUILESS_MAIN(TestCorrespItem)
#include "tst_correspitem.moc"

// The height of the synopsis's wrapped headings is kept between fits: each
// change that alters it must be measured again, never answered from what
// was kept.
#include "gui/HeadingsHeight.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QTest>
#include <functional>

using namespace corvane;
using namespace Qt::Literals::StringLiterals;

using TableChange = std::function<void(QTableWidget&)>;
Q_DECLARE_METATYPE(TableChange)

namespace {

// Three witnesses' columns, their headings as the synopsis writes them.
void fill(QTableWidget& table) {
    table.setColumnCount(3);
    const QStringList headings{u"P\nlaisse 3 (ref. 003)\nfol. 1r"_s, u"L\nno laisse here"_s,
                               u"O\nlaisse 3"_s};
    for (int c = 0; c < headings.size(); ++c) {
        table.setHorizontalHeaderItem(c, new QTableWidgetItem(headings.at(c)));
        table.setColumnWidth(c, 260);
    }
}

} // namespace

class HeadingsHeightTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void followsEveryChange_data() {
        QTest::addColumn<TableChange>("change");
        QTest::addColumn<bool>("alters"); // the change makes the height another

        QTest::newRow("nothing") << TableChange([](QTableWidget&) {}) << false;
        QTest::newRow("a width that wraps no heading")
            << TableChange([](QTableWidget& table) { table.setColumnWidth(2, 250); }) << false;
        QTest::newRow("a column narrower")
            << TableChange([](QTableWidget& table) { table.setColumnWidth(0, 40); }) << true;
        QTest::newRow("a heading longer") << TableChange([](QTableWidget& table) {
            table.horizontalHeaderItem(1)->setText(u"L\nlaisse 9\nfol. 2v\nlacuna\nend"_s);
        }) << true;
        QTest::newRow("the highest heading gone") << TableChange([](QTableWidget& table) {
            delete table.takeHorizontalHeaderItem(0);
        }) << true;
        QTest::newRow("a column more, its heading higher") << TableChange([](QTableWidget& table) {
            table.setColumnCount(4);
            table.setHorizontalHeaderItem(3, new QTableWidgetItem(u"T\n1\n2\n3\n4\n5"_s));
            table.setColumnWidth(3, 260);
        }) << true;
        QTest::newRow("a larger font") << TableChange([](QTableWidget& table) {
            QFont font = table.horizontalHeader()->font();
            font.setPointSizeF(font.pointSizeF() * 2);
            table.horizontalHeader()->setFont(font);
        }) << true;
    }
    void followsEveryChange() {
        QFETCH(TableChange, change);
        QFETCH(bool, alters);
        QTableWidget table;
        fill(table);
        HeadingsHeight kept;
        const int before = kept.of(table);
        QVERIFY(before > 0);
        change(table);
        const int measured = HeadingsHeight().of(table);
        QCOMPARE(kept.of(table), measured);
        QCOMPARE(measured != before, alters);
    }

    // The highest heading sets the height: three lines stand higher than
    // two, and a heading wrapped at a narrow column higher than on its lines.
    void theHighestHeadingCounts() {
        QTableWidget table;
        fill(table);
        const int threeLines = HeadingsHeight().of(table);
        table.horizontalHeaderItem(0)->setText(u"P\nlaisse 3"_s);
        const int twoLines = HeadingsHeight().of(table);
        QCOMPARE_GT(threeLines, twoLines);
        table.setColumnWidth(1, 30);
        QCOMPARE_GT(HeadingsHeight().of(table), threeLines);
    }
};

QTEST_MAIN(HeadingsHeightTest)
#include "tst_headingsheight.moc"

/*
 * Tests the concordance view against the index of a shared fixture. Most tests build a bare
 * KwicView, hand it a search result through show, then compare model cells column by column, the
 * counts label, the clipboard or an exported file. The witness filter and the sort choice are
 * applied after the result is shown, and the model and counts are expected to follow them. The
 * double-click test instead opens a full window through WindowFixture and types its query into the
 * search dock.
 */
#include "WindowFixture.h"
#include "concordance/KwicFixture.h"
#include "gui/KwicTableModel.h"
#include "gui/ListBox.h"
#include "gui/KwicView.h"
#include "gui/SearchDock.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTableView>
#include <QTabWidget>
#include <QTest>

using namespace corvane;
using namespace Qt::Literals::StringLiterals;

// The concordance view of the search panel: its rows and alignment, the sort
// choice, the witness filter with the counts, copying and export, and a
// double click that opens the verse in the window.
class KwicViewTest : public QObject {
    Q_OBJECT

    test::KwicFixture fixture_;

    // Only the query text is set; every other field of SearchQuery keeps its default.
    void show(KwicView& view, const QString& query) {
        SearchQuery search;
        search.text = query;
        view.showResult(fixture_.index->search(search));
    }

    // Reads the display text of each row of one column in row order, so a comparison checks both
    // the cells and the order left by sorting and filtering.
    static QStringList column(const KwicView& view, int column) {
        QStringList cells;
        for (int row = 0; row < view.model()->rowCount(); ++row)
            cells.append(view.model()->index(row, column).data().toString());
        return cells;
    }

private Q_SLOTS:
    void rowsAndAlignment() {
        KwicView view;
        show(view, u"rolant"_s);
        // The query is lowercase, yet all seven match cells read "Rolant", as the verses write it.
        QCOMPARE(column(view, KwicTableModel::Match), QStringList(7, u"Rolant"_s));
        QCOMPARE(column(view, KwicTableModel::Left).at(1), u"Li quens"_s);
        QCOMPARE(column(view, KwicTableModel::Right).at(0), u"fiert l escu del paien"_s);
        QCOMPARE(column(view, KwicTableModel::Place).at(0), u"P 1r, laisse 1 (001), v. 1"_s);
        // Only the horizontal bits are kept, so a vertical flag in the role cannot change the
        // comparison.
        const auto alignment = [&](int col) {
            return view.model()->index(0, col).data(Qt::TextAlignmentRole).value<Qt::Alignment>() &
                   Qt::AlignHorizontal_Mask;
        };
        // The left context is pushed against the match from the right and the right context from
        // the left, so the matches line up in the centre column.
        QCOMPARE(alignment(KwicTableModel::Left), Qt::AlignRight);
        QCOMPARE(alignment(KwicTableModel::Match), Qt::AlignHCenter);
        QCOMPARE(alignment(KwicTableModel::Right), Qt::AlignLeft);
        QCOMPARE(view.counts()->text(), u"7 occurrence(s) — per witness: P 3, T 3, O 1\n"
                                        u"per spelling: rolant 7"_s);
    }

    // The sort travels as an int and is cast back to KwicSort in the test; an empty witness list
    // leaves every witness shown.
    void sortAndFilter_data() {
        QTest::addColumn<int>("sort");
        QTest::addColumn<QStringList>("witnesses");
        QTest::addColumn<QStringList>("places");
        QTest::addColumn<QString>("counts");
        QTest::newRow("word after, every witness")
            << int(KwicSort::Right1) << QStringList{}
            << QStringList{u"T 1r, laisse 1 (001), v. 2"_s, u"T 1r, laisse 1 (001), v. 1"_s,
                           u"P 1r, laisse 1 (001), v. 2"_s, u"P 1r, laisse 1 (001), v. 1"_s,
                           u"T 1r, laisse 1 (001), v. 2"_s, u"P 1r, laisse 2 (002), v. 3"_s,
                           u"O 1r, laisse 1 (001), v. 2"_s}
            << u"P 3, T 3, O 1"_s;
        // The filter lists O before P, but the witness sort still puts P's rows before O's, so the
        // filter's order sets nothing.
        QTest::newRow("witness order, P and O")
            << int(KwicSort::Witness) << QStringList{u"O"_s, u"P"_s}
            << QStringList{u"P 1r, laisse 1 (001), v. 1"_s, u"P 1r, laisse 1 (001), v. 2"_s,
                           u"P 1r, laisse 2 (002), v. 3"_s, u"O 1r, laisse 1 (001), v. 2"_s}
            << u"P 3, O 1"_s;
    }

    void sortAndFilter() {
        QFETCH(int, sort);
        QFETCH(QStringList, witnesses);
        QFETCH(QStringList, places);
        QFETCH(QString, counts);
        KwicView view;
        show(view, u"rolant"_s);
        view.setWitnesses(witnesses);
        // The combo box is indexed by the sort's position in KwicSorts(), not by the enum's value.
        view.sortChoice()->setCurrentIndex(int(KwicSorts().indexOf(KwicSort(sort))));
        QCOMPARE(column(view, KwicTableModel::Place), places);
        // The trailing newline is part of the match, so a shorter list cannot pass as the prefix
        // of a longer one.
        QVERIFY2(view.counts()->text().contains(u"per witness: "_s + counts + u'\n'),
                 qPrintable(view.counts()->text()));
    }

    // No witness checked: nothing shown, and said.
    void filterLeavesNothing() {
        KwicView view;
        show(view, u"rolant"_s);
        // V4 has no occurrence in this result.
        view.setWitnesses({u"V4"_s});
        QCOMPARE(view.model()->rowCount(), 0);
        QCOMPARE(view.counts()->text(), u"No occurrence in these witnesses."_s);
    }

    void copyAndExport() {
        KwicView view;
        show(view, u"\"duel de\" OR escu"_s);
        QCOMPARE(view.model()->rowCount(), 3);
        // Only the selected row is copied, after a tab-separated header line.
        view.table()->selectRow(2);
        view.copyRows();
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 u"witness\tfolio\tlaisse\treference\treference_verse\tverse\tleft\tmatch\t"
                 u"right\nP\t1r\t2\t002\t3\t3\tRolant ot\tduel de\tsa gent\n"_s);

        QTemporaryDir dir;
        QString error;
        const QString path = dir.filePath(u"kwic.csv"_s);
        QVERIFY(view.exportTo(path, KwicTableFormat::Csv, &error));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(file.readAll()), view.tableText(KwicTableFormat::Csv, false));
        // Four CRLF breaks for three rows: one after the header and one after each row.
        QCOMPARE(view.tableText(KwicTableFormat::Csv, false).count(u"\r\n"_s), 4);
        // A folder that does not exist: said, nothing written.
        QVERIFY(!view.exportTo(dir.filePath(u"none/kwic.csv"_s), KwicTableFormat::Csv, &error));
        // A failed export must also fill the error text.
        QVERIFY(!error.isEmpty());
    }

    // A double click on an occurrence opens its verse in the window.
    void doubleClickOpensVerse() {
        test::WindowFixture fixture;
        const auto window = fixture.open();
        SearchDock* dock = window->searchDock();
        // The dock only reports its index ready after some time, so the test polls before typing.
        QTRY_VERIFY(dock->indexReady());
        window->showSearch();
        QTest::keyClicks(dock->field(), u"\"verse 3\""_s);
        QTest::keyClick(dock->field(), Qt::Key_Return);
        // The concordance tab must be current, or the table stays hidden and has no cell to click.
        dock->views()->setCurrentWidget(dock->kwic());
        KwicView* kwic = dock->kwic();
        QTRY_VERIFY(kwic->model()->rowCount() > 0);
        kwic->setWitnesses({u"O"_s});
        QCOMPARE(kwic->model()->rowCount(), 1);
        QTableView* table = kwic->table();
        // visualRect only gives a usable cell once the table is shown and its viewport laid out.
        QTRY_VERIFY(table->isVisible() && table->viewport()->height() > 0);
        const QRect cell = table->visualRect(kwic->model()->index(0, KwicTableModel::Match));
        QVERIFY(cell.isValid());
        QSignalSpy opened(kwic, &KwicView::verseActivated);
        // A double click is a press, a release, then the double click itself.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cell.center());
        // One signal for the whole double click; the window then switches to witness O and selects
        // the first row of its main list.
        QCOMPARE(opened.size(), 1);
        QCOMPARE(window->session().CurrentSigla(), u"O"_s);
        QCOMPARE(window->mainLB()->selectedRows(), QList<int>{0});
    }
};

QTEST_MAIN(KwicViewTest)
#include "tst_kwicview.moc"

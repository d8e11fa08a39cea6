// What the search panel puts off so that searching comes first: it hands the
// index it built to its queries and keeps the copy for other instances
// afterwards, on the query thread, when no query waits (the copy kept
// answers as the index built does); and it builds a result's concordance
// only when the concordance's tab is in front.
#include "gui/KwicTableModel.h"
#include "gui/KwicView.h"
#include "gui/SearchDock.h"
#include "gui/SearchResultsTree.h"
#include "search/IndexBuilder.h"
#include "search/SearchFixture.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>

using namespace corvane;
using namespace Qt::Literals::StringLiterals;

namespace {

const QString Identity = u"2049:131 1234 1700000000"_s;

QStringList answer(const SearchIndex& index, const QString& text, bool spelling) {
    const SearchResult result = index.search({text, {}, spelling});
    QStringList lines{result.error};
    for (const SearchHit& hit : result.hits)
        lines.append(hit.verse->witness + u'|' + hit.verse->verse + u'|' + hit.verse->text);
    return lines;
}

} // namespace

class SearchDockKeepTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The builder thread of the panel writes nothing: it says the index is
    // still to be kept. One that keeps as before writes it; one that opened
    // the kept index has nothing to keep.
    void builderLeavesKeepingToThePanel() {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"fewer than four fields"_s));
        test::SearchFixture fixture;
        const QString path = fixture.dir.filePath(u"kept.sqlite"_s);
        IndexBuilder panel(fixture.data);
        panel.setKeptFile(path, Identity, false);
        panel.start();
        QVERIFY(panel.wait(60000));
        QVERIFY(panel.takeIndex());
        QVERIFY(panel.needsKeeping());
        QVERIFY(!QFile::exists(path));

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"fewer than four fields"_s));
        IndexBuilder keeping(fixture.data);
        keeping.setKeptFile(path, Identity);
        keeping.start();
        QVERIFY(keeping.wait(60000));
        QVERIFY(keeping.takeIndex());
        QVERIFY(!keeping.needsKeeping());
        QVERIFY(QFile::exists(path));

        IndexBuilder opening(fixture.data);
        opening.setKeptFile(path, Identity, false);
        opening.start();
        QVERIFY(opening.wait(60000));
        QVERIFY(opening.takeIndex());
        QVERIFY(!opening.needsKeeping());
    }

    // A query asked before the index is there is answered once it is; the
    // copy is kept after, and opened it answers every query alike.
    void panelKeepsTheIndexAfterHavingIt() {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"fewer than four fields"_s));
        test::SearchFixture fixture;
        const QString path = fixture.dir.filePath(u"kept.sqlite"_s);
        SearchDock dock(fixture.data, nullptr, false);
        dock.keepIndexIn(path, Identity);
        dock.field()->setText(u"rolant"_s);
        QTest::keyClick(dock.field(), Qt::Key_Return);
        QVERIFY(!dock.indexReady());
        QTRY_VERIFY_WITH_TIMEOUT(dock.indexReady(), 60000);
        QTRY_VERIFY_WITH_TIMEOUT(!dock.searching() && dock.results()->topLevelItemCount() > 0,
                                 60000);
        QVERIFY(dock.counts()->text().contains(u"P: 3"_s));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(path), 60000);

        const std::unique_ptr<SearchIndex> opened = SearchIndex::open(path, Identity, *fixture.data);
        QVERIFY(opened);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"fewer than four fields"_s));
        const std::unique_ptr<SearchIndex> built = IndexBuilder::buildNow(*fixture.data);
        QVERIFY(built);
        for (const auto& [text, spelling] : {std::pair{u"rolant"_s, false},
                                             std::pair{u"\"l escu\""_s, false},
                                             std::pair{u"ch*"_s, false},
                                             std::pair{u"amis"_s, true}})
            QCOMPARE(answer(*opened, text, spelling), answer(*built, text, spelling));
    }

    // A result shown while the verses are in front leaves the concordance
    // as it was; bringing its tab to front shows the newest result's, the
    // same as when the tab was in front all along.
    void concordanceBuiltWhenInFront() {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"fewer than four fields"_s));
        test::SearchFixture fixture;
        SearchDock dock(fixture.data, nullptr, false);
        dock.startIndexBuild();
        QTRY_VERIFY_WITH_TIMEOUT(dock.indexReady(), 60000);
        const auto ask = [&dock](const QString& text) {
            dock.field()->setText(text);
            QTest::keyClick(dock.field(), Qt::Key_Return);
            QTRY_VERIFY_WITH_TIMEOUT(!dock.searching(), 60000);
        };
        QCOMPARE(dock.views()->currentWidget(), dock.results());
        ask(u"grant"_s);
        QVERIFY(dock.results()->topLevelItemCount() > 0);
        QCOMPARE(dock.kwic()->model()->rowCount(), 0);
        ask(u"rolant"_s);
        QCOMPARE(dock.kwic()->model()->rowCount(), 0);
        dock.views()->setCurrentWidget(dock.kwic());
        const int rows = dock.kwic()->model()->rowCount();
        QCOMPARE(rows, 5); // P 3, T 1, V4 1: T's "Rollant" is another spelling
        const QString lines = dock.kwic()->tableText(KwicTableFormat::Csv, false);
        // In front, each result's concordance is there at once.
        ask(u"grant"_s);
        ask(u"rolant"_s);
        QCOMPARE(dock.kwic()->model()->rowCount(), rows);
        QCOMPARE(dock.kwic()->tableText(KwicTableFormat::Csv, false), lines);
        // Switching back and forth does not lose it.
        dock.views()->setCurrentWidget(dock.results());
        dock.views()->setCurrentWidget(dock.kwic());
        QCOMPARE(dock.kwic()->model()->rowCount(), rows);
    }
};

QTEST_MAIN(SearchDockKeepTest)
#include "tst_searchdock_deferred.moc"

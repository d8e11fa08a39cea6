// A search told of its progress: the feed sees the hits as they grow, and a
// feed that answers false stops the search without an error message.
#include "search/SearchIndex.h"

#include <QTest>

using namespace corvane;
using namespace Qt::Literals::StringLiterals;

namespace {

// Enough verses for a prefix query to run many steps of SQLite's machine;
// every verse has a word in a-, every tenth one "ranmor".
QList<VerseRecord> generatedVerses(int count) {
    QList<VerseRecord> verses;
    verses.reserve(count);
    for (int i = 0; i < count; ++i) {
        VerseRecord record;
        record.witness = u"P"_s;
        record.folio = u"1r"_s;
        record.laisse = QString::number(1 + i / 100);
        record.reference = u"%1"_s.arg(1 + i / 100, 3, 10, QLatin1Char('0'));
        record.verse = QString::number(i + 1);
        record.referenceVerse = record.verse;
        record.text = u"amor%1 avoit li ber %2"_s.arg(i % 50).arg(i % 10 == 0 ? u"ranmor"_s
                                                                             : u"vassal"_s);
        verses.append(record);
    }
    return verses;
}

} // namespace

class SearchFeedTest : public QObject {
    Q_OBJECT

    static constexpr int VerseCount = 20000;
    std::unique_ptr<SearchIndex> index_;

private Q_SLOTS:
    void initTestCase() {
        index_ = SearchIndex::build(generatedVerses(VerseCount));
        QVERIFY(index_);
    }

    // stopAfter: the feed's call that answers false (0: never).
    void feed_data() {
        QTest::addColumn<QString>("query");
        QTest::addColumn<int>("stopAfter");
        QTest::addColumn<bool>("stopped");
        QTest::addColumn<int>("hits"); // of a search run to its end
        QTest::newRow("prefix, fed to the end") << u"a*"_s << 0 << false << VerseCount;
        QTest::newRow("prefix, stopped at once") << u"a*"_s << 1 << true << 0;
        QTest::newRow("prefix, stopped later") << u"am*"_s << 3 << true << 0;
        QTest::newRow("word of a tenth, fed to the end")
            << u"ranmor"_s << 0 << false << VerseCount / 10;
    }
    void feed() {
        QFETCH(QString, query);
        QFETCH(int, stopAfter);
        QFETCH(bool, stopped);
        QFETCH(int, hits);
        int calls = 0;
        qsizetype seen = 0;
        bool growing = true;
        const SearchResult result = index_->search({query, {}, false}, [&](const SearchResult& sofar) {
            growing = growing && sofar.hits.size() >= seen;
            seen = sofar.hits.size();
            return ++calls != stopAfter;
        });
        QVERIFY(growing);
        QCOMPARE(result.stopped, stopped);
        QCOMPARE(result.error, QString());
        QCOMPARE(result.hits.size(), qsizetype(hits));
        if (stopAfter > 0)
            QCOMPARE(calls, stopAfter);
        else
            QCOMPARE(result.hits.size(), index_->search({query, {}, false}).hits.size());
    }

    // A query that SQLite cannot read is still an error, not a stop.
    void malformedIsNoStop() {
        const SearchResult result =
            index_->search({u"NEAR(amor"_s, {}, false}, [](const SearchResult&) { return true; });
        QVERIFY(!result.stopped);
        QVERIFY(!result.error.isEmpty());
    }
};

QTEST_GUILESS_MAIN(SearchFeedTest)
#include "tst_searchfeed.moc"

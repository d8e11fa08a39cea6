// The search panel's queries off the window's thread: the first hits of a
// query still running come at once, a newer query stops an older one, a
// query asked before the index is there runs once it is. A fake search that
// runs until it is told to stop makes "still running" certain without timing.
#include "gui/SearchRunner.h"

#include <QTest>
#include <QThread>
#include <atomic>
#include <mutex>

using namespace corvane;
using namespace Qt::Literals::StringLiterals;

namespace {

std::shared_ptr<const QList<VerseRecord>> records(int count) {
    QList<VerseRecord> verses;
    for (int i = 0; i < count; ++i) {
        VerseRecord record;
        record.witness = u"P"_s;
        record.laisse = u"1"_s;
        record.reference = u"001"_s;
        record.verse = QString::number(i + 1);
        record.text = u"amor %1"_s.arg(i);
        verses.append(record);
    }
    return std::make_shared<const QList<VerseRecord>>(verses);
}

// Answers a query of n letters with its first n verses; "slow" finds one
// verse, then goes on until its feed says stop.
struct FakeSearch {
    std::shared_ptr<const QList<VerseRecord>> verses = records(10);
    std::mutex mutex;
    QStringList started;
    QStringList stopped;

    SearchResult operator()(const SearchQuery& query, const SearchFeed& feed) {
        {
            const std::lock_guard lock(mutex);
            started.append(query.text);
        }
        SearchResult result;
        result.verses = verses;
        if (query.text == u"slow") {
            result.hits.append(SearchHit{&verses->at(0), {}});
            while (feed(result))
                QThread::msleep(1);
            const std::lock_guard lock(mutex);
            stopped.append(query.text);
            result.stopped = true;
            result.hits.clear();
            return result;
        }
        for (qsizetype i = 0; i < query.text.size() && i < verses->size(); ++i)
            result.hits.append(SearchHit{&verses->at(i), {}});
        (void)feed(result);
        return result;
    }
    QStringList startedQueries() {
        const std::lock_guard lock(mutex);
        return started;
    }
    QStringList stoppedQueries() {
        const std::lock_guard lock(mutex);
        return stopped;
    }
};

// The runner's search, answered by the fake.
SearchRunner::Search answeredBy(const std::shared_ptr<FakeSearch>& fake) {
    return [fake](const SearchQuery& q, const SearchFeed& f) { return (*fake)(q, f); };
}

SearchQuery query(const QString& text) {
    return {text, {}, false};
}

// The runner's signals as the window's thread receives them (queued: they
// are sent from the runner's thread).
struct Received : QObject {
    QList<std::pair<quint64, SearchResult>> pages;
    QList<std::pair<quint64, SearchResult>> finished;

    explicit Received(SearchRunner& runner) {
        connect(&runner, &SearchRunner::firstPage, this,
                [this](quint64 generation, const SearchResult& page) {
                    pages.append({generation, page});
                });
        connect(&runner, &SearchRunner::finished, this,
                [this](quint64 generation, const SearchResult& result) {
                    finished.append({generation, result});
                });
    }
};

// The result of generation among those received, or null.
const SearchResult* resultOf(const QList<std::pair<quint64, SearchResult>>& received,
                             quint64 generation) {
    for (const auto& [number, result] : received)
        if (number == generation)
            return &result;
    return nullptr;
}

} // namespace

class SearchRunnerTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // While "slow" runs its first hit is shown; each list of newer queries
    // stops it, and only the newest one's result counts.
    void newerQuerySupersedesOlder_data() {
        QTest::addColumn<QStringList>("newer");
        QTest::newRow("one newer query") << QStringList{u"two"_s};
        QTest::newRow("three asked in a row") << QStringList{u"a"_s, u"bb"_s, u"cccc"_s};
        QTest::newRow("a slow one again, then a quick one") << QStringList{u"slow"_s, u"xyz"_s};
    }
    void newerQuerySupersedesOlder() {
        QFETCH(QStringList, newer);
        auto fake = std::make_shared<FakeSearch>();
        SearchRunner runner;
        runner.setSearch(answeredBy(fake));
        Received received(runner);
        const auto& pages = received.pages;
        const auto& finished = received.finished;

        const quint64 slow = runner.run(query(u"slow"_s));
        QTRY_COMPARE(pages.count(), 1);
        QCOMPARE(pages.at(0).first, slow);
        QCOMPARE(resultOf(pages, slow)->hits.size(), 1);

        quint64 last = 0;
        for (const QString& text : newer)
            last = runner.run(query(text));
        QCOMPARE(last, runner.generation());
        QTRY_VERIFY(resultOf(finished, last));
        QCOMPARE(resultOf(finished, last)->hits.size(), newer.constLast().size());
        QVERIFY(!resultOf(finished, slow));
        QCOMPARE(fake->startedQueries().constFirst(), u"slow"_s);
        QCOMPARE(fake->startedQueries().constLast(), newer.constLast());
        QCOMPARE(fake->stoppedQueries().constFirst(), u"slow"_s);
    }

    // Asked before anything can answer, a query runs as soon as something can.
    void queryWaitsForTheSearch() {
        auto fake = std::make_shared<FakeSearch>();
        SearchRunner runner;
        QVERIFY(!runner.ready());
        Received received(runner);
        const auto& finished = received.finished;
        const quint64 asked = runner.run(query(u"abc"_s));
        QVERIFY(fake->startedQueries().isEmpty());
        runner.setSearch(answeredBy(fake));
        QVERIFY(runner.ready());
        QTRY_VERIFY(resultOf(finished, asked));
        QCOMPARE(resultOf(finished, asked)->hits.size(), 3);
        QCOMPARE(fake->startedQueries(), QStringList{u"abc"_s});
    }

    // A cancelled query ends without a result; the runner takes the next one.
    void cancelStopsTheRunningQuery() {
        auto fake = std::make_shared<FakeSearch>();
        SearchRunner runner;
        runner.setSearch(answeredBy(fake));
        Received received(runner);
        const auto& pages = received.pages;
        const auto& finished = received.finished;
        runner.run(query(u"slow"_s));
        QTRY_COMPARE(pages.count(), 1);
        runner.cancel();
        QTRY_COMPARE(fake->stoppedQueries(), QStringList{u"slow"_s});
        const quint64 next = runner.run(query(u"ab"_s));
        QTRY_VERIFY(resultOf(finished, next));
        QCOMPARE(finished.count(), 1);
    }

    // The runner's end stops a query still running rather than wait for it.
    void destroyedWhileRunning() {
        auto fake = std::make_shared<FakeSearch>();
        auto runner = std::make_unique<SearchRunner>();
        runner->setSearch(answeredBy(fake));
        Received received(*runner);
        const auto& pages = received.pages;
        runner->run(query(u"slow"_s));
        QTRY_COMPARE(pages.count(), 1);
        runner.reset();
        QCOMPARE(fake->stoppedQueries(), QStringList{u"slow"_s});
    }

    // Idle work (writing the kept index) runs only while no query waits: a
    // query asked meanwhile interrupts it and is answered, then the work
    // starts over and runs to its end; a query asked after it is over runs
    // as ever.
    void idleWorkYieldsToQueries() {
        auto fake = std::make_shared<FakeSearch>();
        SearchRunner runner;
        runner.setSearch(answeredBy(fake));
        Received received(runner);
        const auto& finished = received.finished;
        std::atomic<int> starts{0};
        std::atomic<int> interruptions{0};
        std::atomic<bool> done{false};
        runner.setIdleWork([&](const std::function<bool()>& interrupted) {
            if (++starts == 1) {
                while (!interrupted())
                    QThread::msleep(1);
                ++interruptions;
                return false; // again later
            }
            done = true;
            return true;
        });
        QTRY_COMPARE(starts.load(), 1);
        const quint64 asked = runner.run(query(u"abc"_s));
        QTRY_VERIFY(resultOf(finished, asked));
        QCOMPARE(resultOf(finished, asked)->hits.size(), 3);
        QCOMPARE(interruptions.load(), 1);
        QTRY_VERIFY(done.load());
        QCOMPARE(starts.load(), 2);
        const quint64 after = runner.run(query(u"ab"_s));
        QTRY_VERIFY(resultOf(finished, after));
        QCOMPARE(starts.load(), 2);
    }

    // The runner's end interrupts idle work still running.
    void destroyedWhileIdleWorkRuns() {
        auto runner = std::make_unique<SearchRunner>();
        std::atomic<int> state{0}; // 1 running, 2 interrupted
        runner->setIdleWork([&](const std::function<bool()>& interrupted) {
            state = 1;
            while (!interrupted())
                QThread::msleep(1);
            state = 2;
            return false;
        });
        QTRY_COMPARE(state.load(), 1);
        runner.reset();
        QCOMPARE(state.load(), 2);
    }

    // With a real index the runner gives what the index gives.
    void realIndex() {
        QList<VerseRecord> verses = *records(3000);
        std::unique_ptr<SearchIndex> index = SearchIndex::build(verses);
        QVERIFY(index);
        const qsizetype expected = index->search(query(u"amor"_s)).hits.size();
        QCOMPARE(expected, 3000);
        SearchRunner runner;
        runner.setIndex(std::move(index));
        Received received(runner);
        const auto& finished = received.finished;
        const quint64 asked = runner.run(query(u"amor"_s));
        QTRY_VERIFY(resultOf(finished, asked));
        const SearchResult* result = resultOf(finished, asked);
        QCOMPARE(result->hits.size(), expected);
        QCOMPARE(result->hits.constLast().verse->verse, u"3000"_s);
    }
};

QTEST_GUILESS_MAIN(SearchRunnerTest)
#include "tst_searchrunner.moc"

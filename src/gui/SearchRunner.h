#pragma once

#include "search/SearchIndex.h"

#include <QMutex>
#include <QObject>
#include <QWaitCondition>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class QThread;

namespace corvane {

// Runs the search panel's queries on a thread of its own, so a query with
// millions of hits never stops the window. Each query asked gets a number
// (its generation); asking another stops the one running and drops any
// still waiting, so only the newest runs to its end. A query that runs
// longer than a moment shows its first hits at once (firstPage), then all
// of them (finished). A query superseded stops without finishing; a signal
// it sent just before may still arrive, and its generation tells it apart.
//
// The index is only ever touched by that one thread once it is handed over:
// SQLite's connection serves one thread at a time. So work on the index that
// can wait (writing the copy kept for other instances) runs there too, when
// no query waits: a query asked meanwhile interrupts it, and it starts over
// once the queries are done.
class SearchRunner : public QObject {
    Q_OBJECT

public:
    // What answers a query, told of its progress by the feed.
    using Search = std::function<SearchResult(const SearchQuery&, const SearchFeed&)>;

    explicit SearchRunner(QObject* parent = nullptr);
    // Stops the running query and waits for the thread.
    ~SearchRunner() override;

    // Work done when no query waits; interrupted() turns true as soon as one
    // does (or the runner ends). Returns false when it stopped for that and
    // wants to run again later, true when it is over (done or failed).
    using IdleWork = std::function<bool(const std::function<bool()>& interrupted)>;
    // The same, with the index.
    using IndexWork =
        std::function<bool(const SearchIndex& index, const std::function<bool()>& interrupted)>;

    // Takes the index the queries are asked of, and what to do with it once
    // no query waits (see IdleWork).
    void setIndex(std::unique_ptr<SearchIndex> index, IndexWork whenIdle = {});
    // Or anything else that answers them (the tests' slow search).
    void setSearch(Search search);
    // Replaces any idle work not over yet.
    void setIdleWork(IdleWork work);
    [[nodiscard]] bool ready() const;

    // Asks query, superseding every query asked before; its generation.
    quint64 run(const SearchQuery& query);
    // Stops the running query, if any, and drops any waiting.
    void cancel();
    [[nodiscard]] quint64 generation() const { return generation_.load(); }

Q_SIGNALS:
    // The hits found first by a query still running.
    void firstPage(quint64 generation, const corvane::SearchResult& page);
    // A query's whole result.
    void finished(quint64 generation, const corvane::SearchResult& result);

private:
    void work();
    [[nodiscard]] bool queryWaiting() const { return pending_ && search_; }
    [[nodiscard]] bool current(quint64 generation) const { return generation_.load() == generation; }

    mutable QMutex mutex_;
    QWaitCondition wake_;
    std::optional<SearchQuery> pending_; // the newest query, not yet started
    quint64 pendingGeneration_ = 0;
    bool quitting_ = false;
    Search search_;
    IdleWork idle_;
    quint64 idleSerial_ = 0; // which idle work is the newest
    std::atomic<quint64> generation_{0};
    QThread* thread_ = nullptr;
};

} // namespace corvane

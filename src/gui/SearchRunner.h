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
// SQLite's connection serves one thread at a time.
class SearchRunner : public QObject {
    Q_OBJECT

public:
    // What answers a query, told of its progress by the feed.
    using Search = std::function<SearchResult(const SearchQuery&, const SearchFeed&)>;

    explicit SearchRunner(QObject* parent = nullptr);
    // Stops the running query and waits for the thread.
    ~SearchRunner() override;

    // Takes the index the queries are asked of.
    void setIndex(std::unique_ptr<SearchIndex> index);
    // Or anything else that answers them (the tests' slow search).
    void setSearch(Search search);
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
    [[nodiscard]] bool current(quint64 generation) const { return generation_.load() == generation; }

    mutable QMutex mutex_;
    QWaitCondition wake_;
    std::optional<SearchQuery> pending_; // the newest query, not yet started
    quint64 pendingGeneration_ = 0;
    bool quitting_ = false;
    Search search_;
    std::atomic<quint64> generation_{0};
    QThread* thread_ = nullptr;
};

} // namespace corvane

/*
 * Runs text queries and idle index work on one worker thread of its own. run() stores the newest
 * query with a new generation and wakes the thread, and cancel() drops it. The worker takes the
 * pending query under the mutex and runs the search outside it. As results come, it emits
 * firstPage once and finished at the end, each only while that generation is current. When no
 * query is pending, it runs the idle work, which stops early once a query arrives or the work is
 * replaced.
 */
#include "gui/SearchRunner.h"

#include <QMetaType>
#include <QMutexLocker>
#include <QThread>

namespace corvane {

SearchRunner::SearchRunner(QObject* parent) : QObject(parent) {
    // The signals are emitted on the worker thread, so their SearchResult arguments must be
    // registered to cross to receivers on other threads.
    qRegisterMetaType<corvane::SearchResult>("corvane::SearchResult");
    thread_ = QThread::create([this] { work(); });
    thread_->setObjectName(QStringLiteral("SearchRunner"));
    thread_->start();
}

SearchRunner::~SearchRunner() {
    {
        const QMutexLocker lock(&mutex_);
        quitting_ = true;
        // The generation moves on, so a running query is no longer current and its feed tells it
        // to stop.
        ++generation_; // stops a query running now
        wake_.wakeAll();
    }
    // The worker captures this, so it must have ended before the members it reads are destroyed.
    thread_->wait();
    delete thread_;
}

void SearchRunner::setIndex(std::unique_ptr<SearchIndex> index, IndexWork whenIdle) {
    // Shared with the query running, if any: the index lives until it ends.
    std::shared_ptr<const SearchIndex> shared(std::move(index));
    Search search;
    if (shared)
        search = [shared](const SearchQuery& query, const SearchFeed& feed) {
            return shared->search(query, feed);
        };
    setSearch(std::move(search));
    IdleWork idle;
    if (shared && whenIdle)
        idle = [shared, whenIdle = std::move(whenIdle)](const std::function<bool()>& interrupted) {
            return whenIdle(*shared, interrupted);
        };
    setIdleWork(std::move(idle));
}

void SearchRunner::setIdleWork(IdleWork work) {
    const QMutexLocker lock(&mutex_);
    idle_ = std::move(work);
    // The serial change makes running idle work see itself replaced through its interrupted check.
    ++idleSerial_;
    wake_.wakeAll();
}

void SearchRunner::setSearch(Search search) {
    const QMutexLocker lock(&mutex_);
    search_ = std::move(search);
}

bool SearchRunner::ready() const {
    const QMutexLocker lock(&mutex_);
    return bool(search_);
}

quint64 SearchRunner::run(const SearchQuery& query) {
    const QMutexLocker lock(&mutex_);
    // Only the newest query is kept. One not yet taken by the worker is overwritten.
    pending_ = query;
    pendingGeneration_ = ++generation_;
    wake_.wakeAll();
    return pendingGeneration_;
}

void SearchRunner::cancel() {
    const QMutexLocker lock(&mutex_);
    pending_.reset();
    ++generation_;
}

void SearchRunner::work() {
    for (;;) {
        SearchQuery query;
        quint64 generation = 0;
        Search search;
        IdleWork idle;
        quint64 idleSerial = 0;
        {
            QMutexLocker lock(&mutex_);
            while (!quitting_ && !queryWaiting() && !idle_)
                wake_.wait(&mutex_);
            if (quitting_)
                return;
            if (queryWaiting()) {
                // Taking the query leaves nothing pending, so the next loop waits unless run() is
                // called again.
                query = *std::exchange(pending_, std::nullopt);
                generation = pendingGeneration_;
                // The search is copied under the lock, so a later setSearch does not change the
                // one running.
                search = search_;
            } else {
                idle = idle_;
                idleSerial = idleSerial_;
            }
        }
        if (idle) {
            const bool over = idle([this, idleSerial] {
                const QMutexLocker lock(&mutex_);
                return quitting_ || queryWaiting() || idleSerial_ != idleSerial;
            });
            const QMutexLocker lock(&mutex_);
            // The work is cleared only if it reports itself over and was not replaced meanwhile.
            // Otherwise it is called again the next time the thread is idle.
            if (over && idleSerial_ == idleSerial)
                idle_ = nullptr;
            continue;
        }
        bool paged = false;
        const SearchResult result = search(query, [&](const SearchResult& sofar) {
            if (!current(generation))
                return false;
            // The feed returns false once the generation is stale, which stops the search. The
            // first non-empty partial result is emitted once as firstPage.
            if (!paged && !sofar.hits.isEmpty()) {
                paged = true;
                Q_EMIT firstPage(generation, sofar);
            }
            return true;
        });
        if (!result.stopped && current(generation))
            Q_EMIT finished(generation, result);
    }
}

} // namespace corvane

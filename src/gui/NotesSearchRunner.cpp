/*
 * Runs notes queries on a thread of their own through NotesSearchWorker, which owns its own
 * NotesDatabase connection. NotesSearchRunner::run bumps a shared atomic generation and queues the
 * query onto the worker's thread. The worker skips any query whose generation is no longer the
 * latest. Each answer comes back through finished tagged with its generation, so the receiver can
 * tell stale answers apart.
 */
#include "gui/NotesSearchRunner.h"

#include "notes/NotesDatabase.h"

#include <QThread>

namespace corvane {

// Lives on the runner's thread and owns that thread's connection, opened at
// the first query.
class NotesSearchWorker : public QObject {
    Q_OBJECT

public:
    NotesSearchWorker(const QString& path, const std::atomic<quint64>& latest)
        : path_(path), latest_(latest) {}

    // Opens the connection lazily on the first query it runs, so the connection belongs to this
    // thread. An open error is reported in result.error and no search is made.
    void search(quint64 generation, const QString& query) {
        if (generation != latest_.load())
            return; // a newer query was asked while this one waited
        NotesSearchResult result;
        result.query = query;
        if (!db_.isOpen() && !db_.open(path_, &result.error)) {
            Q_EMIT finished(generation, result);
            return;
        }
        // One row more than MaxListed is asked for; if it arrives, more is set and the list is cut
        // back. For example, 501 rows give more = true and 500 notes.
        if (db_.search(query, NotesSearchRunner::MaxListed + 1, &result.notes, &result.error)) {
            result.more = result.notes.size() > NotesSearchRunner::MaxListed;
            if (result.more)
                result.notes.resize(NotesSearchRunner::MaxListed);
        }
        Q_EMIT finished(generation, result);
    }

Q_SIGNALS:
    void finished(quint64 generation, const corvane::NotesSearchResult& result);

private:
    QString path_;
    // A reference to the runner's generation_, read on this thread while the runner's thread
    // writes it; it is atomic for that reason.
    const std::atomic<quint64>& latest_;
    NotesDatabase db_;
};

NotesSearchRunner::NotesSearchRunner(const QString& path, QObject* parent)
    : QObject(parent), thread_(new QThread(this)), worker_(new NotesSearchWorker(path, generation_)) {
    qRegisterMetaType<corvane::NotesSearchResult>();
    thread_->setObjectName(QStringLiteral("NotesSearch"));
    worker_->moveToThread(thread_);
    // The worker lives on another thread, so this connection is queued and finished reaches
    // receivers on the runner's thread.
    connect(worker_, &NotesSearchWorker::finished, this, &NotesSearchRunner::finished);
    thread_->start();
}

// The thread must have stopped before the worker is deleted, otherwise a query could still be
// running on it.
NotesSearchRunner::~NotesSearchRunner() {
    thread_->quit();
    thread_->wait();
    delete worker_; // its connection closes on this thread, the other one has ended
}

quint64 NotesSearchRunner::run(const QString& query) {
    // The generation is raised before the query is queued, so any query still waiting no longer
    // matches and is skipped.
    const quint64 generation = ++generation_;
    // Using worker_ as the context object makes the lambda run on the worker's thread, after the
    // queries queued before it.
    QMetaObject::invokeMethod(
        worker_, [worker = worker_, generation, query] { worker->search(generation, query); },
        Qt::QueuedConnection);
    return generation;
}

} // namespace corvane

#include "NotesSearchRunner.moc"

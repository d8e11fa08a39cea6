#pragma once

#include "notes/NoteTypes.h"

#include <QObject>
#include <QString>
#include <atomic>

class QThread;

namespace corvane {

class NotesSearchWorker;

// What a notes query found: the notes (the latest changed first), whether
// more matched than were listed, or why the query could not run.
struct NotesSearchResult {
    QString query;
    QList<Note> notes;
    bool more = false;
    QString error;
};

// Runs the search panel's notes queries on a thread of their own, over a
// connection of that thread to the notes database (SQLite's connections
// serve one thread at a time; WAL lets it read while the window writes, and
// each query sees what was saved before it). Each query asked gets a
// generation; a query still waiting when a newer one is asked is dropped, and
// the answer of one superseded carries its old generation.
class NotesSearchRunner : public QObject {
    Q_OBJECT

public:
    // At most this many notes are listed for a query.
    static constexpr int MaxListed = 500;

    // path: the notes database the window uses.
    explicit NotesSearchRunner(const QString& path, QObject* parent = nullptr);
    // Waits for the query running, then ends the thread.
    ~NotesSearchRunner() override;

    quint64 run(const QString& query);
    // Drops the query waiting, if any; an answer still coming is superseded.
    void cancel() { ++generation_; }
    [[nodiscard]] quint64 generation() const { return generation_.load(); }

Q_SIGNALS:
    void finished(quint64 generation, const corvane::NotesSearchResult& result);

private:
    std::atomic<quint64> generation_{0};
    QThread* thread_;
    NotesSearchWorker* worker_;
};

} // namespace corvane

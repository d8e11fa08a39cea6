#pragma once

#include "search/SearchIndex.h"

#include <QThread>
#include <memory>

namespace corvane {

struct LoadedData;

// Builds the search index on a thread of its own, so the window stays usable
// while every witness's text is read and indexed. Reports its progress in
// percent; after finished() the index is taken with takeIndex() on the
// thread that started the build. Destroying the builder stops a build still
// running and waits for its thread.
class IndexBuilder : public QThread {
    Q_OBJECT

public:
    explicit IndexBuilder(std::shared_ptr<const LoadedData> data, QObject* parent = nullptr);
    ~IndexBuilder() override;

    // Where the index is kept for other instances reading the same data
    // (ThisApp::sharedFile) and the identity it is sealed with: an index kept
    // there for the same archive is opened instead of built, and one built
    // is written there, unless the caller takes that on (keepBuilt false:
    // see needsKeeping()). Set before start().
    void setKeptFile(const QString& path, const QString& identity, bool keepBuilt = true);
    // After the thread finished: the index was built, not opened, and is
    // not kept yet where setKeptFile said.
    [[nodiscard]] bool needsKeeping() const { return needsKeeping_; }

    // Writes index where it is kept for identity (see SearchIndex::save).
    // false only when stopRequested stopped it, nothing left behind: what
    // else failed is logged, and the index is simply not kept.
    [[nodiscard]] static bool keep(const SearchIndex& index, const QString& path,
                                   const QString& identity,
                                   const std::function<bool()>& stopRequested = {});

    // The index kept at path for identity when there is a sound one, else
    // built (and then kept there when keep is true; a path that is empty
    // keeps nothing). What failed is logged: the index is built then.
    // *opened, when given, tells whether the kept index was opened.
    [[nodiscard]] static std::unique_ptr<SearchIndex>
    openOrBuild(const LoadedData& data, const QString& path, const QString& identity, bool keep,
                const std::function<bool(int percent)>& percent = {},
                const std::function<bool()>& stopRequested = {}, bool* opened = nullptr);

    // The built index (null when the build failed or was stopped); call once
    // the thread has finished.
    [[nodiscard]] std::unique_ptr<SearchIndex> takeIndex();

    // Reads and indexes on the calling thread: what the command line and the
    // benchmarks use. percent, when given, gets the progress (each time it
    // changes); stopRequested, when given, is asked far more often (every
    // few thousand lines or verses), so a stop is honoured at once. Either
    // answering so stops the build (null).
    [[nodiscard]] static std::unique_ptr<SearchIndex>
    buildNow(const LoadedData& data, const std::function<bool(int percent)>& percent = {},
             const std::function<bool()>& stopRequested = {});

Q_SIGNALS:
    void progressChanged(int percent);

protected:
    void run() override;

private:
    std::shared_ptr<const LoadedData> data_;
    std::unique_ptr<SearchIndex> index_;
    QString keptFile_;
    QString identity_;
    bool keepBuilt_ = true;
    bool needsKeeping_ = false;
};

} // namespace corvane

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
};

} // namespace corvane

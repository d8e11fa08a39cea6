#include "search/IndexBuilder.h"

#include "startup/LoadedData.h"

namespace corvane {

namespace {

// Reading the text files takes about as long as indexing their verses.
constexpr int ReadingShare = 40;

int share(qint64 done, qint64 total, int from, int width) {
    return total <= 0 ? from : from + static_cast<int>(done * width / total);
}

} // namespace

IndexBuilder::IndexBuilder(std::shared_ptr<const LoadedData> data, QObject* parent)
    : QThread(parent), data_(std::move(data)) {}

IndexBuilder::~IndexBuilder() {
    requestInterruption();
    wait();
}

std::unique_ptr<SearchIndex> IndexBuilder::takeIndex() {
    return std::move(index_);
}

std::unique_ptr<SearchIndex>
IndexBuilder::buildNow(const LoadedData& data, const std::function<bool(int percent)>& percent,
                       const std::function<bool()>& stopRequested) {
    int last = -1;
    const auto report = [&](int value) {
        if (stopRequested && stopRequested())
            return false;
        if (!percent || value == last)
            return true;
        last = value;
        return percent(value);
    };
    const QList<VerseRecord> verses = ReadVerseRecords(data, [&](qint64 done, qint64 total) {
        return report(share(done, total, 0, ReadingShare));
    });
    if (!report(ReadingShare))
        return nullptr;
    std::unique_ptr<SearchIndex> index = SearchIndex::build(verses, [&](qint64 done, qint64 total) {
        return report(share(done, total, ReadingShare, 100 - ReadingShare));
    });
    if (index)
        report(100);
    return index;
}

void IndexBuilder::run() {
    if (!data_)
        return;
    index_ = buildNow(*data_, [this](int percent) {
        Q_EMIT progressChanged(percent);
        return !isInterruptionRequested();
    });
}

} // namespace corvane

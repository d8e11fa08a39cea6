/*
 * Produces a SearchIndex, either by opening one kept on disk for the same identity or by reading
 * the texts and indexing them. Progress runs from 0 to 40 percent for reading and from 40 to 100
 * for indexing. run() calls openOrBuild on the builder's thread, with callbacks that emit
 * progressChanged and watch for the interruption the destructor requests. needsKeeping_ tells a
 * caller that chose to save a built index itself that it must now do so.
 */
#include "search/IndexBuilder.h"
#include "search/SearchLog.h"

#include "startup/LoadedData.h"

#include <QFileInfo>

namespace corvane {

namespace {

// Reading the text files takes about as long as indexing their verses.
constexpr int ReadingShare = 40;

// Maps done of total onto the range from to from+width: indexing 50 of 200 gives 40 + 50*60/200 =
// 55. A total of zero or less gives from.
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
    // Each report asks stopRequested first, so a stop wins even when the percent has not changed;
    // repeated values are not passed on, and false from percent also stops the build.
    const auto report = [&](int value) {
        if (stopRequested && stopRequested())
            return false;
        if (!percent || value == last)
            return true;
        last = value;
        return percent(value);
    };
    VerseTable::Folded folded;
    std::optional<VerseTable> table =
        VerseTable::read(data, &folded, [&](qint64 done, qint64 total) {
            return report(share(done, total, 0, ReadingShare));
        });
    // A failed or stopped read returns null; reporting the reading share here marks the boundary
    // even when the last read report fell short of it.
    if (!table || !report(ReadingShare))
        return nullptr;
    std::unique_ptr<SearchIndex> index =
        SearchIndex::build(std::move(*table), folded, [&](qint64 done, qint64 total) {
            return report(share(done, total, ReadingShare, 100 - ReadingShare));
        });
    if (index)
        report(100);
    return index;
}

void IndexBuilder::setKeptFile(const QString& path, const QString& identity, bool keepBuilt) {
    keptFile_ = path;
    identity_ = identity;
    keepBuilt_ = keepBuilt;
}

bool IndexBuilder::keep(const SearchIndex& index, const QString& path, const QString& identity,
                        const std::function<bool()>& stopRequested) {
    QString error;
    if (index.save(path, identity, &error, stopRequested))
        return true;
    // A save that failed because a stop was asked returns false; any other failure is only logged
    // and counts as done.
    if (stopRequested && stopRequested())
        return false;
    qCWarning(lcSearch).noquote() << error;
    return true;
}

std::unique_ptr<SearchIndex>
IndexBuilder::openOrBuild(const LoadedData& data, const QString& path, const QString& identity,
                          bool keep, const std::function<bool(int percent)>& percent,
                          const std::function<bool()>& stopRequested, bool* opened) {
    if (opened)
        *opened = false;
    if (!path.isEmpty() && !identity.isEmpty() && QFileInfo::exists(path)) {
        QString error;
        if (std::unique_ptr<SearchIndex> index = SearchIndex::open(path, identity, data, &error)) {
            if (opened)
                *opened = true;
            if (percent)
                (void)percent(100);
            return index;
        }
        qCWarning(lcSearch).noquote() << error;
    }
    std::unique_ptr<SearchIndex> index = buildNow(data, percent, stopRequested);
    if (index && keep && !path.isEmpty() && !identity.isEmpty())
        (void)IndexBuilder::keep(*index, path, identity, stopRequested);
    return index;
}

void IndexBuilder::run() {
    if (!data_)
        return;
    bool opened = false;
    index_ = openOrBuild(
        *data_, keptFile_, identity_, keepBuilt_,
        [this](int percent) {
            Q_EMIT progressChanged(percent);
            return !isInterruptionRequested();
        },
        [this] { return isInterruptionRequested(); }, &opened);
    needsKeeping_ = index_ && !opened && !keepBuilt_ && !keptFile_.isEmpty() && !identity_.isEmpty();
}

} // namespace corvane

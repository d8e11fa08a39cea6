/*
 * Runs the measure of a range. AnalyseTradition takes the agreement table from the cache when one
 * matches the data set and range; otherwise it collates the table and stores it. It refuses a
 * table in which no pair shares a place, then hands the table to Derive, which builds the totals,
 * the distance matrix, the tree and the nearest windows. The cache is a bounded list guarded by
 * one mutex and keyed by the data set's address and the range.
 */
#include "tradition/TraditionAnalysis.h"

#include <QCoreApplication>
#include <QMutexLocker>

namespace corvane {

namespace {

// Enough to keep every range a session asks for without growing unbounded.
constexpr qsizetype CacheEntries = 16;

// Witness lists are compared joined by commas and without regard to case, so the same sigla in
// another order make a different key and miss the cache.
bool sameRange(const TraditionRange& a, const TraditionRange& b) {
    return a.from == b.from && a.to == b.to &&
           a.witnesses.join(u',').compare(b.witnesses.join(u','), Qt::CaseInsensitive) == 0;
}

} // namespace

std::shared_ptr<const AgreementTable> TraditionCache::find(const LoadedData& data,
                                                           const TraditionRange& range) const {
    QMutexLocker lock(&mutex_);
    for (const Entry& entry : entries_)
        if (entry.data == &data && sameRange(entry.range, range))
            return entry.table;
    return {};
}

void TraditionCache::store(const LoadedData& data, const TraditionRange& range,
                           std::shared_ptr<const AgreementTable> table) {
    QMutexLocker lock(&mutex_);
    entries_.append({&data, range, std::move(table)});
    // Entries are only appended, so the first is the oldest; a hit in find does not move an entry
    // forward, so the oldest stored entry is dropped even if it was just asked for.
    if (entries_.size() > CacheEntries)
        entries_.removeFirst();
}

TraditionResult Derive(std::shared_ptr<const AgreementTable> table,
                       const TraditionRequest& request) {
    TraditionResult result;
    result.request = request;
    result.table = std::move(table);
    result.totals = result.table->total();
    result.matrix = DistanceMatrix(result.table->witnesses, result.totals, request.distances);
    // The tree gets only the witnesses whose every pair has a distance; with fewer than two of
    // them, result.tree stays empty.
    result.treeMatrix = result.matrix.completed(&result.leftOut);
    if (result.treeMatrix.size() >= 2)
        result.tree = BuildTree(result.treeMatrix, request.method);
    result.windows =
        NearestWindows(*result.table, result.matrix, request.window, request.distances);
    return result;
}

std::optional<TraditionResult> AnalyseTradition(const LoadedData& data,
                                                const TraditionRequest& request, QString* error,
                                                const TraditionProgress& progress,
                                                TraditionCache* cache) {
    std::shared_ptr<const AgreementTable> table = cache ? cache->find(data, request.range) : nullptr;
    if (!table) {
        std::optional<AgreementTable> made = CollateTradition(data, request.range, error, progress);
        if (!made)
            return std::nullopt;
        table = std::make_shared<const AgreementTable>(std::move(*made));
        if (cache)
            cache->store(data, request.range, table);
    }
    // This check runs on cached tables too, since a table is stored before it is checked.
    bool shared = false;
    for (const PairCounts& pair : table->total())
        shared = shared || pair.shared > 0;
    if (!shared) {
        *error = QCoreApplication::translate("Tradition",
                                             "No two of the witnesses share a place in the range.");
        return std::nullopt;
    }
    return Derive(std::move(table), request);
}

} // namespace corvane

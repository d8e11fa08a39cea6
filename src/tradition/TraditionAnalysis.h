#pragma once

#include "tradition/AgreementTable.h"
#include "tradition/DistanceMatrix.h"
#include "tradition/NearestWindows.h"
#include "tradition/PhyloTree.h"
#include "tradition/TraditionCollation.h"

#include <QMutex>
#include <QString>
#include <memory>
#include <optional>

namespace corvane {

// Everything the measure of the tradition is asked for.
struct TraditionRequest {
    TraditionRange range;
    DistanceOptions distances;
    PhyloTree::Method method = PhyloTree::Method::NeighbourJoining;
    qint64 window = DefaultWindowLaisses;
};

// The measure of a range: the counts, the distances of every pair, the tree
// over the witnesses whose every pair has a distance, and the nearest
// witnesses along the range.
struct TraditionResult {
    TraditionRequest request;
    std::shared_ptr<const AgreementTable> table;
    QList<PairCounts> totals;  // per pair, over the whole range
    DistanceMatrix matrix;     // every chosen witness; some pairs without distance
    DistanceMatrix treeMatrix; // the witnesses of the tree, every pair with distance
    QStringList leftOut;       // chosen witnesses the tree leaves out
    std::optional<PhyloTree> tree;
    QList<NearestWindow> windows;
};

// Collations already made, per data set and range, so that asking again
// (another method, another window, another threshold) costs only the sums.
// Safe to use from several threads.
class TraditionCache {
public:
    [[nodiscard]] std::shared_ptr<const AgreementTable> find(const LoadedData& data,
                                                             const TraditionRange& range) const;
    void store(const LoadedData& data, const TraditionRange& range,
               std::shared_ptr<const AgreementTable> table);

private:
    struct Entry {
        const LoadedData* data;
        TraditionRange range;
        std::shared_ptr<const AgreementTable> table;
    };
    mutable QMutex mutex_;
    QList<Entry> entries_;
};

// The measure, or nullopt with *error set: the collation's errors, and a
// range in which no two witnesses share a place. cache (may be null) is
// asked first and given the new collation.
[[nodiscard]] std::optional<TraditionResult>
AnalyseTradition(const LoadedData& data, const TraditionRequest& request, QString* error,
                 const TraditionProgress& progress = {}, TraditionCache* cache = nullptr);

// The result's parts again for other options over the same collation.
[[nodiscard]] TraditionResult Derive(std::shared_ptr<const AgreementTable> table,
                                     const TraditionRequest& request);

} // namespace corvane

#pragma once

#include "tradition/AgreementTable.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace corvane {

struct LoadedData;

// The stretch of the poem and the witnesses to measure.
struct TraditionRange {
    qint64 from = 1;       // first reference laisse
    qint64 to = 0;         // last reference laisse; 0 or less: the poem's last
    QStringList witnesses; // empty: every witness of the registry
    friend bool operator==(const TraditionRange&, const TraditionRange&) = default;
};

// Told after each place: how many of the total are done. Returning false
// stops the collation (it then returns no table).
using TraditionProgress = std::function<bool(qsizetype done, qsizetype total)>;

// Collates every reference laisse of the range with the synopsis floor (the
// place found through the correspondence tables, verses aligned into rows)
// and counts, for every pair of witnesses, the rows they share and those in
// which they differ. A pair of lines that two neighbouring places both hold
// (a laisse standing for several) is counted once. Reads the data set only,
// so it may run on any thread. Returns nullopt with *error set for a witness
// the data set lacks, fewer than two witnesses, a range holding no laisse,
// or a stop asked through progress.
[[nodiscard]] std::optional<AgreementTable> CollateTradition(const LoadedData& data,
                                                             const TraditionRange& range,
                                                             QString* error,
                                                             const TraditionProgress& progress = {});

// The reference laisses any witness numbers within the range, ascending.
[[nodiscard]] QList<qint64> ReferenceLaisses(const LoadedData& data, const TraditionRange& range);

} // namespace corvane

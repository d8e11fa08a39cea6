#pragma once

#include "tradition/AgreementTable.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace corvane {

struct LoadedData;
struct PoemMap;

// The stretch of the poem and the witnesses to measure. The range is given in
// the reference numbering of the guide (the first chosen witness that the
// tables name): from the first place where it has a laisse numbered from or
// above, to the last where it has one numbered to or below, with the places
// between them where it has none.
struct TraditionRange {
    qint64 from = 1;       // first reference laisse
    qint64 to = 0;         // last reference laisse; 0 or less: the poem's last
    QStringList witnesses; // empty: every witness of the registry
    friend bool operator==(const TraditionRange&, const TraditionRange&) = default;
};

// Told after each place: how many of the total are done. Returning false
// stops the collation (it then returns no table).
using TraditionProgress = std::function<bool(qsizetype done, qsizetype total)>;

// Collates every place of the range (the places of the map of the poem) with
// the synopsis floor (each looked up through a witness with a laisse there,
// found in the others through the correspondence tables, verses aligned)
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

// The first and last place of the map in the range, or none.
[[nodiscard]] std::optional<std::pair<qint32, qint32>>
PlacesInRange(const PoemMap& map, const QString& guide, const TraditionRange& range);

} // namespace corvane

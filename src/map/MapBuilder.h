#pragma once

#include "map/PoemMap.h"

#include <QtGlobal>

namespace corvane {

struct LoadedData;

// Builds the map of the poem from the loaded data: the places from the
// correspondence tables (see PlaceAxis.h), and for every witness named in
// them its laisses at those places, their own numbers from its ML.txt
// (EMLdic and MELdic), the lacunae its tables record, which laisses stand out
// of the poem's order and where one laisse stands for several.
// A table of more than MaxMapColumns columns, or more than MaxMapCells laisse
// entries, is left out (and logged): the tables of a tradition have a column
// per witness, a few dozen at most, and a row per place of the poem, some
// thousands (the demo data's hundredfold size: 44,000 rows of three).
inline constexpr qsizetype MaxMapColumns = 64;
inline constexpr qint64 MaxMapCells = 500'000;
[[nodiscard]] PoemMap BuildPoemMap(const LoadedData& data);

} // namespace corvane

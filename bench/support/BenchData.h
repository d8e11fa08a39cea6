#pragma once

#include <QString>

namespace corvane::bench {

// The "Data" folder to measure at a scale (1, 10 or 100): the folder named by
// the environment (CORVANE_BENCH_DATA for 1, CORVANE_BENCH_DATA_X10 for 10,
// CORVANE_BENCH_DATA_X100 for 100), else
// one written by the demo data generator into scratch, else a stand-in of
// the same shape written here. *source says which.
[[nodiscard]] QString PrepareDataSet(int scale, const QString& scratch, QString* source);

// A data set of the demo's shape and size (seven witnesses of some 400 laisses
// times the scale, V7 without text, four tables), written below dataFolder.
void WriteStandIn(const QString& dataFolder, int scale);

} // namespace corvane::bench

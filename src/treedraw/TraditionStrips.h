#pragma once

#include "mapdraw/MapStrips.h"
#include "tradition/TraditionAnalysis.h"

#include <QString>

namespace corvane {

struct PoemMap;

// The nearest witness along the poem as strips under the map's bands: at
// each place of the measured range, a witness's strip takes the colour of
// its nearest other witness in the window there (WitnessColour), where the
// witness has a laisse (its lacunae stay blank); the text
// tells the window, that witness and both distances.
[[nodiscard]] MapStrips TraditionStrips(const PoemMap& map, const TraditionResult& result);
[[nodiscard]] QString TraditionStripText(const PoemMap& map, const TraditionResult& result,
                                         int band, qint32 place);

} // namespace corvane

#pragma once

#include "PoemPlan.h"

#include <QString>
#include <cstdint>

namespace corvane::demodata {

struct WitnessCounts {
    std::int64_t laisses = 0;
    std::int64_t verses = 0;
};

// Writes one witness folder: Texte.txt (unless the witness has no text yet;
// a stale one is then removed) and the four index files LV.txt, VL.txt,
// MV.txt and ML.txt, all in one pass over the witness's laisses, so nothing
// larger than one laisse is held in memory. A few LV.txt lists name their
// lines out of order or twice, as hand-made indexes do.
[[nodiscard]] bool writeWitness(const QString& folder, const WitnessPlan& plan,
                                WitnessCounts* counts, QString* error);

} // namespace corvane::demodata

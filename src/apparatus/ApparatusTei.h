#pragma once

#include "apparatus/Apparatus.h"

#include <QString>

namespace corvane {

// The apparatus as a TEI P5 document with a critical apparatus in parallel
// segmentation: every witness declared in <listWit>, one <lg> per laisse,
// one <l> per verse of the base, one <app> per entry (@type substantive or
// orthographic), the lemma's witnesses on <lem> in a positive apparatus,
// whole-verse notes wrapping the verse's text, added verses in an <app>
// after their verse, lacunae and fragments bounded by <lacunaStart/>,
// <lacunaEnd/>, <witStart/> and <witEnd/>.
[[nodiscard]] QString ApparatusToTei(const Apparatus& apparatus);

} // namespace corvane

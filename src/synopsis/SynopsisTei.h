#pragma once

#include <QString>

namespace corvane {

struct Synopsis;

// The synopsis as a TEI P5 document: the witnesses in a <listWit> (with a
// note for those without text at the place), then one <l> per row of
// aligned verses in parallel segmentation: <app> where the witnesses read
// otherwise, one <rdg wit="#P #T"> per distinct reading, @type
// "orthographic" or "substantive". A verse that some witnesses lack is one
// substantive <app> whose empty <rdg> names them. Witnesses without text at
// the place (lacuna, no text file) stand in the list only.
[[nodiscard]] QString SynopsisToTei(const Synopsis& synopsis);

} // namespace corvane

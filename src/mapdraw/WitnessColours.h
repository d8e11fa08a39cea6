#pragma once

#include <QColor>
#include <QStringView>

namespace corvane {

// One colour per witness, the same wherever a witness is told apart by
// colour: the strips of the map, the tree of the tradition. The witnesses of
// the registry and the two fragments have fixed colours of one qualitative
// palette; any other name gets one of them by its letters.
[[nodiscard]] QColor WitnessColour(QStringView siglum);

} // namespace corvane

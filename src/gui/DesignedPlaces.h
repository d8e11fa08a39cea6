#pragma once

#include "gui/AnchorLayout.h"

#include <QRect>
#include <QStringView>
#include <span>

namespace corvane {

// The main window as designed: each of its 29 controls by object name, the
// kind of control it is, its geometry in the design-size content area and the
// edges it keeps its distance to. The window places its controls from this
// table alone, and the layout test checks the built window against it, so the
// design is written down once.
struct DesignedPlace {
    const char* name;      // the control's object name
    const char* className; // its class, as the meta-object names it
    QRect geometry;
    Anchors anchors;
};

[[nodiscard]] std::span<const DesignedPlace> DesignedPlaces();

// The row of the named control; null when the table has none.
[[nodiscard]] const DesignedPlace* findDesignedPlace(QStringView name);

} // namespace corvane

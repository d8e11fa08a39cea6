#pragma once

#include "mapdraw/MapExport.h"
#include "tradition/PhyloTree.h"

#include <QString>

class QIODevice;

namespace corvane {

// Writes the picture of a tree as SVG (through QtSvg, with a <title>) or PNG.
// Needs a QGuiApplication, since text is drawn with the system's fonts.
class TreeExport {
public:
    using Format = MapExport::Format; // named as for the map: MapExport::formatNamed
    static constexpr int DefaultWidth = 800;
    static constexpr int MinimumWidth = 240;
    static constexpr int MaximumWidth = 8000;

    [[nodiscard]] static bool write(const PhyloTree& tree, const QString& caption, Format format,
                                    int width, QIODevice& out, QString* error);
};

} // namespace corvane

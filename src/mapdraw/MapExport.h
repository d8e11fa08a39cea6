#pragma once

#include "map/PoemMap.h"

#include <QString>
#include <optional>

class QIODevice;

namespace corvane {

// Writes the whole map, legend included, as a file for other tools: SVG
// (drawn through QtSvg, with a <title> for the document, the ruler and each
// witness band, so screen readers and scripts find them) or PNG (for
// slides). Both need a QGuiApplication, since text is drawn with the
// system's fonts.
class MapExport {
public:
    enum class Format { Svg, Png };
    static constexpr int MinimumWidth = 320;
    static constexpr int MaximumWidth = 20000;
    static constexpr int DefaultWidth = 1600;

    // "svg" or "png", letter case ignored.
    [[nodiscard]] static std::optional<Format> formatNamed(QStringView name);
    // The format a file name's suffix asks for.
    [[nodiscard]] static std::optional<Format> formatOfFile(const QString& path);
    // The height of the drawing at the width.
    [[nodiscard]] static int heightFor(const PoemMap& map, int width);

    // Each returns false with *error set (and writes nothing more) on failure.
    [[nodiscard]] static bool writeSvg(const PoemMap& map, int width, QIODevice& out,
                                       QString* error);
    [[nodiscard]] static bool writePng(const PoemMap& map, int width, QIODevice& out,
                                       QString* error);
    // Writes the file in full or leaves no file: a width out of range, an
    // unwritable place or a failed write is reported in *error.
    [[nodiscard]] static bool write(const PoemMap& map, Format format, int width,
                                    const QString& path, QString* error);
};

} // namespace corvane

#pragma once

#include "tradition/TraditionAnalysis.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace corvane {

// Every file the measure of the tradition is written as, for the command
// line and the window alike: the forms of TraditionExport and the picture of
// the tree (SVG, PNG; those need a QGuiApplication).
namespace TraditionFiles {

enum class Format { Json, Phylip, Nexus, Newick, Dot, Csv, Svg, Png };

// "json", "phylip", ... (letter case ignored), and back; the usual suffix.
[[nodiscard]] std::optional<Format> formatNamed(QStringView name);
[[nodiscard]] QString formatName(Format format);
[[nodiscard]] QString suffix(Format format);
[[nodiscard]] std::optional<Format> formatOfFile(const QString& path);
// Whether the format holds the tree or its matrix (none without a tree).
[[nodiscard]] bool needsTree(Format format);

// The caption under the picture: method, witnesses, range, differences.
[[nodiscard]] QString caption(const TraditionResult& result);

// The file's bytes, or false with *error set (no tree for a format that
// needs one; a picture that could not be drawn).
[[nodiscard]] bool bytes(const TraditionResult& result, Format format, QByteArray* out,
                         QString* error);

} // namespace TraditionFiles

} // namespace corvane

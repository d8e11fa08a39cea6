#pragma once

#include "apparatus/Apparatus.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace corvane {

// The apparatus's file forms, for the command line and the window alike.
namespace ApparatusExport {

enum class Format { Tex, TexBody, Tei, Pdf, Html };

// "tex", "tex-body", "tei", "pdf", "html".
[[nodiscard]] QStringList formatNames();
[[nodiscard]] std::optional<Format> formatNamed(const QString& name);
[[nodiscard]] QString suffixOf(Format format);

// Writes the apparatus to path in the format, whole or not at all (the
// file is replaced only once everything is written).
[[nodiscard]] bool write(const Apparatus& apparatus, Format format, const QString& path,
                         QString* error);

} // namespace ApparatusExport

} // namespace corvane

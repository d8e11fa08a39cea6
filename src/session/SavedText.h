#pragma once

#include <QString>

namespace corvane {

// Writes text (UTF-8) to file atomically: the previous file survives a failed
// write, and a symbolic link of that name is replaced by the file, never
// written through. Returns false with *errorString set on failure.
[[nodiscard]] bool SaveTextFile(const QString& file, const QString& text,
                                QString* errorString = nullptr);

} // namespace corvane

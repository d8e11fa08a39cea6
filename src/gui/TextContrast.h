#pragma once

#include <QColor>

class QPalette;

namespace corvane {

// Text colours that stay readable: the contrast of a text colour with its
// ground as the Web Content Accessibility Guidelines measure it (1 to 21),
// and the rule the window's own colours follow. A designed colour is kept
// where it reaches the guidelines' 4.5:1 for text on the ground it is drawn
// on; where it does not (a dark or high-contrast palette), the palette's own
// colour for text on that ground takes its place.
inline constexpr double MinimumTextContrast = 4.5;

[[nodiscard]] double RelativeLuminance(const QColor& colour);
[[nodiscard]] double ContrastRatio(const QColor& one, const QColor& other);
[[nodiscard]] QColor ReadableOn(const QColor& designed, const QColor& ground,
                                const QColor& fallback);

// Light grounds with dark text: the palettes the window's tinted grounds
// (the status line's grey) were designed for. A dark palette keeps its own.
[[nodiscard]] bool IsLightPalette(const QPalette& palette);

} // namespace corvane

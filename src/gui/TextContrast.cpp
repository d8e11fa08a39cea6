/*
 * Measures text contrast: each channel is made linear, the three are weighted into a luminance
 * from 0 to 1, and two luminances give the ratio that ReadableOn and IsLightPalette judge by.
 */
#include "gui/TextContrast.h"

#include <QPalette>
#include <algorithm>
#include <cmath>

namespace corvane {

namespace {

double linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

} // namespace

double RelativeLuminance(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) +
           0.0722 * linear(rgb.blueF());
}

double ContrastRatio(const QColor& one, const QColor& other) {
    const double a = RelativeLuminance(one);
    const double b = RelativeLuminance(other);
    // The 0.05 keeps the ratio finite when the darker colour is black: white on black gives (1 +
    // 0.05) / (0 + 0.05) = 21, and a colour on itself gives 1.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor ReadableOn(const QColor& designed, const QColor& ground, const QColor& fallback) {
    return ContrastRatio(designed, ground) >= MinimumTextContrast ? designed : fallback;
}

bool IsLightPalette(const QPalette& palette) {
    return RelativeLuminance(palette.color(QPalette::Base)) >
           RelativeLuminance(palette.color(QPalette::Text));
}

} // namespace corvane

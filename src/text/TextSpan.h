#pragma once

#include <QtGlobal>

namespace corvane {

// A stretch of a verse's text as stored (markings included): UTF-16 code
// units. The search marks its matched words with it, the synopsis its variants.
struct TextSpan {
    qsizetype start = 0;
    qsizetype length = 0;
    friend bool operator==(const TextSpan&, const TextSpan&) = default;
};

} // namespace corvane

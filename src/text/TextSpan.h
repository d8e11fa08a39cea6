#pragma once

#include <QtGlobal>

namespace corvane {

// A stretch of a verse's text as stored, in UTF-16 code units: a matched word
// of a search, a variant reading of a synopsis.
struct TextSpan {
    qsizetype start = 0;
    qsizetype length = 0;
    friend bool operator==(const TextSpan&, const TextSpan&) = default;
};

} // namespace corvane

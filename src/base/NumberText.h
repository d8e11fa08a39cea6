#pragma once

#include <QString>
#include <QStringView>

namespace corvane {

// Laisse, verse and line numbers travel through the program as plain decimal
// text. These helpers are the one place where such text is read and written,
// so the window, the command line and the data loaders agree on every edge.

// The decimal number at the start of the text: leading spaces skipped, an
// optional sign, digits; any fraction is cut off toward zero. Text that does
// not start with a number reads as 0. Values beyond 64 bits saturate.
[[nodiscard]] qint64 ReadNumber(QStringView text);

// Plain decimal: digits, a leading "-" for negatives, no grouping.
[[nodiscard]] QString NumberText(qint64 number);

// At least three digits, zero-padded on the left: 7 gives 007, 1204 gives 1204.
[[nodiscard]] QString Format000(qint64 number);

// A decimal number with optional sign and fraction at the start of the text
// (leading spaces skipped), as a size box reads it: "12.5" is 12.5, "abc" and
// "" are 0.
[[nodiscard]] double ReadDecimal(QStringView text);

} // namespace corvane

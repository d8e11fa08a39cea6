#pragma once

#include <QByteArrayView>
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

namespace detail {

template <typename Unit> qint64 ReadPlainNumberOf(const Unit* units, qsizetype size) {
    if (size == 0 || size > 10 || (size > 1 && units[0] == '0'))
        return -1;
    qint64 number = 0;
    for (qsizetype i = 0; i < size; ++i) {
        if (units[i] < '0' || units[i] > '9')
            return -1;
        number = number * 10 + (units[i] - '0');
    }
    return number < 0xFFFFFFFFLL ? number : -1;
}

} // namespace detail

// The number the whole text writes plainly (digits only, no leading zero but
// in "0", below 2^32 - 1), or -1. Such a text is exactly NumberText() of its
// number, so a store may keep the number in its place.
[[nodiscard]] inline qint64 ReadPlainNumber(QByteArrayView text) {
    return detail::ReadPlainNumberOf(reinterpret_cast<const unsigned char*>(text.data()),
                                     text.size());
}
[[nodiscard]] inline qint64 ReadPlainNumber(QStringView text) {
    return detail::ReadPlainNumberOf(text.utf16(), text.size());
}

} // namespace corvane

/*
 * Reads and writes the decimal text of numbers. Both readers skip only leading space characters
 * and take the longest number-like prefix, turning anything else into 0. ReadNumber saturates
 * instead of overflowing, and the writers use Qt's plain decimal form.
 */
#include "base/NumberText.h"

#include <limits>

namespace corvane {

namespace {

bool isAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

qsizetype skipSpaces(QStringView text) {
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    return i;
}

} // namespace

qint64 ReadNumber(QStringView text) {
    qsizetype i = skipSpaces(text);
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
    }
    // Accumulate as a negative number so that the most negative value fits.
    constexpr qint64 lowest = std::numeric_limits<qint64>::min();
    qint64 value = 0;
    bool saturated = false;
    for (; i < text.size() && isAsciiDigit(text[i]); ++i) {
        const int digit = text[i].unicode() - u'0';
        if (saturated)
            continue;
        // The guard keeps value * 10 - digit at or above lowest; the division truncates toward
        // zero, so with digit 8 the bound is -922337203685477580, which still fits, while digit 9
        // raises it to ...579 and saturates.
        if (value < (lowest + digit) / 10) {
            saturated = true;
            value = lowest;
            continue;
        }
        value = value * 10 - digit;
    }
    if (negative)
        return value;
    // A positive number that saturated, or is exactly 2^63, cannot be negated and becomes the
    // largest value.
    if (value == lowest)
        return std::numeric_limits<qint64>::max();
    return -value;
}

QString NumberText(qint64 number) {
    return QString::number(number);
}

QString Format000(qint64 number) {
    // QString::number keeps the minus sign, so it is dropped before padding and put back: -7 gives
    // -007.
    if (number < 0)
        return u'-' + QString::number(number).mid(1).rightJustified(3, u'0');
    return QString::number(number).rightJustified(3, u'0');
}

double ReadDecimal(QStringView text) {
    qsizetype i = skipSpaces(text);
    const qsizetype start = i;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        ++i;
    bool digits = false;
    while (i < text.size() && isAsciiDigit(text[i])) {
        ++i;
        digits = true;
    }
    if (i < text.size() && text[i] == u'.') {
        ++i;
        while (i < text.size() && isAsciiDigit(text[i])) {
            ++i;
            digits = true;
        }
    }
    if (!digits)
        return 0.0;
    bool ok = false;
    // Only the scanned prefix is converted, so trailing text such as "12.5cm" reads as 12.5.
    const double value = text.mid(start, i - start).toDouble(&ok);
    return ok ? value : 0.0;
}

} // namespace corvane

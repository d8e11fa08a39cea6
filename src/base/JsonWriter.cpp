/*
 * Builds one compact JSON text by appending to a single string through chained calls. Every item
 * passes through beforeItem, which writes ", " before all but the first item of the innermost open
 * container. The open containers are tracked as a stack of "nothing written yet" flags in empty_:
 * open pushes one flag and close pops it, so begin and end calls must pair. Strings are escaped by
 * appendQuoted and integers written by appendNumber, without any locale.
 */
#include "base/JsonWriter.h"

#include <QLocale>
#include <cmath>
#include <iterator>

namespace corvane {

using namespace Qt::Literals::StringLiterals;

QString JsonWriter::quoted(QStringView text) {
    QString out;
    appendQuoted(out, text);
    return out;
}

void JsonWriter::appendQuoted(QString& out, QStringView text) {
    out += u'"';
    // Runs that need no escape are appended whole.
    const QChar* run = text.begin();
    for (const QChar* at = text.begin(); at != text.end(); ++at) {
        const char16_t c = at->unicode();
        // Characters from 0x20 up, other than the quote and the backslash, pass unchanged,
        // including all non-ASCII ones.
        if (c >= 0x20 && c != u'"' && c != u'\\')
            continue;
        out.append(run, at - run);
        run = at + 1;
        switch (c) {
        case u'"':
            out += u"\\\""_s;
            break;
        case u'\\':
            out += u"\\\\"_s;
            break;
        case u'\b':
            out += u"\\b"_s;
            break;
        case u'\f':
            out += u"\\f"_s;
            break;
        case u'\n':
            out += u"\\n"_s;
            break;
        case u'\r':
            out += u"\\r"_s;
            break;
        case u'\t':
            out += u"\\t"_s;
            break;
        default:
            out += u"\\u"_s + QString::number(c, 16).rightJustified(4, u'0');
        }
    }
    out.append(run, text.end() - run);
    out += u'"';
}

void JsonWriter::appendNumber(QString& out, qint64 number) {
    // Digits from the last; the magnitude as unsigned, so the smallest
    // number has one too.
    char16_t digits[24];
    char16_t* first = std::end(digits);
    quint64 magnitude = number < 0 ? 0 - quint64(number) : quint64(number);
    // Digits are written backwards from the end of the buffer: -305 gives 5, 0, 3, then the sign.
    // Twenty digits plus a sign fit in 24.
    do {
        *--first = char16_t(u'0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (number < 0)
        *--first = u'-';
    out.append(reinterpret_cast<const QChar*>(first), std::end(digits) - first);
}

void JsonWriter::beforeItem() {
    // A value written after a key takes no separator, since the key already wrote ": " and cleared
    // the container's flag.
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    // At the top level no container is open, so nothing separates items.
    if (!empty_.isEmpty()) {
        if (!empty_.last())
            *out_ += u", "_s;
        empty_.last() = false;
    }
}

void JsonWriter::open(QChar bracket) {
    beforeItem();
    *out_ += bracket;
    empty_.append(true);
}

void JsonWriter::close(QChar bracket) {
    // A close without a matching open still writes its bracket but leaves the stack alone.
    if (!empty_.isEmpty())
        empty_.removeLast();
    *out_ += bracket;
}

JsonWriter& JsonWriter::beginObject() {
    open(u'{');
    return *this;
}

JsonWriter& JsonWriter::endObject() {
    close(u'}');
    return *this;
}

JsonWriter& JsonWriter::beginArray() {
    open(u'[');
    return *this;
}

JsonWriter& JsonWriter::endArray() {
    close(u']');
    return *this;
}

JsonWriter& JsonWriter::key(QStringView name) {
    beforeItem();
    appendQuoted(*out_, name);
    *out_ += u": "_s;
    afterKey_ = true;
    return *this;
}

JsonWriter& JsonWriter::value(QStringView text) {
    beforeItem();
    appendQuoted(*out_, text);
    return *this;
}

JsonWriter& JsonWriter::value(qint64 number) {
    beforeItem();
    appendNumber(*out_, number);
    return *this;
}

JsonWriter& JsonWriter::value(double number) {
    // JSON has no literal for NaN or infinity.
    if (!std::isfinite(number))
        return null();
    beforeItem();
    // The shortest text that reads back as the same number: 12 and 12.5.
    *out_ += QString::number(number, 'g', QLocale::FloatingPointShortest);
    return *this;
}

JsonWriter& JsonWriter::boolean(bool value) {
    beforeItem();
    *out_ += value ? u"true"_s : u"false"_s;
    return *this;
}

JsonWriter& JsonWriter::null() {
    beforeItem();
    *out_ += u"null"_s;
    return *this;
}

QString ErrorJson(QStringView message) {
    JsonWriter json;
    // For example, the message bad "x" gives {"error": "bad \"x\""}.
    json.beginObject().key(u"error").value(message).endObject();
    return json.text();
}

} // namespace corvane

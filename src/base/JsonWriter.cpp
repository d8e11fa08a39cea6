#include "base/JsonWriter.h"

#include <QLocale>
#include <cmath>

namespace corvane {

using namespace Qt::Literals::StringLiterals;

QString JsonWriter::quoted(QStringView text) {
    QString out;
    out.reserve(text.size() + 2);
    out += u'"';
    for (const QChar c : text) {
        switch (c.unicode()) {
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
            if (c.unicode() < 0x20)
                out += u"\\u"_s + QString::number(c.unicode(), 16).rightJustified(4, u'0');
            else
                out += c;
        }
    }
    out += u'"';
    return out;
}

void JsonWriter::beforeItem() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (!empty_.isEmpty()) {
        if (!empty_.last())
            text_ += u", "_s;
        empty_.last() = false;
    }
}

void JsonWriter::open(QChar bracket) {
    beforeItem();
    text_ += bracket;
    empty_.append(true);
}

void JsonWriter::close(QChar bracket) {
    if (!empty_.isEmpty())
        empty_.removeLast();
    text_ += bracket;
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
    text_ += quoted(name) + u": "_s;
    afterKey_ = true;
    return *this;
}

JsonWriter& JsonWriter::value(QStringView text) {
    beforeItem();
    text_ += quoted(text);
    return *this;
}

JsonWriter& JsonWriter::value(qint64 number) {
    beforeItem();
    text_ += QString::number(number);
    return *this;
}

JsonWriter& JsonWriter::value(double number) {
    if (!std::isfinite(number))
        return null();
    beforeItem();
    // The shortest text that reads back as the same number: 12 and 12.5.
    text_ += QString::number(number, 'g', QLocale::FloatingPointShortest);
    return *this;
}

JsonWriter& JsonWriter::boolean(bool value) {
    beforeItem();
    text_ += value ? u"true"_s : u"false"_s;
    return *this;
}

JsonWriter& JsonWriter::null() {
    beforeItem();
    text_ += u"null"_s;
    return *this;
}

QString ErrorJson(QStringView message) {
    JsonWriter json;
    json.beginObject().key(u"error").value(message).endObject();
    return json.text();
}

} // namespace corvane

#pragma once

#include <QString>
#include <QStringView>
#include <QVarLengthArray>

namespace corvane {

// Writes one compact JSON text with its keys in the order they are given
// (QJsonObject would sort them), items separated by ", " and keys by ": ".
// The caller pairs every begin with its end and gives each object member a
// key before its value.
class JsonWriter {
public:
    JsonWriter() = default;
    // Appends to into instead of a text of its own (text() is then empty):
    // writers of many lines of a fixed form make no text per line.
    explicit JsonWriter(QString& into) : out_(&into) {}
    JsonWriter(const JsonWriter&) = delete;
    JsonWriter& operator=(const JsonWriter&) = delete;

    JsonWriter& beginObject();
    JsonWriter& endObject();
    JsonWriter& beginArray();
    JsonWriter& endArray();
    JsonWriter& key(QStringView name);
    JsonWriter& value(QStringView text);
    JsonWriter& value(qint64 number);
    JsonWriter& value(int number) { return value(static_cast<qint64>(number)); }
    JsonWriter& value(double number); // not finite: null
    JsonWriter& boolean(bool value);
    JsonWriter& null();

    [[nodiscard]] const QString& text() const { return text_; }

    // The text as a JSON string literal, quotes included.
    [[nodiscard]] static QString quoted(QStringView text);
    // The same, and a number as value() writes it, appended to out.
    static void appendQuoted(QString& out, QStringView text);
    static void appendNumber(QString& out, qint64 number);

private:
    void beforeItem();
    void open(QChar bracket);
    void close(QChar bracket);

    QString text_;
    QString* out_ = &text_;
    QVarLengthArray<bool, 8> empty_; // per open container: nothing written in it yet
    bool afterKey_ = false;
};

// {"error": message}: the command line's answer to a request it refuses.
[[nodiscard]] QString ErrorJson(QStringView message);

} // namespace corvane

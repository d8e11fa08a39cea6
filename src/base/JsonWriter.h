#pragma once

#include <QList>
#include <QString>
#include <QStringView>

namespace corvane {

// Writes one compact JSON text with its keys in the order they are given
// (QJsonObject would sort them), items separated by ", " and keys by ": ".
// The caller pairs every begin with its end and gives each object member a
// key before its value.
class JsonWriter {
public:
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
    // The same, and a number as value() writes it, appended to out: for
    // writers of many lines of a fixed form, with no text made per item.
    static void appendQuoted(QString& out, QStringView text);
    static void appendNumber(QString& out, qint64 number);

private:
    void beforeItem();
    void open(QChar bracket);
    void close(QChar bracket);

    QString text_;
    QList<bool> empty_; // per open container: nothing written in it yet
    bool afterKey_ = false;
};

// {"error": message}: the command line's answer to a request it refuses.
[[nodiscard]] QString ErrorJson(QStringView message);

} // namespace corvane

/*
 * Checks JsonWriter in two ways: the static helpers quoted, appendQuoted and appendNumber, which
 * turn one value into JSON text, and a writer object built up by chained calls such as
 * beginObject, key, value and endArray, whose text() gives the document so far. Each expected
 * string is compared exactly, so spacing counts: one space after a comma and after a colon, none
 * inside brackets. Quoted strings are also parsed back with QJsonDocument, which shows that the
 * escapes form valid JSON and give back the first text.
 */
#include "base/JsonWriter.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <limits>

using namespace corvane;
using namespace Qt::Literals::StringLiterals;

class JsonWriterTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void quoted_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("json");
        QTest::newRow("plain") << u"Laisse 3"_s << u"\"Laisse 3\""_s;
        QTest::newRow("quote and backslash") << u"a\"b\\c"_s << u"\"a\\\"b\\\\c\""_s;
        QTest::newRow("line ends and tab") << u"a\r\n\tb"_s << u"\"a\\r\\n\\tb\""_s;
        QTest::newRow("backspace, form feed") << u"\b\f"_s << u"\"\\b\\f\""_s;
        QTest::newRow("other controls") << QString(u"\x01\x1f"_s) << u"\"\\u0001\\u001f\""_s;
        QTest::newRow("non-ASCII stays") << u"名称未設定 é"_s << u"\"名称未設定 é\""_s;
        QTest::newRow("slash and DEL stay") << u"a/b\x7f"_s << u"\"a/b\x7f\""_s;
        QTest::newRow("escapes first, last and side by side")
            << u"\"\\x\n\n"_s << u"\"\\\"\\\\x\\n\\n\""_s;
        QTest::newRow("only an escape") << u"\t"_s << u"\"\\t\""_s;
        QTest::newRow("empty") << QString() << u"\"\""_s;
    }

    // The same row is checked three ways: quoted alone, appendQuoted after text the line already
    // holds, and a round trip through a JSON reader.
    void quoted() {
        QFETCH(QString, text);
        QFETCH(QString, json);
        QCOMPARE(JsonWriter::quoted(text), json);
        // Appended after what a line holds already, the same.
        QString line = u"{\"v\": "_s;
        JsonWriter::appendQuoted(line, text);
        QCOMPARE(line, u"{\"v\": "_s + json);
        // What a JSON reader makes of it is the text again.
        const QString wrapped = u"{\"v\": "_s + json + u'}';
        // Zero-initialised so that error.error reads NoError even before fromJson fills it.
        QJsonParseError error{};
        const QJsonDocument doc = QJsonDocument::fromJson(wrapped.toUtf8(), &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
        QCOMPARE(doc.object().value(u"v").toString(), text);
    }

    // The writer places ", " before each member or item after the first, and nothing inside an
    // empty [] or {}. The nested array and object show that each level keeps its own count of
    // items.
    void orderAndSeparators() {
        JsonWriter json;
        json.beginObject();
        json.key(u"z").value(1);
        json.key(u"a").beginArray().value(u"x").beginArray().endArray().beginObject().endObject();
        json.endArray();
        json.key(u"n").null();
        json.key(u"big").value(std::numeric_limits<qint64>::min());
        json.endObject();
        QCOMPARE(
            json.text(),
            u"{\"z\": 1, \"a\": [\"x\", [], {}], \"n\": null, \"big\": -9223372036854775808}"_s);
    }

    void booleans() {
        JsonWriter json;
        json.beginArray().boolean(true).boolean(false).endArray();
        QCOMPARE(json.text(), u"[true, false]"_s);
    }

    // Ten checks a carry into a second digit. The extremes check the full width of qint64, and the
    // negative extreme cannot be negated within qint64.
    void integers_data() {
        QTest::addColumn<qint64>("number");
        QTest::addColumn<QString>("json");
        QTest::newRow("zero") << qint64(0) << u"0"_s;
        QTest::newRow("one digit") << qint64(7) << u"7"_s;
        QTest::newRow("ten") << qint64(10) << u"10"_s;
        QTest::newRow("negative") << qint64(-305) << u"-305"_s;
        QTest::newRow("largest") << std::numeric_limits<qint64>::max() << u"9223372036854775807"_s;
        QTest::newRow("smallest") << std::numeric_limits<qint64>::min()
                                  << u"-9223372036854775808"_s;
    }

    // The int 3 after the row's number shows that an int goes through the writer and takes the
    // same separator as a qint64.
    void integers() {
        QFETCH(qint64, number);
        QFETCH(QString, json);
        JsonWriter writer;
        writer.beginArray().value(number).value(int(3)).endArray();
        QCOMPARE(writer.text(), u'[' + json + u", 3]"_s);
        QString line = u"x"_s;
        JsonWriter::appendNumber(line, number);
        QCOMPARE(line, u'x' + json);
    }

    // A whole double loses its ".0". 0.1 comes out in its shortest form and not with all the
    // digits a double holds. Infinity becomes null, since JSON has no number for it.
    void numbers_data() {
        QTest::addColumn<double>("number");
        QTest::addColumn<QString>("json");
        QTest::newRow("whole") << 12.0 << u"12"_s;
        QTest::newRow("fraction") << 12.5 << u"12.5"_s;
        QTest::newRow("zero") << 0.0 << u"0"_s;
        QTest::newRow("shortest") << 0.1 << u"0.1"_s;
        QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << u"null"_s;
    }

    void numbers() {
        QFETCH(double, number);
        QFETCH(QString, json);
        JsonWriter writer;
        writer.value(number);
        QCOMPARE(writer.text(), json);
    }
};

QTEST_GUILESS_MAIN(JsonWriterTest)
#include "tst_jsonwriter.moc"

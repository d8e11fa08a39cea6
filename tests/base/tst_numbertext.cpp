// Reading and writing number texts: every number typed by the user or found
// in a data file goes through these.

#include "base/NumberText.h"

#include <QTest>
#include <limits>

using namespace corvane;

class TestNumberText : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // ReadNumber skips leading spaces, takes an optional sign and the digits after it, and stops
    // at the first other character; text with no digits there reads as 0.
    void readNumber_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("expected");
        QTest::newRow("plain") << QStringLiteral("12") << qint64(12);
        QTest::newRow("trailing letters") << QStringLiteral("12abc") << qint64(12);
        QTest::newRow("fraction cut") << QStringLiteral("12.9") << qint64(12);
        QTest::newRow("negative") << QStringLiteral("-3") << qint64(-3);
        // The fraction is cut off rather than rounded, so -3.7 reads as -3, toward zero.
        QTest::newRow("negative fraction toward zero") << QStringLiteral("-3.7") << qint64(-3);
        QTest::newRow("leading spaces") << QStringLiteral("   45") << qint64(45);
        QTest::newRow("leading zeros") << QStringLiteral("007") << qint64(7);
        QTest::newRow("letters") << QStringLiteral("abc") << qint64(0);
        QTest::newRow("empty") << QString() << qint64(0);
        QTest::newRow("dash alone") << QStringLiteral("-") << qint64(0);
        // Only the space character is skipped before the number; a tab ends the read at once and
        // gives 0.
        QTest::newRow("leading tab is not a space") << QStringLiteral("\t5") << qint64(0);
        QTest::newRow("fraction only") << QStringLiteral(".5") << qint64(0);
        QTest::newRow("plus sign") << QStringLiteral("+8") << qint64(8);
        QTest::newRow("largest") << QStringLiteral("9223372036854775807")
                                 << std::numeric_limits<qint64>::max();
        // A value past the qint64 range is held at the largest or smallest value instead of
        // wrapping.
        QTest::newRow("saturates high")
            << QStringLiteral("99999999999999999999") << std::numeric_limits<qint64>::max();
        QTest::newRow("smallest") << QStringLiteral("-9223372036854775808")
                                  << std::numeric_limits<qint64>::min();
        QTest::newRow("saturates low")
            << QStringLiteral("-99999999999999999999") << std::numeric_limits<qint64>::min();
    }

    void readNumber() {
        QFETCH(QString, text);
        QFETCH(qint64, expected);
        QCOMPARE(ReadNumber(text), expected);
    }

    // Format000 pads the digits with zeros to at least three and never cuts a longer number; the
    // sign stays in front of the padding, so -3 gives "-003".
    void format000_data() {
        QTest::addColumn<qint64>("number");
        QTest::addColumn<QString>("expected");
        QTest::newRow("one digit") << qint64(7) << QStringLiteral("007");
        QTest::newRow("two digits") << qint64(45) << QStringLiteral("045");
        QTest::newRow("three digits") << qint64(123) << QStringLiteral("123");
        QTest::newRow("four digits") << qint64(1204) << QStringLiteral("1204");
        QTest::newRow("zero") << qint64(0) << QStringLiteral("000");
        QTest::newRow("negative") << qint64(-3) << QStringLiteral("-003");
    }

    void format000() {
        QFETCH(qint64, number);
        QFETCH(QString, expected);
        QCOMPARE(Format000(number), expected);
    }

    // ReadDecimal keeps the fraction, stops at trailing text such as "pt" and gives 0.0 when no
    // number starts the text.
    void readDecimal_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("expected");
        QTest::newRow("integer") << QStringLiteral("16") << 16.0;
        QTest::newRow("fraction kept") << QStringLiteral("12.5") << 12.5;
        QTest::newRow("not a number") << QStringLiteral("abc") << 0.0;
        QTest::newRow("empty") << QString() << 0.0;
        QTest::newRow("negative") << QStringLiteral("-4") << -4.0;
        QTest::newRow("trailing text") << QStringLiteral("14pt") << 14.0;
        QTest::newRow("point alone") << QStringLiteral(".") << 0.0;
        // Unlike ReadNumber, a leading point starts a number here: ".5" reads as 0.5, while "."
        // alone is still 0.
        QTest::newRow("leading point") << QStringLiteral(".5") << 0.5;
    }

    void readDecimal() {
        QFETCH(QString, text);
        QFETCH(double, expected);
        QCOMPARE(ReadDecimal(text), expected);
    }
};

QTEST_GUILESS_MAIN(TestNumberText)
#include "tst_numbertext.moc"

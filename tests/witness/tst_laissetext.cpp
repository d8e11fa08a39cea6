/*
 * Checks how WantedLines turns a comma-separated position list into a set of line numbers, and how
 * ReadLaisseLines picks those lines out of a text file, split on tabs and returned in file order.
 * The data-driven cases write sixLines into a fresh temporary folder each time, so every case
 * reads the same six rows. unreadableText covers the failing paths: a missing file or a folder
 * yields nullopt and, when asked, a non-empty reason, while an empty file yields an empty list.
 */
#include "support/DataFixture.h"
#include "witness/LaisseText.h"

#include <QTemporaryDir>
#include <QTest>

using namespace corvane;
using namespace Qt::Literals::StringLiterals;

using Wanted = QSet<qint64>;
using Rows = QList<QStringList>;

namespace {

// Six lines with every kind of line end, a byte-order mark and no line end
// after the last line.
const QByteArray sixLines = "\xEF\xBB\xBF"
                            "1r\t1\t1\tPremier vers\n"
                            "1r\t1\t2\tSecond vers\r\n"
                            "1v\t2\t3\tTroisi\xC3\xA8me vers\r"
                            "1v\t2\t4\t\n"
                            "2r\t2\t5\tCinqui\xC3\xA8me  vers =12=\n"
                            "2r\t3\t6\tDernier vers";

QStringList row(int n) {
    static const QList<QStringList> rows{
        {u"1r"_s, u"1"_s, u"1"_s, u"Premier vers"_s},
        {u"1r"_s, u"1"_s, u"2"_s, u"Second vers"_s},
        {u"1v"_s, u"2"_s, u"3"_s, u"Troisième vers"_s},
        {u"1v"_s, u"2"_s, u"4"_s, u""_s},
        {u"2r"_s, u"2"_s, u"5"_s, u"Cinquième  vers =12="_s},
        {u"2r"_s, u"3"_s, u"6"_s, u"Dernier vers"_s},
    };
    return rows[n - 1];
}

} // namespace

class TestLaisseText : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void wantedLines_data();
    void wantedLines();
    void readLaisseLines_data();
    void readLaisseLines();
    void unreadableText();
};

void TestLaisseText::wantedLines_data() {
    QTest::addColumn<QString>("positions");
    QTest::addColumn<Wanted>("expected");
    QTest::newRow("one") << u"7"_s << Wanted{7};
    QTest::newRow("order and repetition do not matter") << u"5,3,3"_s << Wanted{3, 5};
    // Each position reads as its leading number: " 4" gives 4, "7.9" gives 7 and "12abc" gives 12.
    QTest::newRow("read as numbers") << u" 4,7.9,12abc"_s << Wanted{4, 7, 12};
    QTest::newRow("text that is no number is 0") << u"2,x"_s << Wanted{0, 2};
    // An empty list still yields one position, 0, just as an empty field between commas does.
    QTest::newRow("empty list") << u""_s << Wanted{0};
    QTest::newRow("empty position") << u"1,,2"_s << Wanted{0, 1, 2};
    QTest::newRow("negative") << u"-3"_s << Wanted{-3};
}

void TestLaisseText::wantedLines() {
    QFETCH(QString, positions);
    QFETCH(Wanted, expected);
    QCOMPARE(WantedLines(positions), expected);
}

void TestLaisseText::readLaisseLines_data() {
    QTest::addColumn<QString>("positions");
    QTest::addColumn<Rows>("expected");
    // Rows come back in file order whatever the order of the positions, and a repeated position
    // gives its row only once.
    QTest::newRow("file order, each line once") << u"5,3,3"_s << Rows{row(3), row(5)};
    QTest::newRow("first line after the byte-order mark") << u"1,2"_s << Rows{row(1), row(2)};
    QTest::newRow("CR and LF ends, empty text field") << u"3,4"_s << Rows{row(3), row(4)};
    QTest::newRow("last line without line end") << u"6"_s << Rows{row(6)};
    QTest::newRow("every line") << u"6,5,4,3,2,1"_s
                                << Rows{row(1), row(2), row(3), row(4), row(5), row(6)};
    // Positions past the last line give no row and no failure: the result is an empty list, not
    // nullopt.
    QTest::newRow("beyond the end only") << u"7,100"_s << Rows{};
    QTest::newRow("beyond the end and in range") << u"100,2"_s << Rows{row(2)};
    // 0, negatives and text that reads as 0 never match a line, so they drop out without failing
    // the read.
    QTest::newRow("0 and negatives name no line") << u"0,-1,x"_s << Rows{};
}

void TestLaisseText::readLaisseLines() {
    QFETCH(QString, positions);
    QFETCH(Rows, expected);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString text = test::writeFile(dir.path(), u"P/Texte.txt"_s, sixLines);
    const auto lines = ReadLaisseLines(text, WantedLines(positions));
    QVERIFY(lines.has_value());
    QCOMPARE(*lines, expected);
}

void TestLaisseText::unreadableText() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A path that does not exist and a path that is a folder both fail, even without an error
    // argument.
    QCOMPARE(ReadLaisseLines(dir.filePath(u"Texte.txt"_s), {1}), std::nullopt);
    QCOMPARE(ReadLaisseLines(dir.path(), {1}), std::nullopt);
    // The reason comes with the failure: the file missing, a folder read as a file.
    for (const QString& path : {dir.filePath(u"Texte.txt"_s), dir.path()}) {
        QString error;
        QCOMPARE(ReadLaisseLines(path, {1}, &error), std::nullopt);
        QVERIFY2(!error.isEmpty(), qPrintable(path));
    }
    // An empty file is a text with no lines, not a missing one.
    const QString empty = test::writeFile(dir.path(), u"Empty.txt"_s, {});
    QCOMPARE(ReadLaisseLines(empty, {1}), std::optional<Rows>(Rows{}));
}

QTEST_GUILESS_MAIN(TestLaisseText)
#include "tst_laissetext.moc"

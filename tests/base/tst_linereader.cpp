#include "base/LineReader.h"
#include "support/DataFixture.h"

#include <QTemporaryDir>
#include <QTest>

using namespace corvane;
using namespace Qt::Literals::StringLiterals;

using Lines = QList<QByteArray>;

class TestLineReader : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void lines_data();
    void lines();
    void positions_data() { lines_data(); }
    void positions();
    void largeFile();
    void unopenable();
    void takePiece_data();
    void takePiece();
};

// Every case runs with chunks small enough to put line ends, a CR LF pair and
// the byte-order mark across chunk boundaries, and with the default chunk.
void TestLineReader::lines_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<Lines>("expected");
    QTest::addColumn<qsizetype>("chunk");

    const QList<std::tuple<const char*, QByteArray, Lines>> cases{
        {"empty file", "", {}},
        {"one line, no line end", "a", {"a"}},
        {"LF after last line", "a\n", {"a"}},
        {"CR LF after last line", "a\r\n", {"a"}},
        {"CR after last line", "a\r", {"a"}},
        {"LF", "ab\ncd\nef", {"ab", "cd", "ef"}},
        {"CR LF", "ab\r\ncd\r\nef\r\n", {"ab", "cd", "ef"}},
        {"CR", "ab\rcd\ref\r", {"ab", "cd", "ef"}},
        {"mixed line ends", "a\r\nb\rc\nd", {"a", "b", "c", "d"}},
        {"one empty line", "\n", {""}},
        {"empty lines LF", "\n\n", {"", ""}},
        {"empty lines CR LF", "\r\n\r\n", {"", ""}},
        {"empty lines CR", "\r\r", {"", ""}},
        {"LF then CR is two line ends", "\n\r", {"", ""}},
        {"tabs stay", "1\t2\t\n\t", {"1\t2\t", "\t"}},
        {"byte-order mark skipped",
         "\xEF\xBB\xBF"
         "a\tb\nc",
         {"a\tb", "c"}},
        {"byte-order mark alone", "\xEF\xBB\xBF", {}},
        {"byte-order mark then line end", "\xEF\xBB\xBF\r\n", {""}},
        {"byte-order mark later is text",
         "a\n\xEF\xBB\xBF"
         "b",
         {"a", "\xEF\xBB\xBF"
               "b"}},
        {"UTF-8 bytes untouched", "\xC3\xA9t\xC3\xA9\r\n", {"\xC3\xA9t\xC3\xA9"}},
        {"line longer than a chunk", "abcdefghijklmnop\r\nq", {"abcdefghijklmnop", "q"}},
        {"CR LF at every offset", "abc\r\nde\r\nf\r\nghij\r\n", {"abc", "de", "f", "ghij"}},
    };
    for (const auto& [name, content, expected] : cases)
        for (const qsizetype chunk :
             {qsizetype(4), qsizetype(5), qsizetype(7), LineReader::DefaultChunk})
            QTest::addRow("%s, chunk %lld", name, static_cast<long long>(chunk))
                << content << expected << chunk;
}

void TestLineReader::lines() {
    QFETCH(QByteArray, content);
    QFETCH(Lines, expected);
    QFETCH(qsizetype, chunk);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    LineReader reader(test::writeFile(dir.path(), u"f.txt"_s, content), chunk);
    QVERIFY(reader.isOpen());
    Lines got;
    QByteArrayView line;
    while (reader.readLine(line)) {
        got.append(line.toByteArray());
        QCOMPARE(reader.lineNumber(), got.size());
    }
    QCOMPARE(got, expected);
    QVERIFY(!reader.failed());
    QVERIFY(!reader.readLine(line)); // stays at the end
}

// position() before each line is where the line stands in the file, and the
// bytes up to the next position are the line and its whole line end: what a
// line index keeps to find the line again without reading those before it.
void TestLineReader::positions() {
    QFETCH(QByteArray, content);
    QFETCH(qsizetype, chunk);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    LineReader reader(test::writeFile(dir.path(), u"f.txt"_s, content), chunk);
    QVERIFY(reader.isOpen());
    QByteArrayView line;
    qint64 start = reader.position();
    while (reader.readLine(line)) {
        const qint64 next = reader.position();
        QCOMPARE(content.mid(start, line.size()), line.toByteArray());
        const QByteArray end = content.mid(start + line.size(), next - start - line.size());
        QVERIFY2(end == "\n" || end == "\r" || end == "\r\n" ||
                     (end.isEmpty() && next == content.size()),
                 end.toHex().constData());
        start = next;
    }
    QCOMPARE(reader.position(), qint64(content.size()));
}

// Beyond the first read the buffer grows and lines straddle many reads.
void TestLineReader::largeFile() {
    QByteArray content;
    Lines expected;
    for (int n = 0; n < 40000; ++n) {
        expected.append(QByteArray::number(n) + '\t' + QByteArray(n % 97, 'x'));
        content += expected.last() + (n % 3 == 0 ? "\r\n" : n % 3 == 1 ? "\n" : "\r");
    }
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    LineReader reader(test::writeFile(dir.path(), u"f.txt"_s, content));
    QVERIFY(reader.isOpen());
    const qsizetype expectedLines = reader.expectedLines();
    QVERIFY2(expectedLines > 20000 && expectedLines < 80000,
             qPrintable(QString::number(expectedLines)));
    Lines got;
    QByteArrayView line;
    while (reader.readLine(line))
        got.append(line.toByteArray());
    QCOMPARE(got, expected);
}

void TestLineReader::unopenable() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    for (const QString& path : {dir.filePath(u"missing.txt"_s), dir.path()}) {
        LineReader reader(path);
        QVERIFY2(!reader.isOpen(), qPrintable(path));
        QVERIFY(!reader.errorString().isEmpty());
        QByteArrayView line;
        QVERIFY(!reader.readLine(line));
        QCOMPARE(reader.lineNumber(), 0);
    }
}

// Cutting at a separator gives the pieces QByteArray::split gives.
void TestLineReader::takePiece_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<char>("sep");
    QTest::newRow("empty") << QByteArray() << '\t';
    QTest::newRow("no separator") << QByteArray("P003") << '=';
    QTest::newRow("one") << QByteArray("P=003") << '=';
    QTest::newRow("two") << QByteArray("P=003=x") << '=';
    QTest::newRow("leading and trailing") << QByteArray("\ta\t\tb\t") << '\t';
    QTest::newRow("only separators") << QByteArray("==") << '=';
}

void TestLineReader::takePiece() {
    QFETCH(QByteArray, text);
    QFETCH(char, sep);
    Lines pieces;
    QByteArrayView rest(text);
    QByteArrayView piece;
    bool more = true;
    while (more) {
        more = TakePiece(rest, sep, piece);
        pieces.append(piece.toByteArray());
    }
    QCOMPARE(pieces, text.split(sep));
}

QTEST_GUILESS_MAIN(TestLineReader)
#include "tst_linereader.moc"

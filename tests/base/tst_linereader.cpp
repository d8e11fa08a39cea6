/*
 * Tests LineReader, which reads a file in chunks and hands back each line without its line end,
 * together with the TakePiece splitter. lines_data builds one table that both lines() and
 * positions() use. It crosses line-end styles and byte-order-mark cases with chunk sizes small
 * enough to split a CR LF pair or the mark. Each test writes its content into a QTemporaryDir
 * through test::writeFile, opens a reader on the returned path and calls readLine until it returns
 * false. The other tests cover a large file, the line-length bound and files that cannot be
 * opened.
 */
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
    // positions() runs on exactly the rows of lines(), so every chunk-boundary case is checked for
    // offsets too; the expected column is simply not fetched there.
    void positions_data() { lines_data(); }
    void positions();
    void largeFile();
    void overlongLineStopsReading_data();
    void overlongLineStopsReading();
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

    // Each tuple is a row name, the file bytes and the lines readLine must return, with no
    // line-end bytes.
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
    // Every case is added once per chunk size, so the 22 cases make 88 rows, named for example "CR
    // LF, chunk 5".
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
    // writeFile returns the path of the file it wrote, and the second argument sets the reader's
    // chunk size.
    LineReader reader(test::writeFile(dir.path(), u"f.txt"_s, content), chunk);
    QVERIFY(reader.isOpen());
    Lines got;
    // The view is turned into an owned QByteArray before the next readLine, so the collected lines
    // never depend on the reader's buffer.
    QByteArrayView line;
    while (reader.readLine(line)) {
        got.append(line.toByteArray());
        // lineNumber counts the lines returned so far, so it equals 1 after the first line.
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
    // For the byte-order-mark rows the check below holds only if position() already stands past
    // the mark before the first read: 3 for "byte-order mark skipped", where the first line "a\tb"
    // starts at offset 3.
    qint64 start = reader.position();
    while (reader.readLine(line)) {
        const qint64 next = reader.position();
        QCOMPARE(content.mid(start, line.size()), line.toByteArray());
        // The line end is whatever lies between the end of the line and the next position; for
        // "ab\r\ncd" the first line gives start 0, a size of 2 and next 4, so end is mid(2, 2),
        // which is "\r\n".
        const QByteArray end = content.mid(start + line.size(), next - start - line.size());
        // An empty line end is allowed only for a last line without a terminator, where next has
        // reached the file size.
        QVERIFY2(end == "\n" || end == "\r" || end == "\r\n" ||
                     (end.isEmpty() && next == content.size()),
                 end.toHex().constData());
        start = next;
    }
    // After the last line the position is the file size, which is 3 for "byte-order mark alone"
    // even though no line came back.
    QCOMPARE(reader.position(), qint64(content.size()));
}

// Beyond the first read the buffer grows and lines straddle many reads.
void TestLineReader::largeFile() {
    QByteArray content;
    Lines expected;
    // Line n is its number, a tab and n % 97 letters x, and the line ends cycle through CR LF, LF
    // and CR, so a single file mixes all three styles across many default-sized reads.
    for (int n = 0; n < 40000; ++n) {
        expected.append(QByteArray::number(n) + '\t' + QByteArray(n % 97, 'x'));
        content += expected.last() + (n % 3 == 0 ? "\r\n" : n % 3 == 1 ? "\n" : "\r");
    }
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    LineReader reader(test::writeFile(dir.path(), u"f.txt"_s, content));
    QVERIFY(reader.isOpen());
    // expectedLines is only checked to fall in a wide band around the true count of 40000, so any
    // estimate within a factor of two passes.
    const qsizetype expectedLines = reader.expectedLines();
    QVERIFY2(expectedLines > 20000 && expectedLines < 80000,
             qPrintable(QString::number(expectedLines)));
    Lines got;
    QByteArrayView line;
    while (reader.readLine(line))
        got.append(line.toByteArray());
    QCOMPARE(got, expected);
}

// A line far longer than any data line (one line of 50 MB, a 64 MB line
// after good ones) ends reading there with the line named, having cost no
// more than the bound; a line just under the bound is read whole.
void TestLineReader::overlongLineStopsReading_data() {
    QTest::addColumn<qsizetype>("goodLines");
    QTest::addColumn<qsizetype>("longLine");
    QTest::addColumn<bool>("refused");
    QTest::newRow("one line of 50 MB") << qsizetype(0) << qsizetype(50 << 20) << true;
    QTest::newRow("a line of 64 MB after three")
        << qsizetype(3) << qsizetype(64 << 20) << true;
    QTest::newRow("a line just under the bound")
        << qsizetype(2) << LineReader::MaxLineBytes - 16 << false;
}
void TestLineReader::overlongLineStopsReading() {
    QFETCH(qsizetype, goodLines);
    QFETCH(qsizetype, longLine);
    QFETCH(bool, refused);
    QByteArray content;
    for (qsizetype i = 0; i < goodLines; ++i)
        content += "1r\t1\t" + QByteArray::number(i + 1) + "\tverse\n";
    content += QByteArray(longLine, 'x') + "\nafter\n";
    QTemporaryDir dir;
    LineReader reader(test::writeFile(dir.path(), u"f.txt"_s, content));
    // The test's copy of the content is dropped once it is written, so that up to 64 MB is not
    // held twice while reading.
    content.clear();
    QByteArrayView line;
    qsizetype read = 0;
    while (reader.readLine(line))
        ++read;
    QCOMPARE(reader.failed(), refused);
    // A refused line stops reading before it is returned, so only the good lines count; otherwise
    // the long line and "after" add two more.
    QCOMPARE(read, refused ? goodLines : goodLines + 2);
    if (refused)
        QVERIFY2(reader.errorString().startsWith(u"line %1 is longer than"_s.arg(goodLines + 1)),
                 qPrintable(reader.errorString()));
}

void TestLineReader::unopenable() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A missing file and a folder must both fail to open, each with an error text and no lines.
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
    // rest shrinks as TakePiece cuts pieces off its front, and piece receives the text before the
    // separator.
    QByteArrayView rest(text);
    QByteArrayView piece;
    bool more = true;
    // The piece is kept even on the call that returns false, so the loop yields one piece more
    // than there are separators, as split does: "P=003=x" gives P, 003 and x, "==" gives three
    // empty pieces, and empty text gives one empty piece.
    while (more) {
        more = TakePiece(rest, sep, piece);
        pieces.append(piece.toByteArray());
    }
    QCOMPARE(pieces, text.split(sep));
}

QTEST_GUILESS_MAIN(TestLineReader)
#include "tst_linereader.moc"

// A laisse found through the line index of its witness's text must be exactly
// the laisse that reading the text from its first line gives: for every line
// end the reader accepts, across its buffer boundaries, and for every laisse
// of every witness of the demo data.
#include "base/LineReader.h"
#include "demodata/DemoData.h"
#include "support/DataFixture.h"
#include "witness/LaisseText.h"
#include "witness/LineIndex.h"
#include "witness/ManuscriptObj.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <latch>
#include <thread>

using namespace corvane;
using namespace Qt::Literals::StringLiterals;

using Rows = QList<QStringList>;

namespace {

// A text file written line by line with the line end given for each, and
// the rows its lines must give.
struct Text {
    QByteArray bytes;
    Rows rows;

    Text& line(const QByteArray& content, const char* end = "\n") {
        bytes += content + end;
        rows.append(QString::fromUtf8(content).split(u'\t'));
        return *this;
    }
};

QSet<qint64> numbers(qint64 from, qint64 to, qint64 step = 1) {
    QSet<qint64> set;
    for (qint64 n = from; n <= to; n += step)
        set.insert(n);
    return set;
}

} // namespace

class TestLineIndex : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void sameLinesAsReadingFromTheTop_data();
    void sameLinesAsReadingFromTheTop();
    void everyLaisseOfTheDemoData_data();
    void everyLaisseOfTheDemoData();
    void textChangedSinceIndexed();
    void textGoneSinceIndexed();
    void witnessWithoutText();
    void firstUseFromSeveralThreads();

private:
    QTemporaryDir demo_;
};

void TestLineIndex::initTestCase() {
    QVERIFY(demo_.isValid());
    QString error;
    demodata::DataSetSummary summary;
    QVERIFY2(demodata::writeDataSet(demo_.path(), 1, &summary, &error), qPrintable(error));
}

void TestLineIndex::sameLinesAsReadingFromTheTop_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Rows>("rows");
    auto add = [](const char* name, const Text& text) {
        QTest::newRow(name) << text.bytes << text.rows;
    };
    add("LF", Text().line("1r\t1\t1\tPremier").line("1r\t1\t2\tSecond"));
    add("CR LF", Text().line("1r\t1\t1\tPremier", "\r\n").line("1r\t1\t2\tSecond", "\r\n"));
    add("CR", Text().line("1r\t1\t1\tPremier", "\r").line("1r\t1\t2\tSecond", "\r"));
    add("no line end after the last line", Text().line("a\t1", "\r\n").line("b\t2", ""));
    add("mixed, byte-order mark, UTF-8", Text{"\xEF\xBB\xBF", {}}
                                             .line("1r\t1\t1\tPremier vers")
                                             .line("1r\t1\t2\tSecond vers", "\r\n")
                                             .line("1v\t2\t3\tTroisi\xC3\xA8me vers", "\r")
                                             .line("1v\t2\t4\t")
                                             .line("2r\t3\t6\tDernier vers", ""));
    add("blank lines", Text().line("").line("", "\r\n").line("", "\r").line("x"));
    add("empty file", Text());
    add("byte-order mark only", Text{"\xEF\xBB\xBF", {}});
    // The reader first reads 8 KiB: its CR is the last byte read, its LF the
    // first byte of the next read.
    add("CR LF split between two reads",
        Text().line(QByteArray(LineReader::FirstRead - 1, 'a'), "\r\n").line("b", "\r\n"));
    add("CR at the end of a read, LF-less",
        Text().line(QByteArray(LineReader::FirstRead - 1, 'a'), "\r").line("b", "\r"));
    // Consecutive lines are read together up to 1 MiB at a time.
    add("lines longer than one read", Text()
                                          .line(QByteArray(600'000, 'x'))
                                          .line(QByteArray(700'000, 'y'), "\r\n")
                                          .line(QByteArray(1'200'000, 'z'), "\r")
                                          .line("end", ""));
    Text many;
    static const char* const ends[] = {"\n", "\r\n", "\r"};
    for (int n = 1; n <= 20'000; ++n)
        many.line("f" + QByteArray::number(n % 7) + "\t" + QByteArray::number(n) + "\tvers",
                  ends[(n / 3 + n) % 3]);
    add("many lines, line ends across every buffer size", many);
}

void TestLineIndex::sameLinesAsReadingFromTheTop() {
    QFETCH(QByteArray, bytes);
    QFETCH(Rows, rows);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = test::writeFile(dir.path(), u"Texte.txt"_s, bytes);
    const qint64 count = rows.size();
    const QSet<qint64> every = numbers(-1, count + 2);
    // The expected rows are those of the plain reader, the reference.
    QCOMPARE(ReadLaisseLines(path, every), std::optional<Rows>(rows));

    const std::optional<LineIndex> index = LineIndex::build(path);
    QVERIFY(index.has_value());
    QCOMPARE(index->lineCount(), count);
    QCOMPARE(index->read(path, every), std::optional<Rows>(rows));
    for (qint64 n = 1; n <= count; ++n)
        QCOMPARE(index->read(path, {n}), std::optional<Rows>(Rows{rows.at(n - 1)}));
    Rows odd;
    for (qint64 n = 1; n <= count; n += 2)
        odd.append(rows.at(n - 1));
    QCOMPARE(index->read(path, numbers(1, count, 2)), std::optional<Rows>(odd));
    // Lines a few apart are read with those between them, lines far apart
    // alone: each wanted line, and only those, whatever the gaps.
    for (const qint64 step : {3, 7, 250}) {
        Rows spaced;
        QSet<qint64> wanted = numbers(2, count, step);
        if (count > 0)
            wanted.insert(count);
        for (qint64 n = 1; n <= count; ++n)
            if (wanted.contains(n))
                spaced.append(rows.at(n - 1));
        QCOMPARE(index->read(path, wanted), std::optional<Rows>(spaced));
    }
    QCOMPARE(index->read(path, {-1, 0, count + 1}), std::optional<Rows>(Rows{}));
}

void TestLineIndex::everyLaisseOfTheDemoData_data() {
    QTest::addColumn<QString>("siglum");
    QTest::addColumn<QByteArray>("lineEnd");
    for (const char* siglum : {"P", "T", "L", "C", "V4", "O"})
        for (const auto& [name, end] :
             {std::pair{"LF", "\n"}, std::pair{"CR LF", "\r\n"}, std::pair{"CR", "\r"}})
            QTest::addRow("%s %s", siglum, name) << QString::fromLatin1(siglum) << QByteArray(end);
}

void TestLineIndex::everyLaisseOfTheDemoData() {
    QFETCH(QString, siglum);
    QFETCH(QByteArray, lineEnd);
    const QString manuscripts = demo_.filePath(u"Data/Manuscripts"_s);
    QTemporaryDir copy;
    QVERIFY(copy.isValid());
    ManuscriptObj witness(siglum, manuscripts);
    if (lineEnd != "\n") {
        QFile text(witness.TextFi);
        QVERIFY(text.open(QIODevice::ReadOnly));
        witness.TextFi =
            test::writeFile(copy.path(), u"Texte.txt"_s, text.readAll().replace("\n", lineEnd));
    }
    QVERIFY(!witness.LVdic.isEmpty());
    for (auto laisse = witness.LVdic.cbegin(); laisse != witness.LVdic.cend(); ++laisse) {
        const QSet<qint64> wanted = WantedLines(laisse.value());
        const std::optional<Rows> plain = ReadLaisseLines(witness.TextFi, wanted);
        QVERIFY(plain.has_value() && !plain->isEmpty());
        QCOMPARE(ReadLaisseLines(witness, wanted), plain);
    }
    QVERIFY(witness.textIndex() != nullptr);
}

// The data set is read-only once loaded, but a text changed under the running
// program must not give another line's content.
void TestLineIndex::textChangedSinceIndexed() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    ManuscriptObj witness;
    witness.TextFi = test::writeFile(dir.path(), u"Texte.txt"_s, "a\t1\nb\t2\nc\t3\n");
    QCOMPARE(ReadLaisseLines(witness, {2}), std::optional<Rows>(Rows{{u"b"_s, u"2"_s}}));
    test::writeFile(dir.path(), u"Texte.txt"_s, "new\t0\na\t1\nb\t2\nc\t3\n");
    QCOMPARE(ReadLaisseLines(witness, {2}), std::optional<Rows>(Rows{{u"a"_s, u"1"_s}}));
}

void TestLineIndex::textGoneSinceIndexed() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    ManuscriptObj witness;
    witness.TextFi = test::writeFile(dir.path(), u"Texte.txt"_s, "a\t1\nb\t2\n");
    QVERIFY(ReadLaisseLines(witness, {1}).has_value());
    QVERIFY(QFile::remove(witness.TextFi));
    QCOMPARE(ReadLaisseLines(witness, {1}), std::nullopt);
}

void TestLineIndex::witnessWithoutText() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    ManuscriptObj witness;
    witness.TextFi = dir.filePath(u"Texte.txt"_s);
    QCOMPARE(ReadLaisseLines(witness, {1}), std::nullopt);
    QCOMPARE(witness.textIndex(), nullptr);
    // A folder in its place cannot be read either.
    witness.TextFi = dir.path();
    QCOMPARE(ReadLaisseLines(witness, {1}), std::nullopt);
}

// Loaded witnesses are shared between threads; the first lookups may come
// from several at once, and each must see the whole index.
void TestLineIndex::firstUseFromSeveralThreads() {
    const ManuscriptObj witness(u"P"_s, demo_.filePath(u"Data/Manuscripts"_s));
    const QStringList laisses = witness.LVdic.keys();
    constexpr int Threads = 4;
    std::vector<std::optional<Rows>> found(Threads);
    std::latch start(Threads);
    std::vector<std::thread> threads;
    for (int t = 0; t < Threads; ++t)
        threads.emplace_back([&, t] {
            start.arrive_and_wait();
            found[t] = ReadLaisseLines(witness, WantedLines(witness.LVdic.value(laisses.at(t))));
        });
    for (std::thread& thread : threads)
        thread.join();
    for (int t = 0; t < Threads; ++t) {
        const QSet<qint64> wanted = WantedLines(witness.LVdic.value(laisses.at(t)));
        QCOMPARE(found[t], ReadLaisseLines(witness.TextFi, wanted));
    }
}

QTEST_GUILESS_MAIN(TestLineIndex)
#include "tst_lineindex.moc"

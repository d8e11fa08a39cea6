// The compact dictionaries of a witness: loading one index file into one or
// two of them, filling them by hand, and the demo data's witnesses against a
// plain line-by-line reader.
#include "demodata/DemoData.h"
#include "support/DataFixture.h"
#include "witness/IndexDicFiller.h"
#include "witness/ManuscriptObj.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace corvane;
using namespace Qt::Literals::StringLiterals;

using Plain = QHash<QString, QString>;

namespace {

// Everything the dictionary holds, through its iterators.
Plain contents(const IndexDic& dic) {
    Plain all;
    // Gathering into a QHash makes later comparisons independent of the order the iterators give.
    for (auto it = dic.cbegin(); it != dic.cend(); ++it)
        all.insert(it.key(), it.value());
    return all;
}

// The same dictionary, read the straightforward way: whole file, lines cut at
// LF with a CR before it dropped, fields cut at tabs, the later record wins.
Plain readPlain(const QString& path, bool backward) {
    // A file that cannot be opened reads as empty, which the demo test catches with its isEmpty
    // check.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    Plain dic;
    // Lines are split at LF only, so a lone CR stays inside a line. The load rows show that
    // IndexDicFiller also ends a line at a lone CR, which this reader does not.
    for (QByteArray line : file.readAll().split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        const QList<QByteArray> fields = line.split('\t');
        // A line without a tab is skipped, including the empty piece after a final LF, and fields
        // past the second are ignored.
        if (fields.size() < 2)
            continue;
        const QString first = QString::fromUtf8(fields[0]);
        const QString second = QString::fromUtf8(fields[1]);
        // backward swaps the two fields, so the second becomes the key. QHash::insert replaces an
        // existing key, so the later record wins in either direction.
        backward ? dic.insert(second, first) : dic.insert(first, second);
    }
    return dic;
}

} // namespace

// The slots are declared here and defined below. demo_ holds the demo data set that initTestCase
// writes once for demoWitnessesAsReadPlainly.
class TestIndexDic : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void load_data();
    void load();
    void lookups_data();
    void lookups();
    void missingFile();
    void filledByHand();
    void handEditLeavesTheOtherDirection();
    void handEditOfNumbers_data();
    void handEditOfNumbers();
    void demoWitnessesAsReadPlainly_data();
    void demoWitnessesAsReadPlainly();

private:
    QTemporaryDir demo_;
};

void TestIndexDic::initTestCase() {
    QVERIFY(demo_.isValid());
    QString error;
    demodata::DataSetSummary summary;
    // A failure to write is reported through error, which QVERIFY2 prints.
    QVERIFY2(demodata::writeDataSet(demo_.path(), 1, &summary, &error), qPrintable(error));
}

// One file read into both directions; every key must also be found by
// value() and contains(), not only by iterating.
void TestIndexDic::load_data() {
    // skipped is the number of problems the loader reports, which these rows show to be lines
    // without a tab. numeric tells whether each dictionary ends up held as numbers.
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<Plain>("forward");
    QTest::addColumn<Plain>("backward");
    QTest::addColumn<int>("skipped");
    QTest::addColumn<bool>("numeric"); // held as numbers (both directions)

    // The records are 1→a, 2→a, 1→b. Forward keeps 1→b and 2→a; backward sees a→1, then a→2, then
    // b→1, so a ends at 2.
    QTest::newRow("duplicates: the later record wins each way")
        << QByteArray("1\ta\n2\ta\n1\tb\n") << Plain{{u"1"_s, u"b"_s}, {u"2"_s, u"a"_s}}
        << Plain{{u"a"_s, u"2"_s}, {u"b"_s, u"1"_s}} << 0 << false;
    // An empty field is still a field: a tab at the start gives the empty key, and a tab at the
    // end gives the empty value.
    QTest::newRow("empty key and empty value")
        << QByteArray("\tx\ny\t\n") << Plain{{u""_s, u"x"_s}, {u"y"_s, u""_s}}
        << Plain{{u"x"_s, u""_s}, {u""_s, u"y"_s}} << 0 << false;
    // Only the first two fields count, so "5, empty, 6" gives 5 with an empty value and 6 is
    // dropped.
    QTest::newRow("fields past the second ignored, empty ones too")
        << QByteArray("1\t2\t3\t4\n5\t\t6\n") << Plain{{u"1"_s, u"2"_s}, {u"5"_s, u""_s}}
        << Plain{{u"2"_s, u"1"_s}, {u""_s, u"5"_s}} << 0 << false;
    // A lone CR ends a line just as LF and CR LF do, and the last line is read without any line
    // end.
    QTest::newRow("CR, CR LF, LF and no last line end")
        << QByteArray("1\ta\r2\tb\r\n3\tc\n4\td")
        << Plain{{u"1"_s, u"a"_s}, {u"2"_s, u"b"_s}, {u"3"_s, u"c"_s}, {u"4"_s, u"d"_s}}
        << Plain{{u"a"_s, u"1"_s}, {u"b"_s, u"2"_s}, {u"c"_s, u"3"_s}, {u"d"_s, u"4"_s}} << 0
        << false;
    // One LF among many CRs: the table grows while the file loads.
    QByteArray manyCr;
    Plain manyForward, manyBackward;
    // Only record 3 ends in LF; the other 499 end in a lone CR, giving 500 records. Multiplying by
    // 7 keeps the values distinct, so the backward side also has 500 entries.
    for (int i = 0; i < 500; ++i) {
        manyCr += QByteArray::number(i) + '\t' + QByteArray::number(i * 7) + (i == 3 ? "\n" : "\r");
        manyForward.insert(QString::number(i), QString::number(i * 7));
        manyBackward.insert(QString::number(i * 7), QString::number(i));
    }
    QTest::newRow("mostly CR") << manyCr << manyForward << manyBackward << 0 << false;
    // The three leading bytes are the UTF-8 byte-order mark and must not become part of the first
    // key. The closing CR ends the last line, and both sides stay numbers.
    QTest::newRow("byte-order mark, then CR at the very end")
        << QByteArray("\xEF\xBB\xBF"
                      "1\t2\r")
        << Plain{{u"1"_s, u"2"_s}} << Plain{{u"2"_s, u"1"_s}} << 0 << true;
    // Keys and values are decoded as UTF-8, including a four-byte sequence, and both directions
    // must hold the decoded text.
    QTest::newRow("non-ASCII keys and values")
        << QByteArray("\xC3\xA9t\xC3\xA9\t\xE2\x80\x94\n\xF0\x9F\x98\x80\t1\n")
        << Plain{{u"été"_s, u"—"_s}, {u"😀"_s, u"1"_s}}
        << Plain{{u"—"_s, u"été"_s}, {u"1"_s, u"😀"_s}} << 0 << false;
    // Two different faulty byte sequences decode to the same text, so they
    // are one key, as in a QHash filled with the decoded texts.
    QTest::newRow("keys that are not UTF-8")
        << QByteArray("\xFF\tfirst\n\xFE\tsecond\nv\t\xC3\n")
        << Plain{{u"\uFFFD"_s, u"second"_s}, {u"v"_s, u"\uFFFD"_s}}
        << Plain{{u"first"_s, u"\uFFFD"_s}, {u"second"_s, u"\uFFFD"_s}, {u"\uFFFD"_s, u"v"_s}} << 0
        << false;
    // The empty line and the "no tab" line each count as one problem, 2 in all, while the last
    // line is still read without a line end.
    QTest::newRow("lines without a tab skipped")
        << QByteArray("1\t2\n\nno tab\r\n3\t4") << Plain{{u"1"_s, u"2"_s}, {u"3"_s, u"4"_s}}
        << Plain{{u"2"_s, u"1"_s}, {u"4"_s, u"3"_s}} << 2 << true;
    // An empty file gives no lines and no problems. A lone CR LF makes one empty line, which
    // counts as one skipped line.
    QTest::newRow("empty file") << QByteArray() << Plain{} << Plain{} << 0 << false;
    QTest::newRow("only a line end") << QByteArray("\r\n") << Plain{} << Plain{} << 1 << false;

    // Numbers to numbers: the same contents, without the text.
    QTest::newRow("numbers: the later record wins each way")
        << QByteArray("1\t5\n2\t5\n1\t6\n0\t0\n")
        << Plain{{u"0"_s, u"0"_s}, {u"1"_s, u"6"_s}, {u"2"_s, u"5"_s}}
        << Plain{{u"0"_s, u"0"_s}, {u"5"_s, u"2"_s}, {u"6"_s, u"1"_s}} << 0 << true;
    // Numeric dictionaries accept every kind of line end too, and the empty line and "no tab"
    // again give 2 problems.
    QTest::newRow("numbers: every line end, lines skipped")
        << QByteArray("1\t1\r2\t2\r\n\nno tab\n3\t3\n4\t4")
        << Plain{{u"1"_s, u"1"_s}, {u"2"_s, u"2"_s}, {u"3"_s, u"3"_s}, {u"4"_s, u"4"_s}}
        << Plain{{u"1"_s, u"1"_s}, {u"2"_s, u"2"_s}, {u"3"_s, u"3"_s}, {u"4"_s, u"4"_s}} << 2
        << true;
    // 01 is not taken as the number 1, so it stays a key of its own beside 1 and the file is held
    // as text.
    QTest::newRow("a leading zero is text")
        << QByteArray("01\t1\n1\t2\n") << Plain{{u"01"_s, u"1"_s}, {u"1"_s, u"2"_s}}
        << Plain{{u"1"_s, u"01"_s}, {u"2"_s, u"1"_s}} << 0 << false;
    // A plus sign or a space before the digits also keeps a field as text, and the space stays in
    // the value.
    QTest::newRow("a sign or a space is text")
        << QByteArray("+1\t1\n2\t 2\n") << Plain{{u"+1"_s, u"1"_s}, {u"2"_s, u" 2"_s}}
        << Plain{{u"1"_s, u"+1"_s}, {u" 2"_s, u"2"_s}} << 0 << false;
    // Every field is plain digits, yet neither side is numeric; the backward keys jump from 1 to
    // 1000.
    QTest::newRow("sparse keys one way")
        << QByteArray("1\t1\n2\t1000\n") << Plain{{u"1"_s, u"1"_s}, {u"2"_s, u"1000"_s}}
        << Plain{{u"1"_s, u"1"_s}, {u"1000"_s, u"2"_s}} << 0 << false;
    // 4294967295 is 2^32 − 1, the largest unsigned 32-bit value, and 99999999999 lies beyond it.
    // All three values are still read back exactly, as text.
    QTest::newRow("past the largest number")
        << QByteArray("0\t4294967294\n1\t4294967295\n2\t99999999999\n")
        << Plain{{u"0"_s, u"4294967294"_s}, {u"1"_s, u"4294967295"_s}, {u"2"_s, u"99999999999"_s}}
        << Plain{{u"4294967294"_s, u"0"_s}, {u"4294967295"_s, u"1"_s}, {u"99999999999"_s, u"2"_s}}
        << 0 << false;
}

// One file is loaded into both directions. The test then checks the problem count, each side's
// numeric state, the contents by iteration, the sizes, and every key through contains, value with
// a default, and constFind.
void TestIndexDic::load() {
    QFETCH(QByteArray, content);
    QFETCH(Plain, forward);
    QFETCH(Plain, backward);
    QFETCH(int, skipped);
    QFETCH(bool, numeric);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = test::writeFile(dir.path(), u"MV.txt"_s, content);
    LoadProblems problems;
    IndexDic there, back;
    // back is optional and passed by pointer. The call below reads one direction only and passes
    // nullptr for the problems.
    IndexDicFiller::Load(path, &problems, there, &back);
    QCOMPARE(problems.size(), skipped);
    QCOMPARE(there.isNumeric(), numeric);
    QCOMPARE(back.isNumeric(), numeric);
    QCOMPARE(contents(there), forward);
    QCOMPARE(contents(back), backward);
    QCOMPARE(there.size(), forward.size());
    QCOMPARE(back.size(), backward.size());
    // "none" is never a value in these rows, so a key that value() misses shows up as a mismatch.
    for (auto it = forward.cbegin(); it != forward.cend(); ++it) {
        QVERIFY2(there.contains(it.key()), qPrintable(it.key()));
        QCOMPARE(there.value(it.key(), u"none"_s), it.value());
        QCOMPARE(*there.constFind(it.key()), it.value());
    }
    for (auto it = backward.cbegin(); it != backward.cend(); ++it)
        QCOMPARE(back.value(it.key(), u"none"_s), it.value());

    // Read in one direction only, the same file gives the same forward side.
    IndexDic alone;
    IndexDicFiller::Load(path, nullptr, alone);
    QCOMPARE(contents(alone), forward);
}

// Keys that must not be found: a key is its exact text, whether the
// dictionary holds text or numbers.
void TestIndexDic::lookups_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("found");
    // The invalid byte 0xFF decodes to U+FFFD, as in the load rows, so the replacement character
    // is itself a key here.
    const QByteArray text("12\ta\n\xC3\xA9\tb\n\xFF\tc\n");
    QTest::newRow("exact") << text << u"12"_s << true;
    QTest::newRow("leading zero") << text << u"012"_s << false;
    QTest::newRow("trailing space") << text << u"12 "_s << false;
    QTest::newRow("prefix") << text << u"1"_s << false;
    QTest::newRow("longer") << text << u"123"_s << false;
    QTest::newRow("empty") << text << u""_s << false;
    QTest::newRow("non-ASCII") << text << u"é"_s << true;
    QTest::newRow("replacement character") << text << u"\uFFFD"_s << true;
    // A lone surrogate is not the replacement character, and matching is exact, so É does not find
    // é.
    QTest::newRow("lone surrogate") << text << QString(QChar(0xD800)) << false;
    QTest::newRow("other case") << text << u"É"_s << false;

    // In the rows named numbers, the file holds only plain digits. A lookup there must still
    // reject texts such as 012, 00 or +12 whose numeric value is held, and also digits of another
    // script.
    const QByteArray numbers("12\t1\n0\t2\n");
    QTest::newRow("numbers: exact") << numbers << u"12"_s << true;
    QTest::newRow("numbers: zero") << numbers << u"0"_s << true;
    QTest::newRow("numbers: leading zero") << numbers << u"012"_s << false;
    QTest::newRow("numbers: two zeros") << numbers << u"00"_s << false;
    QTest::newRow("numbers: a key not held") << numbers << u"1"_s << false;
    // 13 and 99999999999 both lie above every key held, and both must miss.
    QTest::newRow("numbers: past the last") << numbers << u"13"_s << false;
    QTest::newRow("numbers: too large") << numbers << u"99999999999"_s << false;
    QTest::newRow("numbers: sign") << numbers << u"+12"_s << false;
    QTest::newRow("numbers: empty") << numbers << u""_s << false;
    QTest::newRow("numbers: other digits") << numbers << u"١٢"_s << false;
}

void TestIndexDic::lookups() {
    QFETCH(QByteArray, content);
    QFETCH(QString, key);
    QFETCH(bool, found);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    IndexDic dic;
    IndexDicFiller::Load(test::writeFile(dir.path(), u"VL.txt"_s, content), nullptr, dic);
    // All three ways of looking up must agree. "-" is a value in neither file, so any other result
    // from value() means a hit.
    QCOMPARE(dic.contains(key), found);
    QCOMPARE(dic.constFind(key) != dic.cend(), found);
    QCOMPARE(dic.value(key, u"-"_s) != u"-"_s, found);
}

void TestIndexDic::missingFile() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Both dictionaries start with an entry, so the test shows that a missing file empties them
    // instead of leaving the old contents.
    IndexDic there{{u"old"_s, u"1"_s}}, back{{u"old"_s, u"2"_s}};
    LoadProblems problems;
    IndexDicFiller::Load(dir.filePath(u"ML.txt"_s), &problems, there, &back);
    QCOMPARE(problems, (LoadProblems{{QDir::toNativeSeparators(dir.filePath(u"ML.txt"_s)), 0,
                                      u"missing index file"_s}}));
    QVERIFY(there.isEmpty());
    QVERIFY(back.isEmpty());
    // Empty means begin equals end, and value() on a key that is gone gives an empty string.
    QCOMPARE(there.cbegin(), there.cend());
    QCOMPARE(there.value(u"old"_s), QString());
}

// Many keys by hand (the table grows many times); a later insert replaces;
// texts that cannot be a record are left out.
void TestIndexDic::filledByHand() {
    // The initialiser list repeats the key a, and the later pair wins, as with insert.
    IndexDic dic{{u"a"_s, u"1"_s}, {u"a"_s, u"2"_s}};
    QCOMPARE(contents(dic), (Plain{{u"a"_s, u"2"_s}}));
    Plain plain;
    // 5000 inserts make the table grow many times, and plain mirrors each one. Replacing 7
    // afterwards checks that replacement still works once the table has grown.
    for (int i = 0; i < 5000; ++i) {
        dic.insert(QString::number(i), QString::number(-i));
        plain.insert(QString::number(i), QString::number(-i));
    }
    dic.insert(u"7"_s, u"seven"_s);
    plain.insert(u"7"_s, u"seven"_s);
    // plain never saw the initial a→2, so it is added before the sizes are compared.
    plain.insert(u"a"_s, u"2"_s);
    QCOMPARE(dic.size(), plain.size());
    QCOMPARE(contents(dic), plain);
    QCOMPARE(dic.keys().size(), plain.size());

    // A key with a tab, or a value with a line end, could not be written as a record, so insert
    // warns and drops the pair. ignoreMessage must come before each insert, or the warning would
    // fail the test.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"tab or line end left out: .tab"_s));
    dic.insert(u"tab\there"_s, u"x"_s);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"tab or line end left out: .y"_s));
    dic.insert(u"y"_s, u"line\nend"_s);
    QCOMPARE(dic.size(), plain.size());
    // A refused insert adds nothing: y has no entry, not even one with the value cut.
    QVERIFY(!dic.contains(u"y"_s));
}

// The two directions of MV.txt share one buffer; changing one by hand must
// not change the other.
void TestIndexDic::handEditLeavesTheOtherDirection() {
    // there and back come from one file, and copy is taken before either side is edited.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    IndexDic there, back;
    IndexDicFiller::Load(test::writeFile(dir.path(), u"MV.txt"_s, "1\t10\n2\t20"), nullptr, there,
                         &back);
    const IndexDic copy = there;
    there.insert(u"3"_s, u"30"_s);
    back.insert(u"20"_s, u"9"_s);
    QCOMPARE(contents(there), (Plain{{u"1"_s, u"10"_s}, {u"2"_s, u"20"_s}, {u"3"_s, u"30"_s}}));
    QCOMPARE(contents(back), (Plain{{u"10"_s, u"1"_s}, {u"20"_s, u"9"_s}}));
    QCOMPARE(contents(copy), (Plain{{u"1"_s, u"10"_s}, {u"2"_s, u"20"_s}}));
    // Equality ignores insertion order: the same pairs listed the other way round compare equal.
    QCOMPARE(copy, (IndexDic{{u"2"_s, u"20"_s}, {u"1"_s, u"10"_s}}));
    // there now also holds 3→30, so it no longer equals the copy.
    QVERIFY(!(copy == there));
}

// A dictionary held as numbers takes any edit: a number stays a number, and
// anything else turns it into text, keeping what it held.
void TestIndexDic::handEditOfNumbers_data() {
    // Each row applies one insert to both directions of a numeric file holding 1→10 and 2→20.
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("numeric");
    // Keys 3, 1 and 60 keep both sides numeric. A text key or value, a leading zero, an empty key,
    // or a key as far out as 100000 turns them to text.
    QTest::newRow("the next key") << u"3"_s << u"30"_s << true;
    QTest::newRow("a new value") << u"1"_s << u"11"_s << true;
    QTest::newRow("a key within reach") << u"60"_s << u"0"_s << true;
    QTest::newRow("a text key") << u"x"_s << u"1"_s << false;
    QTest::newRow("a text value") << u"1"_s << u"x"_s << false;
    QTest::newRow("a leading zero") << u"01"_s << u"1"_s << false;
    QTest::newRow("an empty key") << u""_s << u"1"_s << false;
    QTest::newRow("a far key") << u"100000"_s << u"1"_s << false;
}

void TestIndexDic::handEditOfNumbers() {
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(bool, numeric);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    IndexDic there, back;
    IndexDicFiller::Load(test::writeFile(dir.path(), u"MV.txt"_s, "1\t10\n2\t20\n"), nullptr, there,
                         &back);
    QVERIFY(there.isNumeric());
    Plain forward{{u"1"_s, u"10"_s}, {u"2"_s, u"20"_s}};
    Plain backward{{u"10"_s, u"1"_s}, {u"20"_s, u"2"_s}};
    // The same key and value go into both sides, not a swapped pair, so back gains key as a key as
    // well.
    there.insert(key, value);
    forward.insert(key, value);
    back.insert(key, value);
    backward.insert(key, value);
    // Numeric or not, each side must match the QHash that received the same insert.
    QCOMPARE(there.isNumeric(), numeric);
    QCOMPARE(back.isNumeric(), numeric);
    QCOMPARE(contents(there), forward);
    QCOMPARE(contents(back), backward);
    QCOMPARE(there.size(), forward.size());
    QCOMPARE(back.size(), backward.size());
    for (auto it = forward.cbegin(); it != forward.cend(); ++it)
        QCOMPARE(there.value(it.key(), u"none"_s), it.value());
    for (auto it = backward.cbegin(); it != backward.cend(); ++it)
        QCOMPARE(back.value(it.key(), u"none"_s), it.value());
}

void TestIndexDic::demoWitnessesAsReadPlainly_data() {
    QTest::addColumn<QString>("siglum");
    for (const char* siglum : {"P", "T", "L", "C", "V7", "V4", "O"})
        QTest::newRow(siglum) << QString::fromLatin1(siglum);
}

void TestIndexDic::demoWitnessesAsReadPlainly() {
    QFETCH(QString, siglum);
    // folder ends in a slash so that file names can simply be appended.
    const QString folder = demo_.filePath(u"Data/Manuscripts/"_s + siglum + u'/');
    LoadProblems problems;
    // ManuscriptObj is built from the Manuscripts folder and must report no problems for the demo
    // data.
    const ManuscriptObj witness(siglum, demo_.filePath(u"Data/Manuscripts"_s), &problems);
    QCOMPARE(problems, LoadProblems{});
    // Six dictionaries come from four files. MV.txt and ML.txt each fill a forward and a backward
    // dictionary, and the backward one is read with its fields swapped.
    const struct {
        const IndexDic& dic;
        const char* file;
        bool backward;
    } dics[] = {{witness.LVdic, "LV.txt", false},  {witness.VLdic, "VL.txt", false},
                {witness.EMVdic, "MV.txt", false}, {witness.MEVdic, "MV.txt", true},
                {witness.EMLdic, "ML.txt", false}, {witness.MELdic, "ML.txt", true}};
    for (const auto& [dic, file, backward] : dics) {
        const Plain plain = readPlain(folder + QString::fromLatin1(file), backward);
        // A non-empty plain read guards against two empty results comparing equal, for example
        // when a path is wrong.
        QVERIFY(!plain.isEmpty());
        // The large files, verse to laisse and verse to verse, are numbers.
        if (qstrcmp(file, "VL.txt") == 0 || qstrcmp(file, "MV.txt") == 0)
            QVERIFY2(dic.isNumeric(), file);
        QCOMPARE(contents(dic), plain);
        // Each key is also looked up through value(), not only found by iteration.
        for (auto it = plain.cbegin(); it != plain.cend(); ++it)
            QCOMPARE(dic.value(it.key()), it.value());
    }
}

QTEST_GUILESS_MAIN(TestIndexDic)
#include "tst_indexdic.moc"

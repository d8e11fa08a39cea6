/*
 * Checks how ManuscriptObj loads a witness folder <root>/<siglum>. The four tab-separated index
 * files LV, VL, MV and ML become dictionaries, MV and ML also in reverse, and the text path is set
 * whether or not the text exists. Each case writes a temporary witness from wellFormed with one
 * file replaced or removed, builds the object with a LoadProblems list, and compares both the
 * dictionaries and the problems. Each problem names a file in native separators, a line number (0
 * for the whole file) and a message. Faulty lines and files are skipped, and the rest still loads.
 */
#include "support/DataFixture.h"
#include "witness/ManuscriptObj.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace corvane;
using namespace Qt::Literals::StringLiterals;

using Dic = ManuscriptObj::Dic;
using Files = QMap<QString, QByteArray>; // file name in the witness folder -> content

namespace {

// In the baseline, LV maps keys 1 and 2 to comma-separated lists, and VL maps each item of those
// lists back to its key, so the two files agree with each other.
const Files wellFormed{
    {u"LV.txt"_s, "1\t1,2,3\n2\t4,5\n"},
    {u"VL.txt"_s, "1\t1\n2\t1\n3\t1\n4\t2\n5\t2\n"},
    {u"MV.txt"_s, "1\t10\n2\t11\n"},
    {u"ML.txt"_s, "1\t7\n2\t8\n"},
};

// Writes the witness folder <root>/P from the files, with the well-formed
// content for every file the case does not name, and a Texte.txt.
void writeWitness(const QString& root, const Files& files) {
    Files all = wellFormed;
    // QMap::insert lets the case's files replace the baseline files of the same name; every other
    // file keeps its wellFormed content.
    all.insert(files);
    for (auto it = all.cbegin(); it != all.cend(); ++it)
        test::writeFile(root, u"P/"_s + it.key(), it.value());
    // Texte.txt is always written, with one row, so a case lacks it only by removing it, as
    // missingTextIsNoProblem does.
    test::writeFile(root, u"P/Texte.txt"_s, "1r\t1\t1\tv\n");
}

// Problems carry native separators (backslashes on Windows), so expected paths are built the same
// way before comparing.
QString native(const QString& root, const QString& relative) {
    return QDir::toNativeSeparators(QDir(root).filePath(relative));
}

} // namespace

class TestManuscriptObj : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void wellFormedWitness();
    void records_data();
    void records();
    void problems_data();
    void problems();
    void missingFolder();
    void missingIndexFileLoadsTheOthers();
    void manyFaultyLinesAreCounted();
    void missingTextIsNoProblem();
};

void TestManuscriptObj::wellFormedWitness() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    writeWitness(dir.path(), {});
    LoadProblems problems;
    const ManuscriptObj p(u"P"_s, dir.path(), &problems);
    // A well-formed folder must load with no problem at all.
    QCOMPARE(problems, LoadProblems{});
    QCOMPARE(p.MySigla, u"P"_s);
    // Comparing QFileInfo objects matches the same file even when the two path strings are spelled
    // differently.
    QCOMPARE(QFileInfo(p.TextFi), QFileInfo(dir.filePath(u"P/Texte.txt"_s)));
    QCOMPARE(p.LVdic, (Dic{{u"1"_s, u"1,2,3"_s}, {u"2"_s, u"4,5"_s}}));
    QCOMPARE(p.VLdic, (Dic{{u"1"_s, u"1"_s},
                           {u"2"_s, u"1"_s},
                           {u"3"_s, u"1"_s},
                           {u"4"_s, u"2"_s},
                           {u"5"_s, u"2"_s}}));
    QCOMPARE(p.EMVdic, (Dic{{u"1"_s, u"10"_s}, {u"2"_s, u"11"_s}}));
    // MEVdic is EMVdic with keys and values swapped: 10→1 and 11→2.
    QCOMPARE(p.MEVdic, (Dic{{u"10"_s, u"1"_s}, {u"11"_s, u"2"_s}}));
    QCOMPARE(p.EMLdic, (Dic{{u"1"_s, u"7"_s}, {u"2"_s, u"8"_s}}));
    QCOMPARE(p.MELdic, (Dic{{u"7"_s, u"1"_s}, {u"8"_s, u"2"_s}}));
}

// One index file's content and the dictionaries it must give: for LV.txt and
// VL.txt only "forward" applies, for MV.txt and ML.txt forward is EMVdic /
// EMLdic and backward MEVdic / MELdic.
void TestManuscriptObj::records_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<Dic>("forward");
    QTest::addColumn<Dic>("backward");

    // Both records share the value 1, so forward keeps both keys, while backward keeps only the
    // later one, 1→2.
    QTest::newRow("ML later record wins in each direction")
        << u"ML.txt"_s << QByteArray("1\t1\n2\t1\n") << Dic{{u"1"_s, u"1"_s}, {u"2"_s, u"1"_s}}
        << Dic{{u"1"_s, u"2"_s}};
    QTest::newRow("MV later record wins in each direction")
        << u"MV.txt"_s << QByteArray("1\t1\n1\t2\n") << Dic{{u"1"_s, u"2"_s}}
        << Dic{{u"1"_s, u"1"_s}, {u"2"_s, u"1"_s}};
    // A repeated key keeps only the later record's value. LV has no reverse map, so backward is
    // expected empty.
    QTest::newRow("LV later record wins")
        << u"LV.txt"_s << QByteArray("1\t1,2\n1\t3\n") << Dic{{u"1"_s, u"3"_s}} << Dic{};
    // Keys and values are kept exactly as written: no trimming and no reading as numbers.
    QTest::newRow("leading zero and spaces stay")
        << u"VL.txt"_s << QByteArray("012\t3\n4 \t 5\n")
        << Dic{{u"012"_s, u"3"_s}, {u"4 "_s, u" 5"_s}} << Dic{};
    QTest::newRow("fields beyond the second ignored")
        << u"ML.txt"_s << QByteArray("1\t2\t3\n") << Dic{{u"1"_s, u"2"_s}} << Dic{{u"2"_s, u"1"_s}};
    // A tab with nothing after it is a valid record with an empty value, not a faulty line.
    QTest::newRow("empty second field")
        << u"VL.txt"_s << QByteArray("5\t\n") << Dic{{u"5"_s, u""_s}} << Dic{};
    QTest::newRow("empty file") << u"ML.txt"_s << QByteArray() << Dic{} << Dic{};
    // After the byte-order mark, CR LF, CR, LF and the missing end after the last line each close
    // one record, giving four records.
    QTest::newRow("byte-order mark and every line end")
        << u"ML.txt"_s
        << QByteArray("\xEF\xBB\xBF"
                      "1\t1\r\n2\t2\r3\t3\n4\t4")
        << Dic{{u"1"_s, u"1"_s}, {u"2"_s, u"2"_s}, {u"3"_s, u"3"_s}, {u"4"_s, u"4"_s}}
        << Dic{{u"1"_s, u"1"_s}, {u"2"_s, u"2"_s}, {u"3"_s, u"3"_s}, {u"4"_s, u"4"_s}};
    QTest::newRow("UTF-8 decoded")
        << u"LV.txt"_s << QByteArray("1\t1,\xC3\xA9\r\n") << Dic{{u"1"_s, u"1,é"_s}} << Dic{};
}

void TestManuscriptObj::records() {
    QFETCH(QString, file);
    QFETCH(QByteArray, content);
    QFETCH(Dic, forward);
    QFETCH(Dic, backward);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    writeWitness(dir.path(), {{file, content}});
    LoadProblems problems;
    const ManuscriptObj p(u"P"_s, dir.path(), &problems);
    QCOMPARE(problems, LoadProblems{});
    // Each file feeds different members, so the file name chooses what to compare; ML.txt falls
    // through to the final else.
    if (file == u"LV.txt"_s) {
        QCOMPARE(p.LVdic, forward);
    } else if (file == u"VL.txt"_s) {
        QCOMPARE(p.VLdic, forward);
    } else if (file == u"MV.txt"_s) {
        QCOMPARE(p.EMVdic, forward);
        QCOMPARE(p.MEVdic, backward);
    } else {
        QCOMPARE(p.EMLdic, forward);
        QCOMPARE(p.MELdic, backward);
    }
}

// A faulty line is skipped and reported with its number; the rest loads.
void TestManuscriptObj::problems_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<Dic>("loaded");
    QTest::addColumn<qint64>("line");
    QTest::addColumn<QString>("what");

    // The reported line number counts from 1 and points at the faulty line itself, here the second
    // line.
    QTest::newRow("line without a tab")
        << QByteArray("1\t1\n2 1\n3\t2\n") << Dic{{u"1"_s, u"1"_s}, {u"3"_s, u"2"_s}} << qint64(2)
        << u"line without a tab skipped"_s;
    QTest::newRow("blank line") << QByteArray("1\t1\r\n\r\n3\t2\r\n")
                                << Dic{{u"1"_s, u"1"_s}, {u"3"_s, u"2"_s}} << qint64(2)
                                << u"blank line skipped"_s;
    // Only one blank line is reported: the LF that ends it does not start a third line.
    QTest::newRow("blank last line")
        << QByteArray("1\t1\n\n") << Dic{{u"1"_s, u"1"_s}} << qint64(2) << u"blank line skipped"_s;
}

void TestManuscriptObj::problems() {
    QFETCH(QByteArray, content);
    QFETCH(Dic, loaded);
    QFETCH(qint64, line);
    QFETCH(QString, what);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    writeWitness(dir.path(), {{u"VL.txt"_s, content}});
    LoadProblems problems;
    const ManuscriptObj p(u"P"_s, dir.path(), &problems);
    QCOMPARE(p.VLdic, loaded);
    // Exactly one problem is expected, for VL.txt, while the good records on both sides of it
    // still load.
    QCOMPARE(problems, (LoadProblems{{native(dir.path(), u"P/VL.txt"_s), line, what}}));
}

void TestManuscriptObj::missingFolder() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    LoadProblems problems;
    const ManuscriptObj v4(u"V4"_s, dir.path(), &problems);
    QCOMPARE(problems,
             (LoadProblems{{native(dir.path(), u"V4"_s), 0, u"missing witness folder"_s}}));
    QCOMPARE(v4.MySigla, u"V4"_s);
    QCOMPARE(QFileInfo(v4.TextFi), QFileInfo(dir.filePath(u"V4/Texte.txt"_s)));
    QVERIFY(v4.LVdic.isEmpty());
    QVERIFY(v4.MELdic.isEmpty());
}

void TestManuscriptObj::missingIndexFileLoadsTheOthers() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    writeWitness(dir.path(), {});
    QVERIFY(QFile::remove(dir.filePath(u"P/MV.txt"_s)));
    // An entry that is not a file cannot be read either.
    QVERIFY(QFile::remove(dir.filePath(u"P/LV.txt"_s)));
    // A folder named LV.txt makes the entry exist yet fail to open, unlike MV.txt, which is simply
    // absent.
    QVERIFY(QDir(dir.path()).mkpath(u"P/LV.txt"_s));

    LoadProblems problems;
    const ManuscriptObj p(u"P"_s, dir.path(), &problems);
    // LV.txt is reported before MV.txt. The unreadable entry's message is a fixed prefix followed
    // by a reason, while the absent file gets a fixed message.
    QCOMPARE(problems.size(), 2);
    QCOMPARE(problems[0].file, native(dir.path(), u"P/LV.txt"_s));
    QCOMPARE(problems[0].line, 0);
    QVERIFY2(problems[0].what.startsWith(u"index file cannot be read: "_s),
             qPrintable(problems[0].what));
    QCOMPARE(problems[1],
             (LoadProblem{native(dir.path(), u"P/MV.txt"_s), 0, u"missing index file"_s}));
    QVERIFY(p.LVdic.isEmpty());
    QVERIFY(p.EMVdic.isEmpty());
    // VL.txt and ML.txt still load fully; MELdic shows that the reverse map of ML is built as
    // well.
    QCOMPARE(p.VLdic.size(), 5);
    QCOMPARE(p.MELdic, (Dic{{u"7"_s, u"1"_s}, {u"8"_s, u"2"_s}}));
}

// A damaged file is reported line by line up to a limit, then counted.
void TestManuscriptObj::manyFaultyLinesAreCounted() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // 130 lines without a tab, followed by one good record.
    writeWitness(dir.path(), {{u"ML.txt"_s, QByteArray("bad\n").repeated(130) + "1\t2\n"}});
    LoadProblems problems;
    const ManuscriptObj p(u"P"_s, dir.path(), &problems);
    QCOMPARE(problems.size(), 101);
    QCOMPARE(problems[99].line, 100);
    QCOMPARE(problems[100], (LoadProblem{native(dir.path(), u"P/ML.txt"_s), 0,
                                         u"30 more lines with fewer than two fields skipped"_s}));
    // The good record after all the faulty lines still loads.
    QCOMPARE(p.EMLdic, (Dic{{u"1"_s, u"2"_s}}));
}

void TestManuscriptObj::missingTextIsNoProblem() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    writeWitness(dir.path(), {});
    QVERIFY(QFile::remove(dir.filePath(u"P/Texte.txt"_s)));
    LoadProblems problems;
    const ManuscriptObj p(u"P"_s, dir.path(), &problems);
    // A missing Texte.txt is not a load problem, and TextFi still names where the file would be.
    QCOMPARE(problems, LoadProblems{});
    QVERIFY(!QFileInfo::exists(p.TextFi));
    QCOMPARE(QFileInfo(p.TextFi), QFileInfo(dir.filePath(u"P/Texte.txt"_s)));
    QCOMPARE(p.LVdic.size(), 2);
}

QTEST_GUILESS_MAIN(TestManuscriptObj)
#include "tst_manuscriptobj.moc"

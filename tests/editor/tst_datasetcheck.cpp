// The checker on small hand-made data folders: each kind of fault reported
// with its file, line and severity, and nothing else; a clean folder gives no
// finding at all.
#include "EditorFixture.h"
#include "base/NumberText.h"
#include "editor/DataSetCheck.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace corvane;
using namespace Qt::Literals::StringLiterals;

namespace {

// "file:line:severity" of every finding, in report order.
QStringList places(const Findings& findings) {
    QStringList out;
    for (const Finding& f : findings)
        out << f.file + u':' + NumberText(f.line) + u':' + SeverityName(f.severity);
    return out;
}

// Content that removes the file or folder instead of writing it.
const QByteArray Remove = "<remove>";

} // namespace

class DataSetCheckTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanFolderReportsNothing();
    void findings_data();
    void findings();
    void unreadableFolders_data();
    void unreadableFolders();
    void hostileShapes_data();
    void hostileShapes();
};

void DataSetCheckTest::cleanFolderReportsNothing() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    test::writeCleanDataSet(dir.path());
    const CheckReport report = CheckDataSet(dir.filePath(u"Data"_s));
    QVERIFY(report.readable);
    // Comparing lists rather than a count prints every unexpected finding when this fails.
    QCOMPARE(places(report.findings), QStringList());
}

void DataSetCheckTest::findings_data() {
    QTest::addColumn<QString>("file"); // below Data, to write or remove
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("expected"); // every finding, "file:line:severity"
    QTest::addColumn<QString>("message");      // part of the first finding's message

    const QString ptl = u"Correspondances/PTL.txt"_s;
    // Builds the same "file:line:severity" string as places, with the severity spelled as
    // SeverityName must give it.
    const auto at = [](const QString& file, int line, const char* severity) -> QString {
        return file + u':' + QString::number(line) + u':' + QLatin1StringView(severity);
    };
    // Correspondence tables.
    QTest::newRow("entry with two digits")
        << ptl << QByteArray("P=001\tT=02\n") << QStringList{at(ptl, 1, "error")}
        << u"lookups look for 002"_s;
    QTest::newRow("entry with four digits")
        << ptl << QByteArray("P=0001\n") << QStringList{at(ptl, 1, "error")}
        << u"lookups look for 001"_s;
    QTest::newRow("entry not a number") << ptl << QByteArray("P=001\nT=1a\n")
                                        << QStringList{at(ptl, 2, "error")} << u"not a number"_s;
    QTest::newRow("cell without =") << ptl << QByteArray("P=001\tT001\n")
                                    << QStringList{at(ptl, 1, "error")} << u"has no \"=\""_s;
    QTest::newRow("unknown column, reported once")
        << ptl << QByteArray("P=001\tX=001\nP=002\tX=002\n") << QStringList{at(ptl, 1, "error")}
        << u"\"X\" is not a known siglum"_s;
    QTest::newRow("column with a trailing space")
        << ptl << QByteArray("P =001\n") << QStringList{at(ptl, 1, "error")}
        << u"\"P \" is not a known siglum"_s;
    // The lv and F columns are accepted, even with the value "0", and give no finding.
    QTest::newRow("fragment column is known")
        << ptl << QByteArray("P=001\tlv=004\tF=0\n") << QStringList() << QString();
    // A repeated column is only a warning, and its message names both values, 001 and 002.
    QTest::newRow("column twice on a line")
        << ptl << QByteArray("P=001\tT=001\tP=002\n") << QStringList{at(ptl, 1, "warning")}
        << u"column P is named twice on this line (001 and 002)"_s;
    QTest::newRow("laisse the witness's ML.txt lacks")
        << ptl << QByteArray("P=001\nP=002\tT=003\n") << QStringList{at(ptl, 2, "error")}
        << u"laisse 003 of T is not in T's ML.txt"_s;
    QTest::newRow("empty line") << ptl << QByteArray("P=001\n\nP=002\n")
                                << QStringList{at(ptl, 2, "warning")} << u"empty line"_s;
    QTest::newRow("text after a second =")
        << ptl << QByteArray("P=001=x\n") << QStringList{at(ptl, 1, "warning")}
        << u"second \"=\""_s;

    // Witness index files.
    const QString lv = u"Manuscripts/P/LV.txt"_s;
    const QString vl = u"Manuscripts/P/VL.txt"_s;
    const QString ml = u"Manuscripts/P/ML.txt"_s;
    const QString text = u"Manuscripts/P/Texte.txt"_s;
    QTest::newRow("ML.txt directions not inverse")
        << ml << QByteArray("1\t1\n2\t2\n3\t2\n") << QStringList{at(ml, 3, "warning")}
        << u"reference laisse 2 is also on line 2"_s;
    QTest::newRow("verse index names a laisse LV.txt lacks")
        << vl << QByteArray("1\t1\n2\t1\n3\t2\n4\t9\n") << QStringList{at(vl, 4, "error")}
        << u"laisse \"9\" is not in LV.txt"_s;
    QTest::newRow("laisse index beyond the text")
        << lv << QByteArray("1\t1,2\n2\t3,7\n") << QStringList{at(lv, 2, "error")}
        << u"names line 7, but Texte.txt has 4 lines"_s;
    QTest::newRow("text line with three fields")
        << text << QByteArray("1r\t1\t1\tone\n1r\t1\t2\ttwo\n1v\t2\t3\n1v\t2\t4\tfour\n")
        << QStringList{at(text, 3, "error")} << u"3 field(s) instead of four"_s;
    QTest::newRow("verse no verse-index entry reaches")
        << vl << QByteArray("1\t1\n2\t1\n3\t2\n") << QStringList{at(text, 4, "error")}
        << u"verse \"4\" is not in VL.txt"_s;
    QTest::newRow("key with a leading zero")
        << vl << QByteArray("1\t1\n02\t1\n3\t2\n4\t2\n")
        << QStringList{at(text, 2, "error"), at(vl, 2, "error")}
        << u"verse \"2\" is not in VL.txt"_s;
    QTest::newRow("duplicate laisse key")
        << lv << QByteArray("1\t1,2\n2\t3,4\n1\t1\n") << QStringList{at(lv, 3, "error")}
        << u"laisse 1 is also on line 1"_s;
    QTest::newRow("line without a tab")
        << lv << QByteArray("1\t1,2\n2 3,4\n")
        << QStringList{at(lv, 2, "error"), at(vl, 3, "error"), at(vl, 4, "error")} << u"no tab"_s;

    // Encoding and line ends.
    QTest::newRow("not UTF-8")
        << text << QByteArray("1r\t1\t1\tone\n1r\t1\t2\tt\xe9te\n1v\t2\t3\tx\n1v\t2\t4\ty\n")
        << QStringList{at(text, 2, "error")} << u"not UTF-8"_s;
    // The string is split after the mark because a hex escape would otherwise run on into the
    // following digit.
    QTest::newRow("byte-order mark") << lv
                                     << QByteArray("\xEF\xBB\xBF"
                                                   "1\t1,2\n2\t3,4\n")
                                     << QStringList{at(lv, 1, "warning")} << u"byte-order mark"_s;
    QTest::newRow("mixed line ends")
        << vl << QByteArray("1\t1\n2\t1\r\n3\t2\r4\t2\n")
        << QStringList{at(vl, 2, "warning"), at(vl, 3, "warning")} << u"CR LF"_s;

    // Missing files and folders.
    QTest::newRow("missing index file")
        << u"Manuscripts/P/MV.txt"_s << Remove << QStringList{u"Manuscripts/P/MV.txt:0:error"_s}
        << u"missing index file"_s;
    QTest::newRow("missing witness folder")
        << u"Manuscripts/O"_s << Remove << QStringList{u"Manuscripts/O:0:error"_s}
        << u"missing witness folder"_s;
    // A witness without Texte.txt is only a warning, unlike a missing index file.
    QTest::newRow("witness without a text file")
        << text << Remove << QStringList{at(text, 0, "warning")} << u"not yet available"_s;
    QTest::newRow("missing correspondence folder")
        << u"Correspondances"_s << Remove << QStringList{u"Correspondances:0:error"_s}
        << u"missing folder"_s;
}

void DataSetCheckTest::findings() {
    QFETCH(QString, file);
    QFETCH(QByteArray, content);
    QFETCH(QStringList, expected);
    QFETCH(QString, message);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    test::writeCleanDataSet(dir.path());
    const QString data = dir.filePath(u"Data"_s);
    const QString path = QDir(data).filePath(file);
    // Remove deletes a folder recursively and a file singly; the row's path decides which.
    if (content == Remove)
        QVERIFY(QFileInfo(path).isDir() ? QDir(path).removeRecursively() : QFile::remove(path));
    else
        test::writeFile(data, file, content);

    const CheckReport report = CheckDataSet(data);
    QVERIFY(report.readable);
    QCOMPARE(places(report.findings), expected);
    // Only the first finding's message is checked; the others are checked by place alone.
    if (!expected.isEmpty())
        QVERIFY2(report.findings.constFirst().message.contains(message),
                 qPrintable(report.findings.constFirst().message));
}

void DataSetCheckTest::unreadableFolders_data() {
    QTest::addColumn<QString>("folder"); // below the temporary folder
    QTest::newRow("missing folder") << u"Nowhere"_s;
    QTest::newRow("the parent of the data folder") << QString();
    QTest::newRow("a file") << u"Data/Manuscripts/P/LV.txt"_s;
}

void DataSetCheckTest::unreadableFolders() {
    QFETCH(QString, folder);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    test::writeCleanDataSet(dir.path());
    // An empty folder name checks the temporary folder itself, the parent of Data.
    const CheckReport report = CheckDataSet(folder.isEmpty() ? dir.path() : dir.filePath(folder));
    QCOMPARE(report.readable, false);
    QVERIFY(!report.unreadable.isEmpty());
    // An unreadable folder gives its reason in unreadable and no findings at all.
    QCOMPARE(report.findings, Findings());
}

// Shapes no editor writes but a damaged or hostile file has: each is checked
// in time proportional to its size, and reported. A table row of 100,000
// unknown columns names each once; a line of 64 MB ends the file's check
// with the reason.
void DataSetCheckTest::hostileShapes_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("message");
    QTest::addColumn<qsizetype>("findings"); // on that file with that message
    QByteArray wide;
    for (int column = 0; column < 100000; ++column)
        wide += (column > 0 ? "\t" : "") + QByteArray("W") + QByteArray::number(column) + "=001";
    QTest::newRow("a table row of 100,000 columns")
        << u"Correspondances/PTL.txt"_s << wide + '\n' << u"not a known siglum"_s
        << qsizetype(100000);
    QTest::newRow("a table of one line of 50 MB")
        << u"Correspondances/PTL.txt"_s << QByteArray("P=") + QByteArray(50 << 20, '1')
        << u"line 1 is longer than the 4 MiB limit"_s << qsizetype(1);
    QTest::newRow("ML.txt: one line of 64 MB")
        << u"Manuscripts/P/ML.txt"_s << QByteArray(64 << 20, '1') << u"longer than"_s
        << qsizetype(1);
    QTest::newRow("Texte.txt: one line of 64 MB")
        << u"Manuscripts/P/Texte.txt"_s << QByteArray("1r\t1\t1\t") + QByteArray(64 << 20, 'a')
        << u"longer than"_s << qsizetype(1);
}

void DataSetCheckTest::hostileShapes() {
    QFETCH(QString, file);
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    QFETCH(qsizetype, findings);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    test::writeCleanDataSet(dir.path());
    const QString data = dir.filePath(u"Data"_s);
    test::writeFile(data, file, content);
    content.clear();
    const CheckReport report = CheckDataSet(data);
    QVERIFY(report.readable);
    // Only findings on the changed file with the row's message count, so findings on other files
    // are ignored.
    qsizetype matching = 0;
    for (const Finding& finding : report.findings)
        if (finding.file == file && finding.message.contains(message))
            ++matching;
    QCOMPARE(matching, findings);
}

QTEST_GUILESS_MAIN(DataSetCheckTest)
#include "tst_datasetcheck.moc"

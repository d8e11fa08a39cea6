/*
 * Runs the print subcommand of the command-line entry point in this process, its streams bound to
 * strings, against the small data set written once in initTestCase. views checks that each view
 * request exits 0, writes nothing to standard error, reports "Wrote" and leaves a PDF with the
 * expected text. refused checks the exit code and message of requests that fail and that no file
 * appears, and the last two tests cover a missing and an unwritable --out.
 */
#include "PdfText.h"
#include "cli/CliMain.h"
#include "support/DataFixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

using namespace corvane;
using namespace Qt::Literals::StringLiterals;

// corvane-cli print: each view written as PDF without a window, and the
// requests it refuses, which leave no file behind.
class PrintCommandTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    // Exit code and everything written to standard output and standard error by one run.
    struct Run {
        int code = 0;
        QString out;
        QString err;
    };

    // Each run starts with --data pointing at the fixture's Data folder and the print subcommand;
    // input is empty. The streams are flushed before returning because QTextStream buffers its
    // writes to the strings.
    Run run(const QStringList& arguments) {
        QString input;
        Run result;
        QTextStream in(&input);
        QTextStream out(&result.out);
        QTextStream err(&result.err);
        result.code =
            RunCli(QStringList{u"--data"_s, dir_.filePath(u"Data"_s), u"print"_s} + arguments, in,
                   out, err);
        out.flush();
        err.flush();
        return result;
    }

private Q_SLOTS:
    void initTestCase() {
        if (!test::PdfText::available())
            QSKIP("pdftotext (poppler-utils) is not installed");
        test::writeSmallDataSet(dir_.path());
    }

    void views_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("laisse")
            << QStringList{u"laisse"_s, u"--witness"_s, u"T"_s, u"--laisse"_s, u"2"_s}
            << QStringList{u"Verse 3 of T"_s, u"Verse 4 of T"_s, u"Witness T — T 3-4"_s,
                           u"Folio"_s};
        // A lower-case siglum is accepted; the printed text names the witness as O.
        QTest::newRow("laisse of a verse, lower-case siglum")
            << QStringList{u"laisse"_s, u"--witness"_s, u"o"_s, u"--verse"_s, u"1"_s}
            << QStringList{u"Verse 1 of O"_s, u"Verse 2 of O"_s, u"O 1-2"_s};
        QTest::newRow("synopsis")
            << QStringList{u"synopsis"_s, u"--witness"_s, u"P"_s, u"--laisse"_s, u"1"_s}
            << QStringList{u"Verse 1 of P"_s, u"Verse 1 of T"_s, u"Synopsis of P laisse 1"_s};
        QTest::newRow("concordance")
            << QStringList{u"concordance"_s, u"--witness"_s, u"C"_s, u"--sort"_s, u"right1"_s,
                           u"verse"_s, u"of"_s}
            << QStringList{u"Concordance of verse of"_s, u"Per witness: C 8"_s};
        QTest::newRow("map") << QStringList{u"map"_s} << QStringList{u"Map of the poem"_s};
    }

    void views() {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, texts);
        // The PDF is named after the row, such as "map.pdf", so rows do not overwrite each other's
        // files.
        const QString pdf = dir_.filePath(QString::fromLatin1(QTest::currentDataTag()) + u".pdf");
        const Run result = run(arguments + QStringList{u"--out"_s, pdf});
        QCOMPARE(result.err, QString());
        QCOMPARE(result.code, 0);
        QVERIFY2(result.out.startsWith(u"Wrote "_s), qPrintable(result.out));
        const QString text = test::PdfText::pages(pdf).join(u'\n');
        for (const QString& wanted : texts)
            QVERIFY2(text.contains(wanted), qPrintable(wanted + u" not in:\n"_s + text));
    }

    void refused_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        QTest::newRow("no view") << QStringList{} << 2 << u"name the view to print"_s;
        QTest::newRow("unknown view") << QStringList{u"poster"_s} << 2
                                      << u"name the view to print"_s;
        QTest::newRow("no place")
            << QStringList{u"laisse"_s, u"--witness"_s, u"P"_s} << 2
            << u"give either --laisse or --verse"_s;
        QTest::newRow("unknown witness")
            << QStringList{u"synopsis"_s, u"--witness"_s, u"Z"_s, u"--laisse"_s, u"1"_s} << 2
            << u"no witness Z"_s;
        QTest::newRow("concordance without query") << QStringList{u"concordance"_s} << 2
                                                   << u"a QUERY is needed"_s;
        QTest::newRow("bad context")
            << QStringList{u"concordance"_s, u"--context"_s, u"-1"_s, u"verse"_s} << 2
            << u"--context must be"_s;
        // Rows from here fail with code 1 instead of 2: the arguments are well formed but the
        // laisse, or the query, cannot be used.
        QTest::newRow("laisse that does not exist")
            << QStringList{u"laisse"_s, u"--witness"_s, u"P"_s, u"--laisse"_s, u"9"_s} << 1
            << u"does not exist"_s;
        QTest::newRow("synopsis of a laisse that does not exist")
            << QStringList{u"synopsis"_s, u"--witness"_s, u"P"_s, u"--laisse"_s, u"9"_s} << 1
            << u"print synopsis: "_s;
        QTest::newRow("unreadable query")
            << QStringList{u"concordance"_s, u"NEAR(verse"_s} << 1 << u"print concordance: "_s;
    }

    void refused() {
        QFETCH(QStringList, arguments);
        QFETCH(int, code);
        QFETCH(QString, message);
        // Every row shares this path, so a file left by one row would also fail the rows after it.
        const QString pdf = dir_.filePath(u"refused.pdf"_s);
        const Run result = run(arguments + QStringList{u"--out"_s, pdf});
        QCOMPARE(result.code, code);
        QVERIFY2(result.err.contains(message), qPrintable(result.err));
        QVERIFY(!QFile::exists(pdf));
    }

    // Without --out the map request is refused with code 2.
    void outRequired() {
        const Run result = run({u"map"_s});
        QCOMPARE(result.code, 2);
        QVERIFY2(result.err.contains(u"--out FILE.pdf is required"_s), qPrintable(result.err));
    }

    // An unwritable place is said; nothing is written.
    void unwritableOut() {
        // The folder "none" does not exist; the error must name the file.
        const Run result = run({u"map"_s, u"--out"_s, dir_.filePath(u"none/map.pdf"_s)});
        QCOMPARE(result.code, 1);
        QVERIFY2(result.err.contains(u"map.pdf"_s), qPrintable(result.err));
    }
};

QTEST_MAIN(PrintCommandTest)
#include "tst_printcommand.moc"

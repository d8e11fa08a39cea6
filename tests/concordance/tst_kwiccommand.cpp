/*
 * Runs the command-line entry RunCli in-process against the fixture's Data directory, always
 * prefixing "--data <dir> search" to the arguments under test. Standard input is empty, and
 * standard output and standard error are captured into strings. The output rows expect exit code
 * 0, an empty error stream and an exact standard output for JSON lines, sorted CSV, and counts as
 * JSON or TSV. The refused rows expect exit code 2, nothing on standard output and the reason on
 * standard error. A query FTS5 cannot parse also exits with 2, but its error is printed on
 * standard output as JSON.
 */
#include "cli/CliMain.h"
#include "search/SearchFixture.h"

#include <QTest>
#include <QTextStream>

using namespace corvane;
using namespace Qt::Literals::StringLiterals;

// corvane-cli search --kwic: one line per occurrence in the order asked, the
// same as CSV, the counts, and the options refused with their reason.
class KwicCommandTest : public QObject {
    Q_OBJECT

    test::SearchFixture fixture_;

    // Holds one run's exit code and everything it printed on each stream.
    struct Run {
        int code = 0;
        QString out;
        QString err;
    };

    Run run(const QStringList& arguments) {
        // Standard input is an empty string, so the command has nothing to read.
        QString input;
        Run result;
        QTextStream in(&input);
        QTextStream out(&result.out);
        QTextStream err(&result.err);
        result.code = RunCli(
            QStringList{u"--data"_s, fixture_.dir.filePath(u"Data"_s), u"search"_s} + arguments,
            in, out, err);
        // QTextStream buffers its writes; flushing puts all of the text into result's strings
        // before result is returned.
        out.flush();
        err.flush();
        return result;
    }

private Q_SLOTS:
    void output_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("output");
        // One JSON object per line, filtered to witness P and in order of place. Left and right
        // hold at most two words, and left is empty at the start of a verse. The text field keeps
        // the verse as stored, capitals and markings included (the backslash is escaped for JSON),
        // while match gives "Rolant" for all three.
        QTest::newRow("json lines by place")
            << QStringList{u"--kwic"_s, u"--context"_s, u"2"_s, u"--witness"_s, u"P"_s, u"rolant"_s}
            << uR"({"witness": "P", "folio": "1r", "laisse": "1", "reference": "001", "verse": "1", "text": "Li quens Rolant chevalche par la tere", "left": ["Li", "quens"], "match": "Rolant", "right": ["chevalche", "par"]}
{"witness": "P", "folio": "1v", "laisse": "2", "reference": "002", "verse": "3", "text": "ROLANT ot grant duel =12= de sa gent", "left": [], "match": "Rolant", "right": ["ot", "grant"]}
{"witness": "P", "folio": "1v", "laisse": "2", "reference": "002", "verse": "4", "text": "Rol\\ant| fiert le paien", "left": [], "match": "Rolant", "right": ["fiert", "le"]}
)"_s;
        // With one word of context, the lines are ordered by the first word on the right. The V4
        // line, which has nothing to its right, comes first, and "cheualche" precedes "chevalche"
        // because u is lower than v.
        QTest::newRow("sorted by the word after, csv")
            << QStringList{u"--kwic"_s, u"--context"_s, u"1"_s, u"--sort"_s, u"right1"_s,
                           u"--format"_s, u"csv"_s, u"--spelling"_s, u"rolant"_s}
            << u"witness,folio,laisse,reference,reference_verse,verse,left,match,right\r\n"
               u"V4,5r,1,001,1,1,ber,Rolant,\r\n"
               u"T,2v,1,002,1,1,cuens,Rollant,cheualche\r\n"
               u"P,1r,1,001,1,1,quens,Rolant,chevalche\r\n"
               u"P,1v,2,002,4,4,,Rolant,fiert\r\n"
               u"T,2v,2,001,3,3,,Rolant,ot\r\n"
               u"P,1v,2,002,3,3,,Rolant,ot\r\n"_s;
        // There are 6 occurrences, which is 3 + 2 + 1. per_witness is an object, while
        // per_spelling is an array of form/count pairs in the same order as the counts test uses.
        QTest::newRow("counts")
            << QStringList{u"--kwic"_s, u"--counts"_s, u"--spelling"_s, u"rolant"_s}
            << uR"({"occurrences": 6, "per_witness": {"P": 3, "T": 2, "V4": 1}, "per_spelling": [{"form": "rolant", "count": 5}, {"form": "rollant", "count": 1}]}
)"_s;
        // A header, then one row per witness and one per spelling, with the first column saying
        // which kind of count each row is.
        QTest::newRow("counts as tsv")
            << QStringList{u"--kwic"_s, u"--counts"_s, u"--format"_s, u"tsv"_s, u"espee"_s}
            << u"counted\tname\tcount\nwitness\tP\t1\nwitness\tT\t2\n"
               u"spelling\tespee\t1\nspelling\tespée\t1\nspelling\téspée\t1\n"_s;
        // Nothing found prints nothing and still exits with 0.
        QTest::newRow("nothing found") << QStringList{u"--kwic"_s, u"durendal"_s} << QString();
    }

    void output() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, output);
        const Run result = run(arguments);
        QCOMPARE(result.err, QString());
        QCOMPARE(result.code, 0);
        QCOMPARE(result.out, output);
    }

    void refused_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("context not a number")
            << QStringList{u"--kwic"_s, u"--context"_s, u"five"_s, u"rolant"_s}
            << u"--context must be a whole number from 0 to 50"_s;
        // 51 is one above the upper bound of the accepted range.
        QTest::newRow("context too large")
            << QStringList{u"--kwic"_s, u"--context"_s, u"51"_s, u"rolant"_s}
            << u"--context must be a whole number from 0 to 50"_s;
        QTest::newRow("unknown sort")
            << QStringList{u"--kwic"_s, u"--sort"_s, u"middle"_s, u"rolant"_s}
            << u"unknown sort middle"_s;
        QTest::newRow("unknown format")
            << QStringList{u"--kwic"_s, u"--format"_s, u"xml"_s, u"rolant"_s}
            << u"unknown format xml"_s;
        // An option that only applies to concordance output is refused when --kwic is absent.
        QTest::newRow("a kwic option without --kwic")
            << QStringList{u"--sort"_s, u"left1"_s, u"rolant"_s} << u"--sort goes with --kwic"_s;
    }

    void refused() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        const Run result = run(arguments);
        QCOMPARE(result.code, 2);
        QCOMPARE(result.out, QString());
        // The check is "contains", so the message may carry surrounding text; on failure the whole
        // error stream is printed.
        QVERIFY2(result.err.contains(message), qPrintable(result.err));
    }

    // A query FTS5 cannot read is an error with --kwic as without.
    void malformedQuery() {
        // The parenthesis after NEAR is never closed.
        const Run result = run({u"--kwic"_s, u"NEAR(rolant"_s});
        QCOMPARE(result.code, 2);
        // This error goes to standard output as a JSON object, not to standard error.
        QVERIFY2(result.out.startsWith(u"{\"error\": "_s), qPrintable(result.out));
    }
};

QTEST_GUILESS_MAIN(KwicCommandTest)
#include "tst_kwiccommand.moc"

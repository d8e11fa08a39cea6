/*
 * Runs the search subcommand through RunCli with string-backed streams for input, output and
 * errors, pointing --data at the fixture's Data folder. Each case checks the exit status and the
 * output cut into non-empty lines against the expected JSON lines, one per verse, in the index's
 * order. A separate case checks that an unknown witness siglum gives status 2 and a message on the
 * error stream.
 */
#include "SearchFixture.h"
#include "cli/CliMain.h"

#include <QTest>
#include <QTextStream>

using namespace corvane;
using namespace Qt::Literals::StringLiterals;

// corvane-cli search: one line of JSON per verse, exit status 0 with or
// without verses, {"error": ...} and 2 for a query that cannot be read.
class SearchCommandTest : public QObject {
    Q_OBJECT

    test::SearchFixture fixture_;

private Q_SLOTS:
    void run_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("lines");
        // Spans are [start, length] in the verse as stored, markings included: in "Li quens
        // Rolant" the R stands at 9, and in the third line the backslash, doubled only as a JSON
        // escape, counts as one character, so "Rol\ant" is 7 long.
        QTest::newRow("hits with spans")
            << QStringList{u"rolant"_s, u"--witness"_s, u"P"_s} << 0
            << QStringList{
                   uR"({"witness": "P", "folio": "1r", "laisse": "1", "reference": "001", "verse": "1", "text": "Li quens Rolant chevalche par la tere", "spans": [[9, 6]]})"_s,
                   uR"({"witness": "P", "folio": "1v", "laisse": "2", "reference": "002", "verse": "3", "text": "ROLANT ot grant duel =12= de sa gent", "spans": [[0, 6]]})"_s,
                   uR"({"witness": "P", "folio": "1v", "laisse": "2", "reference": "002", "verse": "4", "text": "Rol\\ant| fiert le paien", "spans": [[0, 7]]})"_s};
        // C comes before O although O was asked first: lines follow the index's order, not the
        // order of the --witness options; "vasal" reaches "vassal" only because --spelling folds
        // the doubled s.
        QTest::newRow("spelling, two witnesses")
            << QStringList{u"--spelling"_s, u"--witness"_s, u"O"_s,
                           u"--witness"_s,  u"C"_s,         u"vasal"_s}
            << 0
            << QStringList{
                   uR"({"witness": "C", "folio": "3r", "laisse": "2", "reference": "002", "verse": "4", "text": "vassal de France", "spans": [[0, 6]]})"_s,
                   uR"({"witness": "O", "folio": "4r", "laisse": "2", "reference": "002", "verse": "3", "text": "apellet son vassal", "spans": [[12, 6]]})"_s};
        // A query with no verses, or an empty one, still exits 0 and writes nothing.
        QTest::newRow("no hits") << QStringList{u"durendal"_s} << 0 << QStringList{};
        QTest::newRow("empty query") << QStringList{QString()} << 0 << QStringList{};
        // The error object goes to the output stream, not the error stream, since only output is
        // compared.
        QTest::newRow("malformed query")
            << QStringList{u"NEAR(rolant"_s} << 2
            << QStringList{
                   uR"({"error": "The search ends too early: something is missing at its end."})"_s};
        // A thousand words joined by OR, far past the 64-word bound the message names.
        QStringList ors;
        for (int i = 0; i < 1000; ++i)
            ors << u"w%1"_s.arg(i);
        QTest::newRow("query past its bound")
            << QStringList{ors.join(u" OR "_s)} << 2
            << QStringList{
                   uR"({"error": "The search has more than 64 words. Search for fewer words at a time."})"_s};
    }

    void run() {
        QFETCH(QStringList, arguments);
        QFETCH(int, code);
        QFETCH(QStringList, lines);
        QString input;
        QString output;
        QString errors;
        QTextStream in(&input);
        QTextStream out(&output);
        QTextStream err(&errors);
        const QStringList all =
            QStringList{u"--data"_s, fixture_.dir.filePath(u"Data"_s), u"search"_s} + arguments;
        QCOMPARE(RunCli(all, in, out, err), code);
        // QTextStream buffers its writes, so the string holds nothing until the stream is flushed.
        out.flush();
        // SkipEmptyParts drops the empty piece after the final newline, so a run with no verses
        // compares equal to an empty list.
        QCOMPARE(output.split(u'\n', Qt::SkipEmptyParts), lines);
    }

    void refusesUnknownWitness() {
        QString input;
        QString output;
        QString errors;
        QTextStream in(&input);
        QTextStream out(&output);
        QTextStream err(&errors);
        QCOMPARE(RunCli({u"--data"_s, fixture_.dir.filePath(u"Data"_s), u"search"_s, u"--witness"_s,
                         u"Z"_s, u"rolant"_s},
                        in, out, err),
                 2);
        // Flushed for the same reason as the output stream in run().
        err.flush();
        QVERIFY2(errors.contains(u"no witness Z"_s), qPrintable(errors));
    }
};

QTEST_GUILESS_MAIN(SearchCommandTest)
#include "tst_searchcommand.moc"

/*
 * Runs the CLI's synopsis subcommand in process through RunCli, with string-backed streams,
 * against a data set written once into a temporary directory. Each data row gives the synopsis
 * options, the exit code expected, how standard output must begin and a piece the error text must
 * hold. Code 0 rows expect output opening as a JSON place object, an XML prolog or an HTML
 * doctype; code 1 is a place the data lack, code 2 a misuse of the options.
 */
#include "cli/CliMain.h"
#include "synopsis/SynopsisFixture.h"

#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

using namespace corvane;
using namespace Qt::Literals::StringLiterals;

// `corvane-cli synopsis` over the invented synopsis data.
class TestSynopsisCommand : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        // Written once for all rows; run() reads it from the Data folder inside dir_.
        test::writeSynopsisDataSet(dir_.path());
    }

    void run_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("outStart");
        QTest::addColumn<QString>("errContains");
        QTest::newRow("json") << QStringList{u"--witness"_s, u"P"_s, u"--laisse"_s, u"1"_s} << 0
                              << u"{\"place\": {\"witness\": \"P\", \"laisse\": \"1\""_s
                              << QString();
        // With --reference the number is read in reference numbering; the output must still begin
        // with O and laisse "3".
        QTest::newRow("reference numbering")
            << QStringList{u"--witness"_s, u"O"_s, u"--laisse"_s, u"3"_s, u"--reference"_s} << 0
            << u"{\"place\": {\"witness\": \"O\", \"laisse\": \"3\""_s << QString();
        QTest::newRow("by verse, tei")
            << QStringList{u"--witness"_s, u"T"_s, u"--verse"_s, u"3"_s, u"--format"_s, u"tei"_s}
            << 0 << u"<?xml"_s << QString();
        QTest::newRow("html") << QStringList{u"--witness"_s, u"P"_s, u"--laisse"_s, u"1"_s,
                                             u"--format=html"_s}
                              << 0 << u"<!DOCTYPE html>"_s << QString();
        // A well-formed request for a laisse P lacks ends with 1, not 2: code 2 is kept for bad
        // option combinations below.
        QTest::newRow("no such laisse")
            << QStringList{u"--witness"_s, u"P"_s, u"--laisse"_s, u"7"_s} << 1 << QString()
            << u"Laisse 7 does not exist in P."_s;
        QTest::newRow("no witness given")
            << QStringList{u"--laisse"_s, u"1"_s} << 2 << QString() << u"--witness is required"_s;
        QTest::newRow("laisse and verse")
            << QStringList{u"--witness"_s, u"P"_s, u"--laisse"_s, u"1"_s, u"--verse"_s, u"1"_s} << 2
            << QString() << u"either --laisse or --verse"_s;
        QTest::newRow("unknown format")
            << QStringList{u"--witness"_s, u"P"_s, u"--laisse"_s, u"1"_s, u"--format"_s, u"pdf"_s}
            << 2 << QString() << u"unknown format pdf"_s;
    }
    void run() {
        QFETCH(QStringList, arguments);
        QFETCH(int, code);
        QFETCH(QString, outStart);
        QFETCH(QString, errContains);
        // Every row gives only the synopsis's own options: the data folder and the subcommand name
        // are put in front here.
        arguments = QStringList{u"--data"_s, dir_.filePath(u"Data"_s), u"synopsis"_s} + arguments;
        // The input stream is backed by an empty string, so the command gets nothing to read.
        QString input;
        QString output;
        QString errors;
        QTextStream in(&input);
        QTextStream out(&output);
        QTextStream err(&errors);
        QCOMPARE(RunCli(arguments, in, out, err), code);
        // An empty outStart passes for any output, since every string starts with the empty
        // string; the same holds for an empty errContains below.
        QVERIFY2(output.startsWith(outStart), qPrintable(output.left(200)));
        QVERIFY2(errors.contains(errContains), qPrintable(errors));
        // A failing run must have written nothing at all to standard output, not even a partial
        // document.
        if (code != 0)
            QCOMPARE(output, QString());
    }
};

QTEST_GUILESS_MAIN(TestSynopsisCommand)
#include "tst_synopsiscommand.moc"

/*
 * Checks the text forms written for other programs from a tradition analysis: the PHYLIP square
 * matrix, the NEXUS taxa and distances blocks, CSV, JSON, Newick and Graphviz DOT. initTestCase
 * writes the counts fixture into a temporary folder and loads it once into data_. Tests that need
 * a full analysis pass data_ to AnalyseTradition through analyse(). Two tests build a
 * DistanceMatrix directly and compare the exact output, while the others run the analysis with a
 * chosen minimum of shared places and look for particular lines or fields. The DOT test also feeds
 * its file to Graphviz when dot can be found, and skips that part otherwise.
 */
#include "TraditionFixture.h"
#include "startup/LoadedData.h"
#include "tradition/TraditionExport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace corvane;
using namespace Qt::Literals::StringLiterals;

using Rows = QList<QList<double>>;

// The forms written for other tools, on the invented tradition of
// TraditionFixture.h (P, T, L, O over three laisses).
class TestTraditionExport : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    std::shared_ptr<const LoadedData> data_;

    // Runs the analysis over P, T, L and O with the given minimum of shared places. qFatal ends
    // the whole run rather than failing one test, because every caller goes on to read the result.
    TraditionResult analyse(qint64 minimumShared) {
        QString error;
        TraditionRequest request;
        request.range = {1, 0, {u"P"_s, u"T"_s, u"L"_s, u"O"_s}};
        request.distances.minimumShared = minimumShared;
        std::optional<TraditionResult> result = AnalyseTradition(*data_, request, &error);
        if (!result)
            qFatal("no result: %s", qPrintable(error));
        return *result;
    }

private Q_SLOTS:
    // The fixture files stay in dir_ for the whole run. load is given an empty callback, so its
    // messages are dropped.
    void initTestCase() {
        QVERIFY(dir_.isValid());
        test::writeCountsDataSet(dir_.path());
        data_ = LoadedData::load(dir_.filePath(u"Data"_s), [](const QString&) {});
        QVERIFY(data_);
    }

    // Short names are padded to ten characters. Longer ones are cut to ten, and a cut that repeats
    // an earlier name ends in a digit: both long names begin "Manuscript", so the second becomes
    // "Manuscrip2". The first line holds the count right-aligned in five columns.
    void phylipSquareWithTenCharacterNames() {
        const DistanceMatrix m({u"P"_s, u"Manuscript Venice 4"_s, u"Manuscript Venice 7"_s},
                               Rows{{0, 0.25, 0.5}, {0.25, 0, 0.125}, {0.5, 0.125, 0}});
        QCOMPARE(TraditionExport::phylip(m),
                 u"    3\n"
                 "P          0.000000 0.250000 0.500000\n"
                 "Manuscript 0.250000 0.000000 0.125000\n"
                 "Manuscrip2 0.500000 0.125000 0.000000\n"_s);
    }

    // The name with a space is quoted both in TAXLABELS and at the start of its matrix row. The
    // full square, diagonal included, is written, as the FORMAT line declares.
    void nexusDistancesBlock() {
        const DistanceMatrix m({u"P"_s, u"V 4"_s}, Rows{{0, 0.5}, {0.5, 0}});
        QCOMPARE(TraditionExport::nexus(m),
                 u"#NEXUS\n\nBEGIN TAXA;\n    DIMENSIONS NTAX=2;\n    TAXLABELS P 'V 4';\nEND;\n\n"
                 "BEGIN DISTANCES;\n    DIMENSIONS NTAX=2;\n"
                 "    FORMAT TRIANGLE=BOTH DIAGONAL LABELS=LEFT;\n    MATRIX\n"
                 "        P 0.000000 0.500000\n        'V 4' 0.500000 0.000000\n    ;\nEND;\n"_s);
    }

    // A pair under the threshold: no number in any export, the witness left
    // out of the matrix and tree, the CSV and JSON saying so.
    void tooFewSharedPlacesNeverBecomesANumber() {
        // With a minimum of four, only L is left out. Its pair with P still has a CSV line, but
        // the last field is empty where the P,T line has 0.166667.
        const TraditionResult result = analyse(4);
        QCOMPARE(result.leftOut, QStringList{u"L"_s});
        QCOMPARE(result.treeMatrix.witnesses(), (QStringList{u"P"_s, u"T"_s, u"O"_s}));
        const QString csv = TraditionExport::csv(result);
        QVERIFY2(csv.contains(u"\nP,L,3,1,0,3,0,1,\n"_s), qPrintable(csv));
        QVERIFY2(csv.contains(u"\nP,T,6,1,1,0,1,1,0.166667\n"_s), qPrintable(csv));
        const QJsonObject json = QJsonDocument::fromJson(TraditionExport::json(result)).object();
        const QJsonArray pairs = json[u"pairs"_s].toArray();
        // Four witnesses give six pairs. Index 1 holds P with L, so the pairs follow the witness
        // order P, T, L, O, with P's pairs first.
        QCOMPARE(pairs.size(), 6);
        const QJsonObject pl = pairs.at(1).toObject();
        QCOMPARE(pl[u"second"_s].toString(), u"L"_s);
        QVERIFY(pl[u"distance"_s].isNull());
        QCOMPARE(pl[u"note"_s].toString(), u"too few shared places"_s);
        // Each export, the tree's included, is searched in any case for nan and inf, so a missing
        // distance must never be printed as such a number.
        for (const QString& text : {TraditionExport::phylip(result.treeMatrix),
                                    TraditionExport::nexus(result.treeMatrix),
                                    TraditionExport::newick(*result.tree), csv,
                                    QString::fromUtf8(TraditionExport::json(result))})
            QVERIFY2(!text.contains(u"nan"_s, Qt::CaseInsensitive) &&
                         !text.contains(u"inf"_s, Qt::CaseInsensitive),
                     qPrintable(text));
    }

    // Graphviz reads the DOT file; the colours given fill the witnesses.
    void dotIsReadByGraphviz() {
        // A minimum of one keeps every witness in the tree, and only P is given a colour.
        const TraditionResult result = analyse(1);
        const QString dot = TraditionExport::dot(*result.tree, {{u"P"_s, u"#4e79a7"_s}});
        QVERIFY(dot.contains(u"[label=\"P\", fillcolor=\"#4e79a7\"]"_s));
        // The label check above runs in any case; only the rendering needs dot to be found on the
        // path.
        const QString program = QStandardPaths::findExecutable(u"dot"_s);
        if (program.isEmpty())
            QSKIP("Graphviz's dot is not installed");
        QProcess process;
        // The DOT text goes in on standard input and -Tsvg writes SVG to standard output. Closing
        // the write channel ends the input so that dot can finish.
        process.start(program, {u"-Tsvg"_s});
        process.write(dot.toUtf8());
        process.closeWriteChannel();
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitCode(), 0);
        const QByteArray svg = process.readAllStandardOutput();
        QVERIFY(svg.contains("<svg"));
        // O, which was given no colour, must still appear as a text label in the drawing.
        QVERIFY(svg.contains(">O</text>"));
    }
};

QTEST_GUILESS_MAIN(TestTraditionExport)
#include "tst_traditionexport.moc"

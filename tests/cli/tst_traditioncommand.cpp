// `corvane-cli tradition`, run as a separate process on the invented
// tradition of the tradition floor's tests.
#include "../tradition/TraditionFixture.h"
#include "support/CliProcess.h"

#include <QFile>
#include <QImageReader>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace corvane {

// Runs `corvane-cli tradition` through RunCliWithoutDisplay and checks its exit code, the start of
// standard output, files written with --out, and messages for bad input.
class TestTraditionCommand : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // A second temporary directory, passed to RunCliWithoutDisplay on every run.
    QTemporaryDir runtime_;

    // Puts the data folder and the subcommand name in front of the row's options, so callers give
    // only the tradition's own arguments.
    test::CliRun run(const QStringList& arguments) {
        return test::RunCliWithoutDisplay(
            runtime_.path(),
            QStringList{u"--data"_s, dir_.filePath(u"Data"_s), u"tradition"_s} + arguments);
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        QVERIFY(runtime_.isValid());
        // Both directories must be usable before the data set is written; every run reads the Data
        // folder this writes into dir_.
        test::writeCountsDataSet(dir_.path());
    }

    // Each form on standard output, beginning as its tool expects.
    void formats_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("begins");
        // The four witnesses P, T, O and L, with at least two shared places per pair, shared by
        // every formats row.
        const QStringList four{u"--witness"_s, u"P"_s, u"--witness"_s, u"T"_s,
                               u"--witness"_s, u"O"_s, u"--witness"_s, u"L"_s,
                               u"--min-shared"_s, u"2"_s};
        // The matrix size padded to five characters, then P's row: 0 to itself, and to T 0.166667,
        // that is 1 substantive difference over 6 shared places.
        QTest::newRow("phylip") << four + QStringList{u"--format"_s, u"phylip"_s}
                                << u"    4\nP          0.000000 0.166667 0.333333 0.000000\n"_s;
        QTest::newRow("nexus") << four + QStringList{u"--format"_s, u"nexus"_s} << u"#NEXUS\n"_s;
        QTest::newRow("newick upgma")
            << four + QStringList{u"--format"_s, u"newick"_s, u"--method"_s, u"upgma"_s}
            << u"((("_s;
        QTest::newRow("dot") << four + QStringList{u"--format"_s, u"dot"_s}
                             << u"graph tradition {\n"_s;
        // P and T share 6 places with 1 substantive and 1 orthographic difference; with
        // --orthographic both count, so differing is 2 and the distance 2/6 = 0.333333.
        QTest::newRow("csv, orthographic")
            << four + QStringList{u"--format"_s, u"csv"_s, u"--orthographic"_s}
            << u"first,second,shared,substantive,orthographic,first_only,second_only,differing,"
               u"distance\nP,T,6,1,1,0,1,2,0.333333\n"_s;
        // Restricted to laisses 2 to 3, P and T share 3 places and differ in none, so the distance
        // is 0.
        QTest::newRow("range") << four + QStringList{u"--format"_s, u"csv"_s, u"--from"_s,
                                                     u"2"_s, u"--to"_s, u"3"_s}
                               << u"first,second,shared,substantive,orthographic,first_only,"
                                  u"second_only,differing,distance\nP,T,3,0,0,0,0,0,0.000000\n"_s;
    }
    // Only the first begins.size() characters are compared, so output after the expected opening
    // is free.
    void formats() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, begins);
        const test::CliRun result = run(arguments);
        QCOMPARE(result.code, 0);
        QCOMPARE(result.out.left(begins.size()), begins);
    }

    // The JSON run echoes the window of 2 and reports 3 places; then each picture format is
    // written to a file rather than standard output.
    void jsonAndPictures() {
        const test::CliRun json = run({u"--format"_s, u"json"_s, u"--witness"_s, u"P"_s,
                                       u"--witness"_s, u"T"_s, u"--window"_s, u"2"_s});
        QCOMPARE(json.code, 0);
        const QJsonObject root = QJsonDocument::fromJson(json.out.toUtf8()).object();
        QCOMPARE(root[u"window"_s].toInt(), 2);
        QCOMPARE(root[u"places"_s].toInt(), 3);
        for (const QString& format : {u"svg"_s, u"png"_s}) {
            const QString path = dir_.filePath(u"tree."_s + format);
            // No --witness is given here, so the picture covers the data set's witnesses with
            // --min-shared 2.
            const test::CliRun picture =
                run({u"--format"_s, format, u"--out"_s, path, u"--min-shared"_s, u"2"_s});
            QVERIFY2(picture.code == 0, qPrintable(picture.errors));
            // The written file must be read back as an image whose detected format is the one
            // asked for.
            QImageReader reader(path);
            QCOMPARE(reader.format(), format.toLatin1());
        }
    }

    // Bad input: a message on the error stream, status 2, nothing written.
    void badInput_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("unknown siglum")
            << QStringList{u"--witness"_s, u"P"_s, u"--witness"_s, u"Q"_s}
            << u"There is no witness Q."_s;
        QTest::newRow("single witness") << QStringList{u"--witness"_s, u"P"_s}
                                        << u"At least two witnesses"_s;
        // The range starts at laisse 40, past every laisse any witness has.
        QTest::newRow("range without laisses") << QStringList{u"--from"_s, u"40"_s}
                                               << u"No witness has a laisse in the range."_s;
        QTest::newRow("no shared place")
            << QStringList{u"--witness"_s, u"P"_s, u"--witness"_s, u"L"_s, u"--to"_s, u"1"_s}
            << u"No two of the witnesses share a place"_s;
        // Asking for 50 shared places leaves L and O below the threshold, so no tree can be built.
        QTest::newRow("tree of too few shared places")
            << QStringList{u"--witness"_s, u"L"_s, u"--witness"_s, u"O"_s, u"--min-shared"_s,
                           u"50"_s}
            << u"fewer than two witnesses share enough places"_s;
        QTest::newRow("unknown method") << QStringList{u"--method"_s, u"wpgma"_s}
                                        << u"unknown method wpgma"_s;
        // The empty argument list relies on badInput adding --format svg without --out for this
        // row's tag.
        QTest::newRow("picture without a file") << QStringList{} << u"--out FILE is required"_s;
    }
    void badInput() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        const QString out = dir_.filePath(u"never.phy"_s);
        // The row is picked by its data tag: only it is run as a picture without a file; all
        // others ask for phylip written to never.phy.
        const bool picture = QTest::currentDataTag() == QByteArray("picture without a file");
        const test::CliRun result =
            run(arguments + (picture ? QStringList{u"--format"_s, u"svg"_s}
                                     : QStringList{u"--format"_s, u"phylip"_s, u"--out"_s, out}));
        QCOMPARE(result.code, 2);
        QVERIFY2(result.errors.contains(message), qPrintable(result.errors));
        // A refused run must not create the output file, so never.phy must still be absent.
        QVERIFY(!QFile::exists(out));
    }
};

} // namespace corvane

QTEST_GUILESS_MAIN(corvane::TestTraditionCommand)
#include "tst_traditioncommand.moc"

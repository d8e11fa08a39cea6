// `corvane-cli map`, run as a separate process with no display and no
// platform chosen in the environment: it must still draw its text.
#include "support/CliProcess.h"
#include "support/DataFixture.h"

#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace corvane {

class TestMapCommand : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // Each run is given this folder's path as its runtime folder. QTemporaryDir creates it
    // readable by its owner only, and initTestCase checks that it was created.
    QTemporaryDir runtime_;

    using Result = test::CliRun;

    // Puts --data and the fixture's Data folder first, so a row lists only the command and its
    // options. Because a row's arguments come last, a row ending in --out gets its file path
    // appended as that option's value.
    Result run(const QStringList& arguments) {
        return test::RunCliWithoutDisplay(
            runtime_.path(), QStringList{u"--data"_s, dir_.filePath(u"Data"_s)} + arguments);
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        QVERIFY(runtime_.isValid()); // private to its owner (0700), as Qt requires
        test::writeSmallDataSet(dir_.path());
    }

    // Each row ends with --out and leaves the file name to the file column. The width column is
    // checked only for raster output.
    void writes_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<int>("width");
        QTest::newRow("svg") << QStringList{u"map"_s, u"--format"_s, u"svg"_s, u"--out"_s}
                             << u"map.svg"_s << QByteArray("svg") << 1600;
        QTest::newRow("png of a width")
            << QStringList{u"map"_s, u"--format=png"_s, u"--width"_s, u"800"_s, u"--out"_s}
            << u"slide.png"_s << QByteArray("png") << 800;
        // This row has neither --format nor --width. PNG must be chosen from the .png suffix, and
        // the width must default to 1600, the same as the SVG row.
        QTest::newRow("format from the suffix")
            << QStringList{u"map"_s, u"--out"_s} << u"plain.png"_s << QByteArray("png") << 1600;
    }
    void writes() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, file);
        QFETCH(QByteArray, format);
        QFETCH(int, width);
        const QString path = dir_.filePath(file);
        // The row's list ends in --out, so appending the path here supplies its value.
        const Result result = run(arguments << path);
        QCOMPARE(result.errors, QString());
        QCOMPARE(result.code, 0);
        QVERIFY(result.out.startsWith(u"Wrote "_s));
        // The fixture written by writeSmallDataSet has three witnesses over five places, and the
        // summary line must report those counts.
        QVERIFY(result.out.contains(u"3 witnesses over 5 places"_s));
        QFile written(path);
        QVERIFY(written.open(QIODevice::ReadOnly));
        if (format == "svg") {
            const QByteArray svg = written.readAll();
            // The file is checked for the P band group, a per-witness title and at least one text
            // element. Labels drawn with no platform plugin must still appear as text.
            QVERIFY(svg.contains("<g id=\"band-P\""));
            QVERIFY(svg.contains("<title>Witness L: 2 laisses placed"));
            QVERIFY(svg.contains("<text")); // the labels were drawn
        } else {
            QImageReader reader(&written);
            // QImageReader detects the format from the bytes, not the name, so this proves the
            // suffix row really wrote PNG data.
            QCOMPARE(reader.format(), format);
            QCOMPARE(reader.size().width(), width);
        }
    }

    void refusals_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        QTest::newRow("no file") << QStringList{u"map"_s, u"--format"_s, u"svg"_s} << 2
                                 << u"--out FILE is required"_s;
        QTest::newRow("unknown format")
            << QStringList{u"map"_s, u"--format"_s, u"gif"_s, u"--out"_s, u"x.gif"_s} << 2
            << u"unknown format gif"_s;
        // A .pdf suffix names neither known format. With no --format, the command asks for one
        // instead of guessing.
        QTest::newRow("no format")
            << QStringList{u"map"_s, u"--out"_s, u"x.pdf"_s} << 2 << u"give --format svg|png"_s;
        QTest::newRow("width not a number")
            << QStringList{u"map"_s, u"--out"_s, u"x.png"_s, u"--width"_s, u"wide"_s} << 2
            << u"--width must be a whole number"_s;
        // A width below the accepted minimum is refused with the same message as a non-number, and
        // also with exit code 2.
        QTest::newRow("width too small")
            << QStringList{u"map"_s, u"--out"_s, u"x.png"_s, u"--width"_s, u"10"_s} << 2
            << u"--width must be a whole number"_s;
        // Exit code 1, not 2, marks a failure while writing, as opposed to a refusal of the
        // arguments.
        QTest::newRow("unwritable place")
            << QStringList{u"map"_s, u"--out"_s, u"/nonexistent-folder/x.svg"_s} << 1
            << u"map: Cannot write"_s;
    }
    void refusals() {
        QFETCH(QStringList, arguments);
        QFETCH(int, code);
        QFETCH(QString, message);
        const Result result = run(arguments);
        QCOMPARE(result.code, code);
        QVERIFY2(result.errors.contains(message), qPrintable(result.errors));
        // A refused run prints nothing on standard output; everything goes to standard error.
        QCOMPARE(result.out, QString());
    }
};

} // namespace corvane

QTEST_GUILESS_MAIN(corvane::TestMapCommand)
#include "tst_mapcommand.moc"

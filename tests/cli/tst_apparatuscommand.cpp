// `corvane-cli apparatus`, run as a separate process on an invented tradition.
#include "ApparatusFixture.h"
#include "support/CliProcess.h"
#include "support/DataFixture.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace corvane {

class TestApparatusCommand : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // A second temporary folder is given to each run as its runtime folder, kept apart from the
    // data and the output files.
    QTemporaryDir runtime_;

    // Every run starts with --data pointing at the fixture's Data folder and the apparatus
    // command, so the rows below give only the command's own options.
    test::CliRun run(const QStringList& arguments) {
        return test::RunCliWithoutDisplay(
            runtime_.path(),
            QStringList{u"--data"_s, dir_.filePath(u"Data"_s), u"apparatus"_s} + arguments);
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        QVERIFY(runtime_.isValid());
        // The data set is written once for every test, and outputs go into the same folder under
        // names that differ by format.
        test::writeApparatusDataSet(dir_.path());
    }

    // start is the prefix the written file must begin with, and holds is a fragment it must
    // contain; the pdf row's empty holds is contained in any file, so only its header is checked.
    void writesEveryFormat_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QByteArray>("start");
        QTest::addColumn<QByteArray>("holds");
        QTest::newRow("tex") << u"tex"_s << QStringList{} << QByteArray("% Compile with lualatex")
                             << QByteArray("\\edtext{roi}{\\lemma{roi P O}\\Afootnote{duc T}}");
        // Compared with the plain tex row, --negative drops the lemma with its witnesses P O from
        // the note and keeps only the variant duc T.
        QTest::newRow("tex-body, negative, no spellings")
            << u"tex-body"_s << QStringList{u"--negative"_s, u"--orthographic"_s, u"omit"_s}
            << QByteArray("% P, laisses 1") << QByteArray("\\edtext{roi}{\\Afootnote{duc T}}");
        QTest::newRow("tei") << u"tei"_s << QStringList{} << QByteArray("<?xml")
                             << QByteArray("<lem wit=\"#P #O\">roi</lem><rdg wit=\"#T\">duc</rdg>");
        QTest::newRow("html, reference numbering")
            << u"html"_s << QStringList{u"--reference"_s} << QByteArray("<!DOCTYPE html>")
            << QByteArray("(reference numbering)");
        QTest::newRow("pdf") << u"pdf"_s << QStringList{} << QByteArray("%PDF-") << QByteArray();
    }
    void writesEveryFormat() {
        QFETCH(QString, format);
        QFETCH(QStringList, options);
        QFETCH(QByteArray, start);
        QFETCH(QByteArray, holds);
        // Each format writes its own file, so one row never reads another row's output.
        const QString out = dir_.filePath(u"apparatus-"_s + format);
        const test::CliRun result =
            run(QStringList{u"--base"_s, u"P"_s, u"--from"_s, u"1"_s, u"--to"_s, u"3"_s,
                            u"--format"_s, format, u"--out"_s, out} +
                options);
        QVERIFY2(result.code == 0, qPrintable(result.errors));
        QVERIFY(result.out.startsWith(u"Wrote "_s));
        const QByteArray written = test::readFile(out);
        QVERIFY2(written.startsWith(start), written.left(200).constData());
        QVERIFY2(written.contains(holds), written.constData());
        // With --orthographic omit the tex-body output must carry no second footnote series.
        if (format == u"tex-body")
            QVERIFY(!written.contains("\\Bfootnote{"));
    }

    // Nothing is written for a request that names no laisse of the base.
    void badRequests_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        // The shared tail names a valid format, so each row fails only for the fault its name
        // gives.
        const QStringList tail{u"--format"_s, u"tei"_s};
        QTest::newRow("empty range")
            << (QStringList{u"--base"_s, u"P"_s, u"--from"_s, u"3"_s, u"--to"_s, u"2"_s} + tail)
            << u"the range is empty"_s;
        QTest::newRow("not a number")
            << (QStringList{u"--base"_s, u"P"_s, u"--from"_s, u"x"_s, u"--to"_s, u"2"_s} + tail)
            << u"must be laisse numbers"_s;
        QTest::newRow("unknown base")
            << (QStringList{u"--base"_s, u"Q"_s, u"--from"_s, u"1"_s, u"--to"_s, u"2"_s} + tail)
            << u"There is no witness Q."_s;
        QTest::newRow("base lacks the range")
            << (QStringList{u"--base"_s, u"P"_s, u"--from"_s, u"10"_s, u"--to"_s, u"20"_s} + tail)
            << u"P has no laisse numbered 10 to 20."_s;
        // This row carries its own --format and so leaves out the tail.
        QTest::newRow("unknown format")
            << QStringList{u"--base"_s, u"P"_s, u"--from"_s, u"1"_s, u"--to"_s, u"2"_s,
                           u"--format"_s, u"docx"_s}
            << u"unknown format docx"_s;
        QTest::newRow("unknown tier")
            << (QStringList{u"--base"_s, u"P"_s, u"--from"_s, u"1"_s, u"--to"_s, u"2"_s,
                            u"--orthographic"_s, u"third"_s} +
                tail)
            << u"unknown --orthographic third"_s;
        QTest::newRow("no base") << (QStringList{u"--from"_s, u"1"_s, u"--to"_s, u"2"_s} + tail)
                                 << u"--base is required"_s;
    }
    void badRequests() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        const QString out = dir_.filePath(u"never-written.xml"_s);
        // The output path is added to the fetched copy of the arguments, and a request error must
        // end with code 2 and write no file.
        const test::CliRun result = run(arguments << u"--out"_s << out);
        QCOMPARE(result.code, 2);
        QVERIFY2(result.errors.contains(message), qPrintable(result.errors));
        QVERIFY(!QFileInfo::exists(out));
    }

    // A file that cannot be written is a failure, not a success.
    void unwritableOutput() {
        // The output's parent folder does not exist, so the write fails with code 1 rather than
        // the request errors' 2.
        const QString out = dir_.filePath(u"missing-folder/apparatus.tex"_s);
        const test::CliRun result = run({u"--base"_s, u"P"_s, u"--from"_s, u"1"_s, u"--to"_s,
                                         u"1"_s, u"--format"_s, u"tex"_s, u"--out"_s, out});
        QCOMPARE(result.code, 1);
        QVERIFY2(result.errors.contains(u"Cannot write"_s), qPrintable(result.errors));
        QVERIFY(!QFileInfo::exists(out));
    }
};

} // namespace corvane

QTEST_GUILESS_MAIN(corvane::TestApparatusCommand)
#include "tst_apparatuscommand.moc"

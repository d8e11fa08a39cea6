/*
 * Builds an apparatus from a data set written into a temporary folder, writes it as a PDF and
 * checks the PDF page by page with the external pdftotext tool. initTestCase must run first: it
 * writes the fixture and loads it into data_, which build reads for every test. The layout that
 * WriteApparatusPdf fills lists, for each page, the laisse and verse indices placed there. The
 * test reads that page's text and looks for the verse and for each note, composed as number, plain
 * lemma, "] " and plain note. A second test checks that a failed export names the path and leaves
 * no file.
 */
#include "ApparatusFixture.h"
#include "apparatus/ApparatusBuilder.h"
#include "apparatus/ApparatusNotes.h"
#include "apparatuspdf/ApparatusExport.h"
#include "apparatuspdf/ApparatusPdf.h"
#include "startup/LoadedData.h"
#include "support/DataFixture.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace corvane;
using namespace Qt::Literals::StringLiterals;

namespace {

// The text of one page as pdftotext reads it, whitespace made single spaces.
QString pageText(const QString& pdf, qsizetype page) {
    QProcess process;
    // pdftotext counts pages from 1 and the layout counts from 0, so layout page 0 is asked for as
    // page 1.
    const QString number = QString::number(page + 1);
    // -f and -l bound the range to this one page, and the output name "-" sends the text to
    // standard output, which is read below.
    process.start(u"pdftotext"_s, {u"-f"_s, number, u"-l"_s, number, pdf, u"-"_s});
    // A run that takes more than a minute or exits with an error gives an empty string, which the
    // caller's isEmpty check turns into a failure.
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    // Line breaks from the page layout become single spaces, so a note wrapped over two lines
    // still matches the simplified expected text.
    return QString::fromUtf8(process.readAllStandardOutput()).simplified();
}

} // namespace

// The PDF proof: every note stands on the page of its verse, lemma, readings
// and sigla as the other outputs print them.
class TestApparatusPdf : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    std::shared_ptr<const LoadedData> data_;

    Apparatus build(ApparatusRequest::Style style) {
        QString error;
        const std::optional<Apparatus> apparatus =
            BuildApparatus(*data_, {u"P"_s, 1, 3, false, style, {}}, &error);
        // qFatal ends the whole run; QVERIFY cannot be used here because its bare return does not
        // fit a function that returns an Apparatus.
        if (!apparatus)
            qFatal("no apparatus: %s", qPrintable(error));
        return *apparatus;
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        test::writeApparatusDataSet(dir_.path());
        // Load messages are only logged; a null result fails the setup, and every later test
        // depends on data_.
        data_ = LoadedData::load(dir_.filePath(u"Data"_s), [](const QString& m) { qWarning() << m; });
        QVERIFY(data_);
    }

    void everyNoteOnItsVersesPage_data() {
        QTest::addColumn<QString>("pageSize");
        QTest::addColumn<bool>("negative");
        QTest::newRow("A4, one page") << u"A4"_s << false;
        QTest::newRow("A7, several pages") << u"A7"_s << false;
        // The negative style changes how notes are worded, so the same pages are checked against a
        // second wording.
        QTest::newRow("A7, negative") << u"A7"_s << true;
    }
    void everyNoteOnItsVersesPage() {
        QFETCH(QString, pageSize);
        QFETCH(bool, negative);
        if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        const Apparatus apparatus = build(negative ? ApparatusRequest::Style::Negative
                                                   : ApparatusRequest::Style::Positive);
        const QString pdf = dir_.filePath(u"apparatus-"_s + pageSize + u".pdf"_s);
        QString error;
        ApparatusPdfLayout layout;
        QVERIFY2(WriteApparatusPdf(apparatus, pdf, &error, &layout,
                                   QPageSize(pageSize == u"A4" ? QPageSize::A4 : QPageSize::A7)),
                 qPrintable(error));
        // With this fixture all nine verses fit on one A4 page, while A7 spreads them over more
        // than two pages.
        if (pageSize == u"A4")
            QCOMPARE(layout.pages.size(), 1);
        else
            QVERIFY(layout.pages.size() > 2);
        qsizetype verses = 0;
        for (qsizetype p = 0; p < layout.pages.size(); ++p) {
            const QString text = pageText(pdf, p);
            QVERIFY(!text.isEmpty());
            // Each page entry is a pair of laisse and verse indices, used to look the verse up in
            // the apparatus.
            for (const auto& [l, v] : layout.pages.at(p)) {
                ++verses;
                const ApparatusVerse& verse = apparatus.laisses.at(l).verses.at(v);
                QVERIFY2(text.contains(verse.text()), qPrintable(verse.text()));
                for (const ApparatusEntry& entry : verse.entries) {
                    const PrintedNote note = PrintNote(entry, verse, apparatus.request.style);
                    // The expected note is built the way the other outputs print it: verse "12"
                    // with lemma "roi" and note "rei P" gives "12 roi] rei P".
                    const QString printed = verse.number + u' ' + PlainNoteText(note.lemma) +
                                            u"] "_s + PlainNoteText(note.note);
                    QVERIFY2(text.contains(printed.simplified()),
                             qPrintable(printed + u"\n--- page: "_s + text));
                }
            }
        }
        // The count summed over all pages must equal the fixture's nine verses, so a dropped verse
        // or a verse placed twice fails.
        QCOMPARE(verses, 9);
    }

    // A file that cannot be written is reported, and nothing is left behind.
    void unwritablePathIsReported() {
        // The folder no-such-folder is never made, so the write must fail.
        const QString path = dir_.filePath(u"no-such-folder/apparatus.pdf"_s);
        QString error;
        QVERIFY(!ApparatusExport::write(build(ApparatusRequest::Style::Positive),
                                        ApparatusExport::Format::Pdf, path, &error));
        QVERIFY(error.contains(path));
        // A failed write must not leave a partial PDF at the path.
        QVERIFY(!QFileInfo::exists(path));
    }
};

QTEST_MAIN(TestApparatusPdf)
#include "tst_apparatuspdf.moc"

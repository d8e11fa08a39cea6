/*
 * Prints each view of the program to PDF and reads the pages back as text to check them. Each test
 * builds its data (a laisse, a seven-witness synopsis, a concordance from KwicFixture, a map from
 * the small data set), has a factory such as LaissePages turn it into PrintedPages, and passes
 * that to printed(), which writes a PDF into the shared temporary folder and returns its page
 * texts through pdftotext. variantMarks instead inspects the QTextDocument directly. initTestCase
 * skips every test when pdftotext is missing.
 */
#include "PdfText.h"
#include "concordance/ConcordanceSort.h"
#include "concordance/KwicFixture.h"
#include "map/MapBuilder.h"
#include "print/ConcordancePrint.h"
#include "print/LaissePrint.h"
#include "print/MapPrint.h"
#include "print/SynopsisPrint.h"
#include "startup/LoadedData.h"
#include "support/DataFixture.h"
#include "synopsis/Synopsis.h"

#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

using namespace corvane;
using namespace Qt::Literals::StringLiterals;

// Printing to PDF through QPrinter, read back with pdftotext: every verse of
// a laisse, the synopsis's columns on every page, page numbers "n / N", the
// variant marks' underlines, the concordance and the map.
class PrintTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // KEEP=1 in the environment keeps the PDFs, to look at them.
    bool keep_ = [this] { dir_.setAutoRemove(qEnvironmentVariableIsEmpty("KEEP")); return true; }();

    // Prints on a QPrinter making a PDF, and gives the text of its pages.
    QStringList printed(PrintedPages& pages, const QString& name,
                        QPageLayout::Orientation* orientation = nullptr) {
        // The orientation is read only after print(), since nothing here sets it and the synopsis
        // and map tests expect Landscape where the caller's variable starts as Portrait.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir_.filePath(name));
        QString error;
        // A failed print only warns, leaving the checks on the returned text to fail.
        if (!pages.print(printer, &error))
            qWarning() << "printing failed:" << error;
        if (orientation)
            *orientation = printer.pageLayout().orientation();
        return test::PdfText::pages(dir_.filePath(name));
    }

    // Every page has its number out of the number of pages ("2 / 5"; pdftotext
    // may drop the spaces around the slash).
    static void checkPageNumbers(const QStringList& pages, int expected) {
        QCOMPARE(pages.size(), expected);
        for (int page = 0; page < pages.size(); ++page) {
            // For page 2 of 5 the pattern is (^|\s)2 ?/ ?5(\s|$), matching "2 / 5" or "2/5" but
            // not "12 / 5", since the number must start a line or follow white space.
            const QRegularExpression number(
                u"(^|\\s)%1 ?/ ?%2(\\s|$)"_s.arg(page + 1).arg(pages.size()));
            QVERIFY2(pages.at(page).contains(number), qPrintable(pages.at(page).right(80)));
        }
    }

    // Seven witnesses with one column each, column c in laisse 11 + c; every line reads siglum, q,
    // the row number in three digits, z and "mot", so row 7 of T is "Tq007z mot". Each row joins
    // the same line of every column.
    static Synopsis wideSynopsis(int rows) {
        Synopsis synopsis;
        synopsis.witness = u"P"_s;
        synopsis.laisse = u"11"_s;
        synopsis.reference = u"001"_s;
        synopsis.base = u"P"_s;
        const QStringList sigla{u"P"_s, u"T"_s, u"L"_s, u"C"_s, u"V7"_s, u"V4"_s, u"O"_s};
        for (qsizetype c = 0; c < sigla.size(); ++c) {
            SynopsisColumn column;
            column.witness = sigla.at(c);
            column.laisses = {QString::number(11 + c)};
            column.references = {u"001"_s};
            column.state = SynopsisColumn::State::Text;
            for (int row = 0; row < rows; ++row)
                column.lines.append({u"1r"_s, column.laisses.first(), QString::number(row + 1),
                                     u"%1q%2z mot"_s.arg(sigla.at(c)).arg(row, 3, 10, QChar(u'0'))});
            synopsis.columns.append(column);
        }
        for (int row = 0; row < rows; ++row)
            synopsis.rows.append(QList<qsizetype>(sigla.size(), row));
        // Row 0: T differs in spelling from P, O in its word.
        synopsis.variants.append({0, u"T"_s, 0, 0, VariantKind::Orthographic, {0, 6}, {0, 6}});
        // The ranges are start and length in the line: {0, 6} covers "Tq000z", {7, 3} covers "mot"
        // in "Oq000z mot".
        synopsis.variants.append({0, u"O"_s, 0, 0, VariantKind::Substantive, {7, 3}, {7, 3}});
        return synopsis;
    }

private Q_SLOTS:
    void initTestCase() {
        if (!test::PdfText::available())
            QSKIP("pdftotext (poppler-utils) is not installed");
    }

    // A laisse longer than a page: every verse printed once, the header and
    // the citation line there, the pages numbered.
    void laisse() {
        PrintedLaisse laisse;
        laisse.witness = u"P"_s;
        laisse.location = u"Witness P, laisse 12 (Dravelle 13), verses 1–140"_s;
        laisse.citation = u"P 1-140"_s;
        // Folios change every 40 verses by integer division: verses 1–39 are on 1r, 40–79 on 2r,
        // 80–119 on 3r and 120–140 on 4r.
        for (int verse = 1; verse <= 140; ++verse)
            laisse.rows.append({u"%1r"_s.arg(verse / 40 + 1), u"12"_s, QString::number(verse),
                                u"Verse %1 of P, l'escu Rolant"_s.arg(verse)});
        const std::unique_ptr<PrintedPages> pages = LaissePages(laisse);
        // A fixed date, so every page can be searched for it.
        pages->header().date = u"2026-12-14"_s;
        const QStringList text = printed(*pages, u"laisse.pdf"_s);
        QVERIFY(text.size() > 1);
        checkPageNumbers(text, pages->pageCount());
        const QString all = text.join(u'\n');
        // Each verse exactly once over all pages: none dropped at a page break and none repeated
        // on the next page.
        for (int verse = 1; verse <= 140; ++verse)
            QCOMPARE(all.count(u"Verse %1 of P,"_s.arg(verse)), 1);
        QVERIFY(text.first().contains(u"Witness P, laisse 12 (Dravelle 13), verses 1–140"_s));
        for (const QString& page : text) {
            QVERIFY(page.contains(u"Witness P — P 1-140"_s));
            QVERIFY(page.contains(u"2026-12-14"_s));
            QVERIFY(page.contains(u"Folio"_s)); // the table's header row on every page
        }
    }

    // Landscape; every column's heading on every page; a row's verses of
    // every witness on one page.
    void synopsis() {
        const Synopsis synopsis = wideSynopsis(90);
        const std::unique_ptr<PrintedPages> pages = SynopsisPages(synopsis);
        QPageLayout::Orientation orientation = QPageLayout::Portrait;
        const QStringList text = printed(*pages, u"synopsis.pdf"_s, &orientation);
        QCOMPARE(orientation, QPageLayout::Landscape);
        QVERIFY(text.size() > 1);
        checkPageNumbers(text, pages->pageCount());
        for (const QString& page : text)
            for (int c = 0; c < synopsis.columns.size(); ++c)
                QVERIFY2(page.contains(u"laisse %1 (ref. 001)"_s.arg(11 + c)), qPrintable(page));
        // Rows must not be split: the page holding P's tag for a row must also hold every other
        // witness's tag for it.
        for (int row = 0; row < 90; ++row) {
            const QString tag = u"q%1z"_s.arg(row, 3, 10, QChar(u'0'));
            const auto page = std::find_if(text.begin(), text.end(), [&](const QString& p) {
                return p.contains(u'P' + tag);
            });
            QVERIFY(page != text.end());
            for (const SynopsisColumn& column : synopsis.columns)
                QVERIFY2(page->contains(column.witness + tag), qPrintable(column.witness + tag));
        }
    }

    // The variants keep colour and an underline of their kind.
    void variantMarks() {
        const std::unique_ptr<PrintedPages> pages = SynopsisPages(wideSynopsis(1));
        // A reference dynamic_cast, so a pages object that is not TextPages throws std::bad_cast
        // here.
        QTextDocument& document = dynamic_cast<TextPages&>(*pages).document();
        QMap<QString, QTextCharFormat> formats;
        // Maps each fragment's text to its format; a fragment is a run of one format, so each
        // marked span becomes its own fragment. Unmarked text stays joined to its neighbours,
        // which is why the bare key "mot" can only come from O's marked span and P's whole line is
        // one unmarked fragment.
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
            for (auto it = block.begin(); !it.atEnd(); ++it)
                formats.insert(it.fragment().text(), it.fragment().charFormat());
        QVERIFY(formats.contains(u"Tq000z"_s));
        QCOMPARE(formats.value(u"Tq000z"_s).underlineStyle(), QTextCharFormat::DotLine);
        QVERIFY(formats.value(u"Tq000z"_s).background().style() != Qt::NoBrush);
        QVERIFY(formats.contains(u"mot"_s));
        QCOMPARE(formats.value(u"mot"_s).underlineStyle(), QTextCharFormat::SingleUnderline);
        QVERIFY(formats.value(u"mot"_s).background().style() != Qt::NoBrush);
        QCOMPARE(formats.value(u"Pq000z mot"_s).underlineStyle(), QTextCharFormat::NoUnderline);
    }

    void concordance() {
        const test::KwicFixture fixture;
        const Concordance found = fixture.concordance(u"rolant"_s, 2);
        const std::unique_ptr<PrintedPages> pages =
            ConcordancePages(u"rolant"_s, found, SortedLines(found.lines, KwicSort::Left1));
        const QStringList text = printed(*pages, u"concordance.pdf"_s);
        // Seven occurrences, all on one page; "Rolant" counted seven times means each line is
        // printed once.
        checkPageNumbers(text, 1);
        QVERIFY(text.first().contains(u"7 occurrences"_s));
        QVERIFY(text.first().contains(u"Per witness: P 3, T 3, O 1"_s));
        QVERIFY(text.first().contains(u"Per spelling: rolant 7"_s));
        QCOMPARE(text.first().count(u"Rolant"_s), 7);
        QVERIFY(text.first().contains(u"chevalche par"_s));
    }

    void map() {
        QTemporaryDir data;
        test::writeSmallDataSet(data.path());
        // The callback ignores every message passed to it during loading.
        const auto loaded =
            LoadedData::load(data.filePath(u"Data"_s), [](const QString&) {});
        QVERIFY(loaded);
        const std::unique_ptr<PrintedPages> pages =
            MapPages(std::make_shared<const PoemMap>(BuildPoemMap(*loaded)));
        QPageLayout::Orientation orientation = QPageLayout::Portrait;
        const QStringList text = printed(*pages, u"map.pdf"_s, &orientation);
        QCOMPARE(orientation, QPageLayout::Landscape);
        checkPageNumbers(text, 1);
        QVERIFY(text.first().contains(u"Map of the poem"_s));
    }

    // A PDF that cannot be written is said, and the file already there kept.
    void unwritablePdf() {
        const std::unique_ptr<PrintedPages> pages = SynopsisPages(wideSynopsis(1));
        QString error;
        // The folder "none" does not exist, so writing fails and the error must name the file.
        QVERIFY(!WritePdf(*pages, dir_.filePath(u"none/out.pdf"_s), &error));
        QVERIFY2(error.contains(u"out.pdf"_s), qPrintable(error));
        const QString kept = dir_.filePath(u"kept.pdf"_s);
        // The same pages written to a writable path give a one-page PDF.
        QVERIFY(WritePdf(*pages, kept, &error));
        QCOMPARE(test::PdfText::pages(kept).size(), 1);
    }
};

QTEST_MAIN(PrintTest)
#include "tst_print.moc"

/*
 * Checks the File menu's print actions, then prints through the window itself and reads the PDF
 * back as text. printedText asks the window for the pages of the view it would print, sends them
 * to a PDF printer in the temporary directory, and returns the PDF's text. That text is then
 * searched for verses or headings. Each test opens its own window from a WindowFixture, so no
 * focus or lookup carries over between tests.
 */
#include "WindowDriver.h"
#include "WindowFixture.h"
#include "gui/KwicView.h"
#include "gui/ListBox.h"
#include "gui/MainMenuBar.h"
#include "gui/SearchDock.h"
#include "print/PdfText.h"
#include "print/PrintedPages.h"

#include <QAction>
#include <QComboBox>
#include <QTabWidget>
#include <QLineEdit>
#include <QPrinter>
#include <QTableView>
#include <QTest>

using namespace corvane;
using namespace Qt::Literals::StringLiterals;

// File ▸ Print… and its kin in the real window: the view printed follows the
// focus, and its pages hold what that view shows.
class MainWindowPrintTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    // Returns an empty string when there is nothing to print, and the printer's error text when
    // printing fails. Otherwise it returns every page's text joined with newlines. Callers only
    // test for substrings, so a failure shows up as a failed match with the text in the message.
    static QString printedText(MainWindow& window, const QString& pdf) {
        // The pages are owned here and dropped when the helper returns, after the PDF is written.
        const std::unique_ptr<PrintedPages> pages = window.printedView();
        if (!pages)
            return {};
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        QString error;
        if (!pages->print(printer, &error))
            return error;
        // Pages are read back in order, one string each, so a phrase split across two pages would
        // not match.
        return test::PdfText::pages(pdf).join(u'\n');
    }

private Q_SLOTS:
    void initTestCase() {
        // Skipping in initTestCase skips every test of the class, since each check depends on
        // extracting text from the PDF.
        if (!test::PdfText::available())
            QSKIP("pdftotext (poppler-utils) is not installed");
    }

    void menuItems() {
        test::WindowFixture fixture;
        const auto window = fixture.open();
        const MainMenuBar* menu = window->mainMenuBar();
        // Print must use the platform's standard Print key sequence; preview and PDF export are
        // only required to sit in the File menu.
        QCOMPARE(menu->FilePrint()->shortcut(), QKeySequence(QKeySequence::Print));
        QVERIFY(menu->FileMenu()->actions().contains(menu->FilePrintPreview()));
        QVERIFY(menu->FileMenu()->actions().contains(menu->FileExportPdf()));
    }

    // Nothing looked up yet: nothing to print.
    void nothingShown() {
        test::WindowFixture fixture;
        const auto window = fixture.open();
        // The laisse stays the chosen view even before any lookup, but printedView gives null, so
        // having a choice does not make anything printable.
        QCOMPARE(window->viewToPrint(), MainWindow::PrintedView::Laisse);
        QVERIFY(!window->printedView());
    }

    // The laisse shown, then the concordance once its table has the focus,
    // then the laisse again when the text list takes it back.
    void followsTheFocus() {
        test::WindowFixture fixture;
        const auto window = fixture.open();
        window->manuscriptPU()->setCurrentIndex(1); // T
        // Laisse 2 holds verses 3 and 4, so the printed laisse must show both for witness T.
        test::lookUp(*window, u"2"_s);
        window->mainLB()->setFocus();
        QCOMPARE(window->viewToPrint(), MainWindow::PrintedView::Laisse);
        QString text = printedText(*window, dir_.filePath(u"laisse.pdf"_s));
        QVERIFY2(text.contains(u"Verse 3 of T"_s) && text.contains(u"Verse 4 of T"_s),
                 qPrintable(text));

        SearchDock* dock = window->searchDock();
        // Polls until the dock's index is built, so the query below runs against a ready index
        // rather than waiting for one.
        QTRY_VERIFY(dock->indexReady());
        window->showSearch();
        QTest::keyClicks(dock->field(), u"\"verse 4\""_s);
        QTest::keyClick(dock->field(), Qt::Key_Return);
        // The concordance tab is only chosen once the search has finished filling it.
        QTRY_VERIFY(!dock->searching());
        dock->views()->setCurrentWidget(dock->kwic());
        dock->kwic()->table()->setFocus();
        // The chosen view may change only after the focus event is handled, so it is polled rather
        // than compared at once.
        QTRY_COMPARE(window->viewToPrint(), MainWindow::PrintedView::Concordance);
        text = printedText(*window, dir_.filePath(u"concordance.pdf"_s));
        QVERIFY2(text.contains(u"Concordance of \"verse 4\""_s), qPrintable(text));
        // The quoted phrase occurs once in each of six witnesses, and the concordance's heading
        // lists those counts.
        QVERIFY2(text.contains(u"Per witness: P 1, T 1, L 1, C 1, V4 1, O 1"_s), qPrintable(text));

        // The window is activated again because the dock's table held the focus, before the text
        // list takes it back.
        window->activateWindow();
        window->mainLB()->setFocus();
        QTRY_COMPARE(window->viewToPrint(), MainWindow::PrintedView::Laisse);
    }
};

QTEST_MAIN(MainWindowPrintTest)
#include "tst_mainwindow_print.moc"

// The main window's printing: which view is printed, and the print dialog,
// the preview and the PDF export that print it through the same pages.
#include "gui/KwicTableModel.h"
#include "gui/KwicView.h"
#include "gui/MainWindow.h"
#include "gui/MainMenuBar.h"
#include "gui/MapWindow.h"
#include "gui/SearchDock.h"
#include "gui/SynopsisWindow.h"
#include "print/ConcordancePrint.h"
#include "print/LaissePrint.h"
#include "print/MapPrint.h"
#include "print/SynopsisPrint.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace corvane {

namespace {

// True when the widget is the view itself or lies inside it; a null view (a window not yet made)
// or a null widget gives false, so an absent view never claims the focus.
bool within(const QWidget* view, const QWidget* widget) {
    return view && widget && (view == widget || view->isAncestorOf(widget));
}

} // namespace

// Print, preview and PDF export each build their pages through printedView, so all three print
// whichever view followFocus last chose; menuBar_ must exist before this is called.
void MainWindow::connectPrinting() {
    connect(menuBar_->FilePrint(), &QAction::triggered, this, &MainWindow::printView);
    connect(menuBar_->FilePrintPreview(), &QAction::triggered, this, &MainWindow::previewView);
    connect(menuBar_->FileExportPdf(), &QAction::triggered, this, &MainWindow::exportViewAsPdf);
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { followFocus(now); });
}

// The menus take the focus from no view, so the view printed is the last one
// that had it; the rest of the main window counts as the laisse it shows.
void MainWindow::followFocus(QWidget* now) {
    // Focus moving to no widget leaves the last choice in place.
    if (!now)
        return;
    // The order matters: the concordance list lies inside the search dock, so it is tested before
    // the laisse case, which then leaves out the rest of the dock; focus on the dock's search
    // field changes nothing.
    if (within(synopsis_, now))
        viewToPrint_ = PrintedView::Synopsis;
    else if (within(mapWindow_, now))
        viewToPrint_ = PrintedView::Map;
    else if (searchDock_ && within(searchDock_->kwic(), now))
        viewToPrint_ = PrintedView::Concordance;
    else if (within(this, now) && !within(searchDock_, now))
        viewToPrint_ = PrintedView::Laisse;
}

// Null means the chosen view has nothing to print, and pagesOrSay turns that into a message.
std::unique_ptr<PrintedPages> MainWindow::printedView() {
    switch (viewToPrint_) {
    case PrintedView::Synopsis:
        if (synopsis_ && synopsis_->synopsis())
            return SynopsisPages(*synopsis_->synopsis());
        return nullptr;
    case PrintedView::Map:
        if (const std::shared_ptr<const PoemMap> map = poemMap())
            return MapPages(map);
        return nullptr;
    case PrintedView::Concordance: {
        const KwicView* kwic = searchDock_->kwic();
        // An empty result list prints nothing, even when a query has been typed.
        if (kwic->model()->positions().isEmpty())
            return nullptr;
        QStringList witnesses = kwic->witnesses();
        // When every witness is chosen, an empty list is passed instead of the full one.
        if (witnesses.size() == ReadingSession::witnessItems().size())
            witnesses.clear();
        return ConcordancePages(searchDock_->field()->text().trimmed(),
                                kwic->model()->concordance(), kwic->model()->positions(),
                                witnesses);
    }
    // The laisse case leaves the switch and is handled by the code below it.
    case PrintedView::Laisse:
        break;
    }
    const PrintedLaisse laisse = LaisseOfSession(session_);
    // A session whose laisse has no rows prints nothing.
    return laisse.rows.isEmpty() ? nullptr : LaissePages(laisse);
}

namespace {

// Shared by the three commands: it builds the pages once and, when there are none, tells the
// reader so under the command's own title.
std::unique_ptr<PrintedPages> pagesOrSay(MainWindow* window, const QString& title) {
    std::unique_ptr<PrintedPages> pages = window->printedView();
    if (!pages)
        QMessageBox::information(window, title,
                                 MainWindow::tr("This view shows nothing to print yet."));
    return pages;
}

void sayFailure(MainWindow* window, const QString& title, const QString& error) {
    QMessageBox::warning(window, title, error);
}

} // namespace

void MainWindow::printView() {
    const QString title = tr("Print");
    const std::unique_ptr<PrintedPages> pages = pagesOrSay(this, title);
    if (!pages)
        return;
    QPrinter printer(QPrinter::HighResolution);
    // The orientation the pages ask for is set before the dialog opens, so the dialog shows it and
    // the reader can still change it.
    printer.setPageOrientation(pages->orientation());
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    QString error;
    // On failure, print fills error with the message shown to the reader.
    if (!pages->print(printer, &error))
        sayFailure(this, title, error);
}

void MainWindow::previewView() {
    const QString title = tr("Print Preview");
    const std::unique_ptr<PrintedPages> pages = pagesOrSay(this, title);
    if (!pages)
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(pages->orientation());
    QPrintPreviewDialog preview(&printer, this);
    // The preview may ask for pages more than once, each time with its own target printer. The
    // lambda holds pages by reference, and exec below runs the dialog before this function
    // returns. A failure here is only logged.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [&](QPrinter* target) {
        QString error;
        if (!pages->print(*target, &error))
            qWarning("print preview: %s", qPrintable(error));
    });
    preview.exec();
}

void MainWindow::exportViewAsPdf() {
    const QString title = tr("Export as PDF");
    const std::unique_ptr<PrintedPages> pages = pagesOrSay(this, title);
    if (!pages)
        return;
    QString path = QFileDialog::getSaveFileName(this, title, QStringLiteral("corvane.pdf"),
                                                tr("PDF document (*.pdf)"));
    // An empty path means the reader cancelled the file dialog.
    if (path.isEmpty())
        return;
    // A missing suffix is added while one in any case is kept: "notes" becomes "notes.pdf", and
    // "Notes.PDF" stays as it is.
    if (!path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        path += QStringLiteral(".pdf");
    QString error;
    if (!WritePdf(*pages, path, &error))
        sayFailure(this, title, error);
}

} // namespace corvane

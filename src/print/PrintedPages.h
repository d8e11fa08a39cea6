#pragma once

#include <QPageLayout>
#include <QString>
#include <memory>

class QPagedPaintDevice;
class QPainter;
class QTextDocument;

namespace corvane {

// What the top of every page says: the view printed, the witness and the
// place, and the date of printing. The foot of every page says "n / N".
struct PrintHeader {
    QString title;   // "Laisse", "Synopsis", "Concordance", "Map of the poem"
    QString witness; // may be empty (a concordance of every witness, the map)
    QString place;
    QString date; // as printed; the printing functions leave it as it is
};

// Something the reader shows, laid out on pages for a printer or a PDF file.
// The same pages go to the print dialog, the preview and the PDF export, so
// what is previewed is what is printed.
class PrintedPages {
public:
    virtual ~PrintedPages();

    [[nodiscard]] PrintHeader& header() { return header_; }
    [[nodiscard]] const PrintHeader& header() const { return header_; }
    [[nodiscard]] virtual QPageLayout::Orientation orientation() const {
        return QPageLayout::Portrait;
    }

    // Prints every page on the device (a QPrinter, a QPdfWriter), in the
    // orientation the pages ask for. False with *error set when the device
    // cannot be painted on.
    [[nodiscard]] bool print(QPagedPaintDevice& device, QString* error);

    // How many pages the last print() made.
    [[nodiscard]] int pageCount() const { return pages_; }

protected:
    explicit PrintedPages(PrintHeader header) : header_(std::move(header)) {}

    // Lays out the content for pages whose body (between header and foot) has
    // this size in the painter's device pixels; returns how many pages it takes.
    virtual int layOut(QPainter& painter, const QSizeF& body) = 0;
    // Paints one page's body, its top-left corner at (0, 0).
    virtual void paintBody(QPainter& painter, int page, const QSizeF& body) = 0;

private:
    void paintFrame(QPainter& painter, int page, const QRectF& area) const;

    PrintHeader header_;
    int pages_ = 0;
};

// Pages of a text document (tables with header rows repeat them on every page).
class TextPages : public PrintedPages {
public:
    TextPages(PrintHeader header, std::unique_ptr<QTextDocument> document,
              QPageLayout::Orientation orientation = QPageLayout::Portrait);
    ~TextPages() override;

    [[nodiscard]] QPageLayout::Orientation orientation() const override { return orientation_; }
    [[nodiscard]] QTextDocument& document() { return *document_; }

protected:
    int layOut(QPainter& painter, const QSizeF& body) override;
    void paintBody(QPainter& painter, int page, const QSizeF& body) override;

private:
    std::unique_ptr<QTextDocument> document_;
    QPageLayout::Orientation orientation_;
};

// Today's date as page headers give it (ISO 8601, as a date written on a
// page of notes is read the same everywhere).
[[nodiscard]] QString PrintDate();

// Writes the pages as a PDF file, in full or not at all (an unwritable place
// is reported in *error and leaves any earlier file as it was).
[[nodiscard]] bool WritePdf(PrintedPages& pages, const QString& path, QString* error);

} // namespace corvane

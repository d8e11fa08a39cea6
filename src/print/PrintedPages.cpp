/*
 * Gives every printed form a common frame. PrintedPages::print opens a painter, measures the
 * header and footer bands and asks the subclass through layOut how many pages its body needs. For
 * each page it then paints the frame and, shifted below the header and clipped, the body.
 * TextPages fills the body from a QTextDocument cut into pages of the body's height. WritePdf runs
 * print into a PDF written through QSaveFile, so a failed print leaves any earlier file as it was.
 */
#include "print/PrintedPages.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>
#include <QTextFrame>

namespace corvane {

namespace {

// Translated in the context "Print", shared with the other files of its kind.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(Print)
};

constexpr qreal FramePointSize = 8;

// Points in the painter's device pixels.
qreal points(const QPainter& painter, qreal pt) {
    // Example: 10 pt on a 600 dpi device is 10 * 600 / 72, about 83 pixels.
    return pt * painter.device()->logicalDpiY() / 72.0;
}

} // namespace

PrintedPages::~PrintedPages() = default;

bool PrintedPages::print(QPagedPaintDevice& device, QString* error) {
    device.setPageOrientation(orientation());
    QPainter painter;
    if (!painter.begin(&device)) {
        *error = Tr::tr("The printer or the file could not be opened for printing.");
        return false;
    }
    // The painter's origin is the top-left corner of the area inside the margins.
    const QRectF area(0, 0, device.width(), device.height());
    QFont frameFont = painter.font();
    frameFont.setPointSizeF(FramePointSize);
    const qreal line = QFontMetricsF(frameFont, painter.device()).height();
    const qreal gap = points(painter, 10);
    // The body is the page less two header lines and a gap, and less one footer line and a gap.
    const qreal top = line * 2 + gap;    // two lines of header, a rule, then the body
    const qreal bottom = line + gap;     // the page number
    const QSizeF body(area.width(), area.height() - top - bottom);
    // layOut runs once before any page, so the total is known when the first footer prints "1 /
    // n"; a result below 1 still gives one page.
    pages_ = std::max(1, layOut(painter, body));
    for (int page = 0; page < pages_; ++page) {
        // The first page is open once the painter begins; each later one needs newPage.
        if (page > 0 && !device.newPage()) {
            *error = Tr::tr("The printer refused a new page.");
            painter.end();
            return false;
        }
        paintFrame(painter, page, area);
        // Saved and restored around the body, so its shift and clip do not reach the next page's
        // frame.
        painter.save();
        painter.translate(0, top);
        painter.setClipRect(QRectF(QPointF(0, 0), body));
        paintBody(painter, page, body);
        painter.restore();
    }
    if (!painter.end()) {
        *error = Tr::tr("The pages could not be finished.");
        return false;
    }
    return true;
}

void PrintedPages::paintFrame(QPainter& painter, int page, const QRectF& area) const {
    painter.save();
    QFont font = painter.font();
    font.setPointSizeF(FramePointSize);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const qreal line = QFontMetricsF(font, painter.device()).height();
    QFont bold = font;
    bold.setBold(true);
    painter.setFont(bold);
    painter.drawText(QRectF(0, 0, area.width(), line), Qt::AlignLeft | Qt::AlignVCenter,
                     header_.title);
    painter.setFont(font);
    painter.drawText(QRectF(0, 0, area.width(), line), Qt::AlignRight | Qt::AlignVCenter,
                     header_.date);
    QStringList where;
    if (!header_.witness.isEmpty())
        where.append(Tr::tr("Witness %1").arg(header_.witness));
    if (!header_.place.isEmpty())
        where.append(header_.place);
    painter.drawText(QRectF(0, line, area.width(), line), Qt::AlignLeft | Qt::AlignVCenter,
                     where.join(QStringLiteral(" — ")));
    painter.setPen(QPen(Qt::gray, points(painter, 0.5)));
    // The rule lies 3 pt below the two header lines, inside the 10 pt gap that print leaves above
    // the body.
    painter.drawLine(QPointF(0, line * 2 + points(painter, 3)),
                     QPointF(area.width(), line * 2 + points(painter, 3)));
    painter.setPen(Qt::black);
    // The page number is centred on the last line of the area, in the band that print keeps free
    // below the body.
    painter.drawText(QRectF(0, area.height() - line, area.width(), line),
                     Qt::AlignHCenter | Qt::AlignVCenter,
                     QStringLiteral("%1 / %2").arg(page + 1).arg(pages_));
    painter.restore();
}

TextPages::TextPages(PrintHeader header, std::unique_ptr<QTextDocument> document,
                     QPageLayout::Orientation orientation)
    : PrintedPages(std::move(header)), document_(std::move(document)), orientation_(orientation) {}

TextPages::~TextPages() = default;

int TextPages::layOut(QPainter& painter, const QSizeF& body) {
    // Laid out for the device itself, so point sizes come out right at its
    // resolution, and cut into pages of the body's height.
    document_->documentLayout()->setPaintDevice(painter.device());
    QTextFrameFormat root = document_->rootFrame()->frameFormat();
    root.setMargin(0);
    document_->rootFrame()->setFrameFormat(root);
    // Setting the page size makes pageCount the number of body-high pages the text fills.
    document_->setPageSize(body);
    return document_->pageCount();
}

void TextPages::paintBody(QPainter& painter, int page, const QSizeF& body) {
    // Shifting up by whole pages brings this page's slice of the single layout to the body's
    // origin; the clip names the same slice in document coordinates. Example: page index 2 of a
    // body 700 high draws document y 1400 to 2100.
    painter.translate(0, -page * body.height());
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = QRectF(QPointF(0, page * body.height()), body);
    // Text is drawn black whatever palette the desktop uses.
    context.palette.setColor(QPalette::Text, Qt::black);
    document_->documentLayout()->draw(&painter, context);
}

QString PrintDate() {
    return QDate::currentDate().toString(Qt::ISODate);
}

bool WritePdf(PrintedPages& pages, const QString& path, QString* error) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error =
            Tr::tr("Cannot write %1: %2").arg(QDir::toNativeSeparators(path), file.errorString());
        return false;
    }
    {
        QPdfWriter writer(&file);
        // 600 dpi sets the device pixels into which points() and the text layout convert point
        // sizes.
        writer.setResolution(600);
        writer.setCreator(QStringLiteral("Corvane"));
        writer.setTitle(pages.header().title);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        // cancelWriting drops the partial PDF, so the file at path is left as it was.
        if (!pages.print(writer, error)) {
            file.cancelWriting();
            return false;
        }
    }
    // The writer's block has ended, so the finished PDF is in the file before commit replaces the
    // target.
    if (!file.commit()) {
        *error =
            Tr::tr("Cannot write %1: %2").arg(QDir::toNativeSeparators(path), file.errorString());
        return false;
    }
    return true;
}

} // namespace corvane

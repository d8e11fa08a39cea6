/*
 * Draws the key to the synoptic table's marks by laying out writeVariantLegend's text in a new
 * QTextDocument for every size query, paint and accessible description, so nothing laid out is
 * kept and a font or base change counts from the next call. Every caller passes an em dash when no
 * base is set, so the sizes measured always match what is painted.
 */
#include "gui/SynopsisLegend.h"

#include "gui/VerseDocument.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>

namespace corvane {

namespace {

void layOutLegend(QTextDocument& document, const QFont& font, const QString& base,
                  qreal width) {
    document.setDefaultFont(font);
    document.setDocumentMargin(2);
    // A width of -1 leaves the text unwrapped, giving the one-line size that sizeHint and setBase
    // use; a positive width wraps the legend to it.
    document.setTextWidth(width);
    QTextCursor cursor(&document);
    writeVariantLegend(cursor, base);
}

} // namespace

SynopsisLegend::SynopsisLegend(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("SynopsisLegend"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    setAccessibleName(tr("Legend of the marks"));
    setBase({});
}

void SynopsisLegend::setBase(const QString& base) {
    base_ = base;
    // Painted, so a screen reader gets the same words as text.
    QTextDocument document;
    layOutLegend(document, font(), base_.isEmpty() ? QStringLiteral("—") : base_, -1);
    setAccessibleDescription(document.toPlainText());
    updateGeometry();
    update();
}

QSize SynopsisLegend::sizeHint() const {
    QTextDocument document;
    layOutLegend(document, font(), base_.isEmpty() ? QStringLiteral("—") : base_, -1);
    return document.size().toSize();
}

// Narrow windows wrap the legend rather than cut it.
QSize SynopsisLegend::minimumSizeHint() const {
    const QSize one = sizeHint();
    // A third of the one-line width with the one-line height; the layout then asks heightForWidth
    // for the taller wrapped height.
    return {one.width() / 3, one.height()};
}

int SynopsisLegend::heightForWidth(int width) const {
    QTextDocument document;
    layOutLegend(document, font(), base_.isEmpty() ? QStringLiteral("—") : base_, width);
    // Rounded to the nearest pixel, so a height of 41.5 gives 42.
    return int(document.size().height() + 0.5);
}

void SynopsisLegend::paintEvent(QPaintEvent*) {
    QTextDocument document;
    layOutLegend(document, font(), base_.isEmpty() ? QStringLiteral("—") : base_, width());
    QPainter painter(this);
    // On the table's ground, as its colours stand there.
    painter.fillRect(QRectF(QPointF(0, 0), document.size()), palette().base());
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = palette();
    document.documentLayout()->draw(&painter, context);
}

} // namespace corvane

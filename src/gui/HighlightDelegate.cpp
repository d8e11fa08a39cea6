/*
 * Paints cells that carry match spans in three steps. The style first draws the cell without its
 * text. The text is then shortened around the spans for the bold font and the available width, and
 * the spans are moved by the returned shift. Finally the text is drawn as rich text with each span
 * wrapped in a bold, coloured run. Cells without spans get the default painting. matchColours()
 * picks each run's ground and ink from the palette at paint time.
 */
#include "gui/HighlightDelegate.h"

#include "gui/ElideAround.h"
#include "gui/TextContrast.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextDocument>

namespace corvane {

void HighlightDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    const QVariant spans = index.data(SpansRole);
    if (!spans.isValid()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    // A 3 px inset on each side. Elision measures with the bold font so that the widened bold runs
    // still fit.
    const QRect area = item.rect.adjusted(3, 0, -3, 0);
    // A long text shows its matched word: the words before it may go.
    QFont bold = item.font;
    bold.setBold(true);
    const ElidedText shown = elideAround(item.text, spans.value<QList<QPoint>>(),
                                         QFontMetrics(bold), area.width());
    const QString& text = shown.text;
    // The style then draws the background, selection and focus without any text, so the text is
    // not drawn twice.
    item.text.clear();
    item.widget->style()->drawControl(QStyle::CE_ItemViewItem, &item, painter, item.widget);

    const auto [ground, ink] = matchColours(item.palette, item.state & QStyle::State_Selected);
    const QString matchStart = QStringLiteral("<b style=\"background-color:%1; color:%2\">")
                             .arg(ground.name(), ink.name());
    QString html;
    qsizetype done = 0;
    for (QPoint span : spans.value<QList<QPoint>>()) {
        span.rx() += shown.shift;
        // A span starting before the end of the last written one (an overlap, or one out of order)
        // is skipped, so no character is written twice. For example, with spans (0,3) and (2,4),
        // the second starts at 2 < 3 and is dropped.
        if (span.x() < done)
            continue;
        html += text.mid(done, span.x() - done).toHtmlEscaped();
        html += matchStart + text.mid(span.x(), span.y()).toHtmlEscaped() + QStringLiteral("</b>");
        done = span.x() + span.y();
    }
    html += text.mid(done).toHtmlEscaped();

    QTextDocument document;
    document.setDefaultFont(item.font);
    document.setDocumentMargin(0);
    document.setHtml(html);
    painter->save();
    // Centres the document vertically: in a 24 px high area, a 16 px high document starts 4 px
    // down.
    painter->translate(area.left(),
                       area.top() + (area.height() - document.size().height()) / 2);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = item.palette;
    // The plain text takes the selected-text colour in a selected row; the bold runs set their own
    // colours in their style.
    context.palette.setColor(QPalette::Text, item.state & QStyle::State_Selected
                                                 ? item.palette.highlightedText().color()
                                                 : item.palette.text().color());
    // Clipped to the inset area, so a line that is still too long does not spill into the
    // neighbouring cells.
    context.clip = QRectF(0, 0, area.width(), area.height());
    painter->setClipRect(context.clip);
    document.documentLayout()->draw(painter, context);
    painter->restore();
}

std::pair<QColor, QColor> HighlightDelegate::matchColours(const QPalette& palette, bool selected) {
    // A light palette always gets the fixed pale ground and dark ink, selected or not. A dark
    // palette swaps to base and text in a selected row, so the match stands apart from the row's
    // highlight.
    if (IsLightPalette(palette))
        return {QColor(0xff, 0xe0, 0x8a), QColor(0x10, 0x10, 0x10)};
    if (selected)
        return {palette.color(QPalette::Base), palette.color(QPalette::Text)};
    return {palette.color(QPalette::Highlight), palette.color(QPalette::HighlightedText)};
}

} // namespace corvane

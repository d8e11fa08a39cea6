#include "gui/HighlightDelegate.h"

#include "gui/ElideAround.h"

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
    const QRect area = item.rect.adjusted(3, 0, -3, 0);
    // A long text shows its matched word: the words before it may go.
    QFont bold = item.font;
    bold.setBold(true);
    const ElidedText shown = elideAround(item.text, spans.value<QList<QPoint>>(),
                                         QFontMetrics(bold), area.width());
    const QString& text = shown.text;
    item.text.clear();
    item.widget->style()->drawControl(QStyle::CE_ItemViewItem, &item, painter, item.widget);

    QString html;
    qsizetype done = 0;
    for (QPoint span : spans.value<QList<QPoint>>()) {
        span.rx() += shown.shift;
        if (span.x() < done)
            continue;
        html += text.mid(done, span.x() - done).toHtmlEscaped();
        html += QStringLiteral("<b style=\"background-color:#ffe08a; color:#101010\">") +
                text.mid(span.x(), span.y()).toHtmlEscaped() + QStringLiteral("</b>");
        done = span.x() + span.y();
    }
    html += text.mid(done).toHtmlEscaped();

    QTextDocument document;
    document.setDefaultFont(item.font);
    document.setDocumentMargin(0);
    document.setHtml(html);
    painter->save();
    painter->translate(area.left(),
                       area.top() + (area.height() - document.size().height()) / 2);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = item.palette;
    context.palette.setColor(QPalette::Text, item.state & QStyle::State_Selected
                                                 ? item.palette.highlightedText().color()
                                                 : item.palette.text().color());
    context.clip = QRectF(0, 0, area.width(), area.height());
    painter->setClipRect(context.clip);
    document.documentLayout()->draw(painter, context);
    painter->restore();
}

} // namespace corvane

#include "gui/VerseCellDelegate.h"

#include "gui/VerseDocument.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QPainter>
#include <QTextDocument>

namespace corvane {

namespace {

qreal wrapWidth(const QStyleOptionViewItem& option) {
    return option.features & QStyleOptionViewItem::WrapText ? qreal(option.rect.width()) : -1;
}

} // namespace

void VerseCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    const QVariant verse = index.data(VerseRole);
    if (!verse.canConvert<VerseCell>()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    item.text.clear();
    const QStyle* style = item.widget ? item.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, item.widget);

    const bool selected = item.state & QStyle::State_Selected;
    const QColor ground = selected ? item.palette.color(QPalette::Highlight)
                          : item.backgroundBrush.style() != Qt::NoBrush
                              ? item.backgroundBrush.color()
                              : item.palette.color(QPalette::Base);
    const QColor text =
        item.palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
    QTextDocument document;
    layOutVerse(document, verse.value<VerseCell>(), item.font, wrapWidth(item), ground, text);
    painter->save();
    painter->translate(item.rect.topLeft());
    painter->setClipRect(item.rect.translated(-item.rect.topLeft()));
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = item.palette;
    if (item.state & QStyle::State_Selected)
        context.palette.setColor(QPalette::Text, item.palette.color(QPalette::HighlightedText));
    document.documentLayout()->draw(painter, context);
    painter->restore();
}

QSize VerseCellDelegate::sizeHint(const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
    const QVariant verse = index.data(VerseRole);
    if (!verse.canConvert<VerseCell>())
        return QStyledItemDelegate::sizeHint(option, index);
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    QTextDocument document;
    layOutVerse(document, verse.value<VerseCell>(), item.font, wrapWidth(item));
    return document.size().toSize();
}

} // namespace corvane

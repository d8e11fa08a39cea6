/*
 * Paints and sizes table cells that hold a VerseCell in VerseRole. The verse is laid out in a
 * QTextDocument by layOutVerse, and under it comes either the StripRole image or, when that is
 * null, the StripNoteRole text. paint and sizeHint share the helpers in the anonymous namespace,
 * so the room sizeHint asks for (document size plus underSize) matches where paint puts the strip
 * or note. Cells without a VerseCell fall back to QStyledItemDelegate.
 */
#include "gui/VerseCellDelegate.h"

#include "gui/VerseDocument.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTextDocument>
#include <algorithm>

namespace corvane {

namespace {

// Pixels left of the strip or note; underSize also adds it below a strip, and to both sides of a
// note.
constexpr int StripMargin = 4;

// The cell's width when the view wraps text, else -1, which layOutVerse takes as no wrapping.
qreal wrapWidth(const QStyleOptionViewItem& option) {
    return option.features & QStyleOptionViewItem::WrapText ? qreal(option.rect.width()) : -1;
}

// The widest the strip or the note may be: the maximum, and in a wrapped
// table no wider than the cell, so that the columns still share the window.
int widthUnder(const QStyleOptionViewItem& option) {
    const qreal wrap = wrapWidth(option);
    int widest = VerseCellDelegate::MaximumStripWidth;
    if (wrap > 0)
        widest = std::min(widest, std::max(16, int(wrap) - 2 * StripMargin));
    return widest;
}

// The strip's size in the cell: its own, narrowed to the widest allowed.
QSize stripSize(const QImage& strip, int widest) {
    if (strip.width() <= widest)
        return strip.size();
    // Wider strips are scaled down with their aspect ratio kept, so a 1280x40 strip at a widest of
    // 640 becomes 640x20.
    return strip.size().scaled(widest, strip.height(), Qt::KeepAspectRatio);
}

QFont noteFont(const QFont& font) {
    QFont small = font;
    small.setItalic(true);
    return small;
}

// Where the note stands under the text: wrapped at the cell's width when the
// table wraps, else on one line.
QRect noteRect(const QString& note, const QStyleOptionViewItem& option) {
    const QFontMetrics metrics(noteFont(option.font));
    if (wrapWidth(option) > 0)
        return metrics.boundingRect(QRect(0, 0, widthUnder(option), 100000),
                                    Qt::TextWordWrap, note);
    return {0, 0, metrics.horizontalAdvance(note), metrics.height()};
}

// What stands under the text: the strip or the note.
QSize underSize(const QModelIndex& index, const QStyleOptionViewItem& option) {
    const QImage strip = index.data(VerseCellDelegate::StripRole).value<QImage>();
    if (!strip.isNull())
        return stripSize(strip, widthUnder(option)) + QSize(StripMargin, StripMargin);
    const QString note = index.data(VerseCellDelegate::StripNoteRole).toString();
    if (!note.isEmpty())
        return noteRect(note, option).size() + QSize(2 * StripMargin, 2);
    return {};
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
    // The text is cleared so the style draws only the background, selection and focus, and the
    // document draws the verse over them.
    item.text.clear();
    const QStyle* style = item.widget ? item.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, item.widget);

    const bool selected = item.state & QStyle::State_Selected;
    // Chosen as the colour the verse will sit on: the highlight when selected, else the item's own
    // background brush if it has one, else Base. layOutVerse uses it to keep the number and caret
    // readable.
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
    // After the translate, the clip is the cell's rectangle in local coordinates, so a strip or
    // note cannot spill into neighbouring cells.
    painter->setClipRect(item.rect.translated(-item.rect.topLeft()));
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = item.palette;
    // The layout draws unformatted text in the context's Text colour, so a selected cell's plain
    // words take HighlightedText.
    if (item.state & QStyle::State_Selected)
        context.palette.setColor(QPalette::Text, item.palette.color(QPalette::HighlightedText));
    document.documentLayout()->draw(painter, context);
    // The strip or note starts right under the laid-out text, as sizeHint counts it.
    const int top = int(document.size().height());
    const QImage strip = index.data(StripRole).value<QImage>();
    if (!strip.isNull()) {
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->drawImage(QRect(QPoint(StripMargin, top), stripSize(strip, widthUnder(item))),
                           strip);
    } else if (const QString note = index.data(StripNoteRole).toString(); !note.isEmpty()) {
        painter->setFont(noteFont(item.font));
        painter->setPen(item.palette.color(QPalette::PlaceholderText));
        const QRect place = noteRect(note, item).translated(StripMargin, top);
        painter->drawText(place.adjusted(0, 0, 1, 1),
                          wrapWidth(item) > 0 ? int(Qt::TextWordWrap) : 0, note);
    }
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
    // No colours are passed here: only the size matters, and the colours do not change it.
    layOutVerse(document, verse.value<VerseCell>(), item.font, wrapWidth(item));
    const QSize text = document.size().toSize();
    const QSize under = underSize(index, item);
    // The width is the wider of the text and what stands under it; the heights stack.
    return {std::max(text.width(), under.width()), text.height() + under.height()};
}

} // namespace corvane

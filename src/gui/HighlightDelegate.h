#pragma once

#include <QStyledItemDelegate>

namespace corvane {

// Draws a cell's text on one line with its matched words in bold on a
// highlight colour: the search panel's verses and notes. A text too long for
// the cell is cut so that its first matched word shows (ElideAround.h).
// Cells without SpansRole are drawn as usual.
class HighlightDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    // QList<QPoint>: (start, length) of the matched words in the cell's text.
    static constexpr int SpansRole = Qt::UserRole + 1;

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};

} // namespace corvane

#pragma once

#include <QColor>
#include <QStyledItemDelegate>
#include <utility>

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

    // The ground and text of a matched word in a cell of that palette: the
    // designed pale yellow under a light palette, else the palette's own
    // highlight (its plain text and ground in a selected row, which already
    // shows the highlight). Read at each paint, so a palette set while the
    // program runs is followed.
    [[nodiscard]] static std::pair<QColor, QColor> matchColours(const QPalette& palette,
                                                                bool selected);
};

} // namespace corvane

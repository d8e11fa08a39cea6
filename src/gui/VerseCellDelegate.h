#pragma once

#include <QStyledItemDelegate>

namespace corvane {

// Paints a cell of the synoptic table from its VerseRole (a VerseCell: the
// verse with its variant marks, see VerseDocument.h), on one line or wrapped
// at the column's width when the table wraps its text; cells without it are
// painted as usual. Under the text, the verse's line cut from the folio
// (StripRole, a QImage, at most MaximumStripWidth wide and never wider than a
// wrapped cell) or why there is none (StripNoteRole).
class VerseCellDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    static constexpr int VerseRole = Qt::UserRole + 1;
    static constexpr int StripRole = Qt::UserRole + 2;
    static constexpr int StripNoteRole = Qt::UserRole + 3;
    static constexpr int MaximumStripWidth = 640;

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const override;
};

} // namespace corvane

#pragma once

#include <QStyledItemDelegate>

namespace corvane {

// Paints a cell of the synoptic table from the HTML of its MarkedHtmlRole
// (the verse with its variant marks), on one line; cells without it are
// painted as usual.
class VerseCellDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    static constexpr int MarkedHtmlRole = Qt::UserRole + 1;

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const override;
};

} // namespace corvane

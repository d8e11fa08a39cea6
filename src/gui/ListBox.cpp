/*
 * Turns a QTreeWidget into a flat, read-only table. setRows builds one top-level item per row and
 * stores the row's index in the given list under SourceRowRole. That lets selectedRows, selectRows
 * and showRow keep using the caller's positions after sortByHeading has reordered the items.
 * Column widths come from the percentages through columnWidthsFor and are applied at construction
 * and on every viewport resize. GridDelegate paints the grid over the default cell painting.
 */
#include "gui/ListBox.h"

#include <QEvent>
#include <QHeaderView>
#include <QItemSelection>
#include <QKeyEvent>
#include <QPainter>
#include <QSet>
#include <QStyledItemDelegate>

namespace corvane {

namespace {

// Holds the row's index in the list given to setRows, kept on column 0 only; it survives sorting
// because it travels with the item.
constexpr int SourceRowRole = Qt::UserRole + 1;

// Grid lines of a list box: a thin dotted line under every row and a solid
// line of the given width between columns.
class GridDelegate : public QStyledItemDelegate {
public:
    GridDelegate(int verticalLineWidth, QObject* parent)
        : QStyledItemDelegate(parent), verticalLineWidth_(verticalLineWidth) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        // The default painting comes first so the lines are drawn on top of the cell's background
        // and selection.
        QStyledItemDelegate::paint(painter, option, index);
        // save and restore keep this pen and brush from leaking into the painting of the next
        // cell.
        painter->save();
        const QColor colour = option.palette.color(QPalette::Mid);
        painter->setPen(QPen(colour, 1, Qt::DotLine));
        const QRect cell = option.rect;
        painter->drawLine(cell.bottomLeft(), cell.bottomRight());
        // The last column gets no vertical bar, so the right edge of the list stays free of it.
        if (index.column() + 1 < index.model()->columnCount(index.parent())) {
            painter->setPen(Qt::NoPen);
            painter->setBrush(colour);
            // The bar lies inside the cell, against its right edge: with a width of 2 and a cell
            // spanning x 0 to 99 it covers x 98 and 99.
            painter->drawRect(cell.right() + 1 - verticalLineWidth_, cell.top(), verticalLineWidth_,
                              cell.height());
        }
        painter->restore();
    }

private:
    int verticalLineWidth_;
};

} // namespace

ListBox::ListBox(const QStringList& headings, const QList<int>& percentages,
                 QAbstractItemView::SelectionMode mode, int verticalLineWidth, QWidget* parent)
    : QTreeWidget(parent), percentages_(percentages) {
    setColumnCount(int(headings.size()));
    setHeaderLabels(headings);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(mode);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setDragDropMode(QAbstractItemView::NoDragDrop);
    setDragEnabled(false);
    setAcceptDrops(false);
    setSortingEnabled(false);
    setFrameShape(QFrame::StyledPanel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The delegate is parented to the list, which deletes it.
    setItemDelegate(new GridDelegate(verticalLineWidth, this));
    QHeaderView* heading = header();
    heading->setSectionsMovable(false);
    heading->setStretchLastSection(false);
    // Fixed sections stop the user from dragging widths; applyColumnWidths alone sets them.
    heading->setSectionResizeMode(QHeaderView::Fixed);
    heading->setSortIndicatorShown(false);
    heading->setSectionsClickable(true);
    for (int column = 0; column < columnCount(); ++column)
        headerItem()->setTextAlignment(column, Qt::AlignLeft | Qt::AlignVCenter);
    // Clicks always arrive here; sortByHeading ignores them unless setSortsOnHeadingClick enabled
    // sorting.
    connect(heading, &QHeaderView::sectionClicked, this, &ListBox::sortByHeading);
    // The viewport may not have its final size yet; viewportEvent recomputes the widths on each
    // resize.
    applyColumnWidths();
}

void ListBox::setRows(const QList<QStringList>& rows) {
    clear();
    // Forgetting the last sort column makes the next heading click sort ascending, whatever column
    // it is.
    sortColumn_ = -1;
    header()->setSortIndicatorShown(false);
    QList<QTreeWidgetItem*> items;
    items.reserve(rows.size());
    for (const QStringList& row : rows) {
        // A row with fewer cells than columns leaves the remaining cells empty.
        auto* item = new QTreeWidgetItem(row.mid(0, columnCount()));
        // The index is the item's position in the new list, which matches the row's position in
        // rows.
        item->setData(0, SourceRowRole, int(items.size()));
        items.append(item);
    }
    addTopLevelItems(items);
}

QList<QStringList> ListBox::shownRows() const {
    QList<QStringList> rows;
    for (int row = 0; row < topLevelItemCount(); ++row) {
        const QTreeWidgetItem* item = topLevelItem(row);
        QStringList texts;
        for (int column = 0; column < columnCount(); ++column)
            texts.append(item->text(column));
        rows.append(texts);
    }
    return rows;
}

QList<int> ListBox::selectedRows() const {
    QList<int> rows;
    const QList<QTreeWidgetItem*> items = selectedItems();
    for (const QTreeWidgetItem* item : items)
        rows.append(item->data(0, SourceRowRole).toInt());
    // The items come back in selection order, so sorting makes the result ascending in the
    // caller's terms.
    std::sort(rows.begin(), rows.end());
    return rows;
}

void ListBox::selectRows(const QList<int>& rows) {
    // Duplicates collapse, and positions that match no item are simply not found; an empty list
    // clears the selection.
    const QSet<int> wanted(rows.begin(), rows.end());
    QItemSelection selection;
    for (int row = 0; row < topLevelItemCount(); ++row)
        if (wanted.contains(topLevelItem(row)->data(0, SourceRowRole).toInt()))
            selection.select(model()->index(row, 0), model()->index(row, columnCount() - 1));
    // Going through the selection model leaves the current index and the scroll position as they
    // were.
    selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

void ListBox::showRow(int row) {
    for (int shown = 0; shown < topLevelItemCount(); ++shown) {
        QTreeWidgetItem* item = topLevelItem(shown);
        // A row that no item carries leaves the current row and the scroll position unchanged.
        if (item->data(0, SourceRowRole).toInt() != row)
            continue;
        // NoUpdate moves the current index without touching the selection.
        selectionModel()->setCurrentIndex(indexFromItem(item), QItemSelectionModel::NoUpdate);
        scrollToItem(item);
        return;
    }
}

QString ListBox::selectedText() const {
    QStringList lines;
    // The scan runs in shown order, so a sorted list copies in its sorted order; with nothing
    // selected the result is an empty string.
    for (int row = 0; row < topLevelItemCount(); ++row) {
        const QTreeWidgetItem* item = topLevelItem(row);
        if (!item->isSelected())
            continue;
        QStringList cells;
        for (int column = 0; column < columnCount(); ++column)
            cells.append(item->text(column));
        lines.append(cells.join(u'\t'));
    }
    return lines.join(u'\n');
}

void ListBox::keyPressEvent(QKeyEvent* event) {
    const QModelIndex current = currentIndex();
    const bool arrow = event->key() == Qt::Key_Down || event->key() == Qt::Key_Up;
    // This applies only when no row is selected; otherwise the arrow keys behave as usual.
    if (arrow && current.isValid() && !selectionModel()->hasSelection()) {
        selectionModel()->setCurrentIndex(current, QItemSelectionModel::ClearAndSelect |
                                                       QItemSelectionModel::Rows);
        event->accept();
        return;
    }
    QTreeWidget::keyPressEvent(event);
}

void ListBox::sortByHeading(int column) {
    if (!sortsOnHeadingClick_)
        return;
    // A second click on the same column flips the order. Clicks on columns 2, 2, 2 and then 0 give
    // ascending, descending, ascending, ascending.
    sortOrder_ = column == sortColumn_ && sortOrder_ == Qt::AscendingOrder ? Qt::DescendingOrder
                                                                           : Qt::AscendingOrder;
    sortColumn_ = column;
    header()->setSortIndicatorShown(true);
    sortItems(column, sortOrder_);
}

QList<int> ListBox::columnWidthsFor(int width) const {
    QList<int> widths;
    int used = 0;
    for (int column = 0; column < columnCount(); ++column) {
        if (column + 1 < columnCount()) {
            // A column without a percentage gets 0, and extra percentages are ignored.
            const int share = column < percentages_.size() ? percentages_.at(column) : 0;
            widths.append(width * share / 100);
            used += widths.last();
        } else {
            // The last column takes whatever is left, including the pixels lost to rounding down.
            // With percentages 30 and 50 over three columns and a width of 401 the widths are 120,
            // 200 and 81. The max keeps the width at 0 when the percentages add up to more than
            // 100.
            widths.append(std::max(0, width - used));
        }
    }
    return widths;
}

bool ListBox::viewportEvent(QEvent* event) {
    // The viewport shrinks when the vertical scroll bar appears; the columns
    // follow so that the last one is never cut.
    if (event->type() == QEvent::Resize)
        applyColumnWidths();
    return QTreeWidget::viewportEvent(event);
}

void ListBox::applyColumnWidths() {
    const QList<int> widths = columnWidthsFor(viewport()->width());
    for (int column = 0; column < widths.size(); ++column)
        header()->resizeSection(column, widths.at(column));
}

} // namespace corvane

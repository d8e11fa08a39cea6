#pragma once

#include <QList>
#include <QStringList>
#include <QTreeWidget>

namespace corvane {

// A multi-column list box as the window uses it: a heading row, columns whose
// widths are shares of the list's width (recomputed whenever the list is
// resized; the user cannot drag them), light grid lines between the cells, a
// vertical scroll bar only while needed and no drag and drop. Rows are
// addressed by their position in the list given to setRows, so a list that the
// user sorted by a heading click still answers in the caller's terms.
class ListBox : public QTreeWidget {
    Q_OBJECT

public:
    // percentages: one per column but the last, which takes the rest.
    ListBox(const QStringList& headings, const QList<int>& percentages,
            QAbstractItemView::SelectionMode mode, int verticalLineWidth,
            QWidget* parent = nullptr);

    // A heading click sorts the rows by that column (again: the other way).
    void setSortsOnHeadingClick(bool sorts) { sortsOnHeadingClick_ = sorts; }

    // Replaces every row, in this order and unsorted; a row's cells beyond the
    // column count are dropped.
    void setRows(const QList<QStringList>& rows);
    // The rows as shown, top to bottom.
    [[nodiscard]] QList<QStringList> shownRows() const;
    [[nodiscard]] QList<int> selectedRows() const; // ascending
    // Selects exactly these rows without touching the current row or the
    // scroll position.
    void selectRows(const QList<int>& rows);

    // The widths the columns take in a list whose rows are width wide.
    [[nodiscard]] QList<int> columnWidthsFor(int width) const;

protected:
    bool viewportEvent(QEvent* event) override;

private:
    void applyColumnWidths();
    void sortByHeading(int column);

    QList<int> percentages_;
    bool sortsOnHeadingClick_ = false;
    int sortColumn_ = -1;
    Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
};

} // namespace corvane

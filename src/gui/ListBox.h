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

    // Makes the row the current one (where the arrow keys move from) and
    // scrolls it into view, leaving the selection as it is.
    void showRow(int row);

    // The selected rows as shown, one line each, cells joined by tabs.
    [[nodiscard]] QString selectedText() const;

    // The widths the columns take in a list whose rows are width wide.
    [[nodiscard]] QList<int> columnWidthsFor(int width) const;

Q_SIGNALS:
    // The Copy command was given while the list had the keyboard focus.
    void copyRequested();

protected:
    bool viewportEvent(QEvent* event) override;
    // While nothing is selected, the first arrow key selects the current row
    // itself (the first row once the list has taken the focus) rather than
    // the one after it, so the keys move through the rows from the first.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void applyColumnWidths();
    void sortByHeading(int column);

    QList<int> percentages_;
    bool sortsOnHeadingClick_ = false;
    int sortColumn_ = -1;
    Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
};

} // namespace corvane

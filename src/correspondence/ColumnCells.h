#pragma once

#include <QList>
#include <QString>
#include <QStringView>

namespace corvane {

// The cells of one column of a correspondence table, held flat: the text of
// every entry in one buffer, each appearance a small record, the entries (an
// entry is what a cell holds, compared without regard to letter case) found
// through a table of indices. A malformed table may name a hundred thousand
// columns or repeat one entry on every line; a dictionary or a string per
// cell made such a table cost hundreds of megabytes and seconds to load.
class ColumnCells {
public:
    struct Cell {
        qint64 row;
        qint32 text; // the cell's own spelling: offset and length in text_
        qint32 length;
        qint32 entry;    // index in entries_
        qint32 nextSame; // the next appearance of the same entry, or -1
    };
    struct Entry {
        qint32 firstCell;
        qint32 lastCell;
        qint32 folded; // the folded spelling: offset and length in text_
        qint32 foldedLength;
    };

    // Records one appearance of an entry in a row; returns true when it is
    // the entry's first appearance in the column.
    bool append(QStringView entry, qint64 row);
    // Room for this many cells more; the loader knows each column's count.
    void reserve(qsizetype cells) { cells_.reserve(cells_.size() + cells); }
    // Gives back what the lists hold beyond their size, once loaded.
    void squeeze();

    // The entry spelt key (letter case aside), or -1.
    [[nodiscard]] qint32 findEntry(QStringView key) const;

    [[nodiscard]] qsizetype entryCount() const { return entries_.size(); }
    [[nodiscard]] const Entry& entry(qint32 index) const { return entries_.at(index); }
    [[nodiscard]] const Cell& cell(qint32 index) const { return cells_.at(index); }
    [[nodiscard]] QStringView text(const Cell& cell) const {
        return QStringView(text_).mid(cell.text, cell.length);
    }
    [[nodiscard]] bool isFirst(qint32 index) const {
        return entries_.at(cells_.at(index).entry).firstCell == index;
    }

    // The repeated appearances (every one but an entry's first), in order.
    [[nodiscard]] const QList<qint32>& repeats() const { return repeats_; }
    // One first appearance for each row where entries appear first, the
    // earliest of that row, in the order the rows were met.
    [[nodiscard]] const QList<qint32>& rowHeads() const { return rowHeads_; }

    // Calls f(cell index) for every cell of the row, in the order appended.
    template <typename F> void forEachCellOfRow(qint64 row, F f) const {
        if (!rowOrdered_) {
            for (qint32 index = 0; index < cells_.size(); ++index)
                if (cells_.at(index).row == row)
                    f(index);
            return;
        }
        for (qint32 index = firstCellOfRow(row);
             index < cells_.size() && cells_.at(index).row == row; ++index)
            f(index);
    }

    // The entries first seen in the row, joined by ", "; false when none is
    // (an entry may be empty, so an empty text does not tell).
    bool firstEntriesOfRow(qint64 row, QString& joined) const;

private:
    [[nodiscard]] qint32 firstCellOfRow(qint64 row) const;
    [[nodiscard]] qint32 findFolded(QStringView key) const;
    [[nodiscard]] QStringView folded(qint32 entry) const {
        const Entry& e = entries_.at(entry);
        return QStringView(text_).mid(e.folded, e.foldedLength);
    }
    qint32 appendText(QStringView text);
    void index(qint32 entry);

    QString text_;
    QList<Cell> cells_;
    QList<Entry> entries_;
    QList<qint32> repeats_;
    QList<qint32> rowHeads_;
    // Open addressing over entries_ (entry + 1, 0 for a free slot); empty
    // while the column has few entries, which are then compared in turn.
    QList<qint32> slots_;
    // Rows came in file order, so a row's cells are found by bisection.
    bool rowOrdered_ = true;
};

} // namespace corvane

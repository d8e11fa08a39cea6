#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QString>
#include <functional>

namespace corvane {

// Finds a cell's column from the bytes of its name, without decoding and
// folding the name of every cell. Tables are regular, so the column of the
// same cell on the line before is tried first; then the few spellings met
// first, compared in turn; a malformed table may name a new column on every
// line, and the spellings past the first few are hashed.
class ColumnFinder {
public:
    // Gives the position of a spelling not met before (creating its column).
    explicit ColumnFinder(std::function<qsizetype(const QString&)> newSpelling)
        : newSpelling_(std::move(newSpelling)) {}

    // The column of the cell-th cell of its line.
    qsizetype find(QByteArrayView name, qsizetype cell);

private:
    qsizetype lookUp(QByteArrayView name);

    std::function<qsizetype(const QString&)> newSpelling_;
    QList<std::pair<QByteArray, qsizetype>> lineBefore_;
    QList<std::pair<QByteArray, qsizetype>> few_;
    QHash<QByteArray, qsizetype> many_;
};

// The cells of a table as its file lists them, gathered before they go to
// their columns: a column then receives all its cells at once, in file order,
// which keeps a table of thousands of columns from visiting each of them on
// every line.
class PendingCells {
public:
    void add(qsizetype column, qint64 row, QByteArrayView entry);
    // Calls take(column, entry, row) for every cell, column by column (in
    // order of position), each column's cells in file order; count(column,
    // cells) comes before a column's first cell.
    void deliver(qsizetype columns, const std::function<void(qsizetype, qsizetype)>& count,
                 const std::function<void(qsizetype, QStringView, qint64)>& take) const;

private:
    struct Cell {
        qint64 row;
        qsizetype text;
        qsizetype column;
        qsizetype length;
    };
    QString text_;
    QList<Cell> cells_;
};

} // namespace corvane

/*
 * Holds the two stages of reading a table. ColumnFinder turns a cell name's bytes into a column
 * position. It tries the same cell of the previous line, then a short list, then a hash, and calls
 * newSpelling_ only for bytes never met. PendingCells keeps every entry in one shared string and
 * later hands them out grouped by column.
 */
#include "correspondence/TableReading.h"

#include <algorithm>

namespace corvane {

qsizetype ColumnFinder::find(QByteArrayView name, qsizetype cell) {
    if (cell < lineBefore_.size() && QByteArrayView(lineBefore_.at(cell).first) == name)
        return lineBefore_.at(cell).second;
    const qsizetype position = lookUp(name);
    // Cells arrive numbered 0, 1, 2… on each line, so cell is at most one past the cache's end and
    // the cache grows by one pair at a time.
    if (cell < lineBefore_.size())
        lineBefore_[cell] = {name.toByteArray(), position};
    else if (cell == lineBefore_.size())
        lineBefore_.append({name.toByteArray(), position});
    return position;
}

qsizetype ColumnFinder::lookUp(QByteArrayView name) {
    constexpr qsizetype FewSpellings = 16;
    for (const auto& [bytes, position] : std::as_const(few_))
        if (bytes == name)
            return position;
    if (!many_.isEmpty()) {
        // A key over the line's own bytes: no copy for a spelling already met.
        const auto met = many_.constFind(QByteArray::fromRawData(name.data(), name.size()));
        if (met != many_.cend())
            return met.value();
    }
    const qsizetype position = newSpelling_(QString::fromUtf8(name));
    // The first 16 new spellings are compared in turn; the 17th and later ones go to the hash.
    if (few_.size() < FewSpellings)
        few_.append({name.toByteArray(), position});
    else
        many_.insert(name.toByteArray(), position);
    return position;
}

void PendingCells::add(qsizetype column, qint64 row, QByteArrayView entry) {
    const qsizetype text = text_.size();
    // Entries are laisse numbers, plain ASCII, copied without decoding.
    if (std::any_of(entry.begin(), entry.end(), [](char c) { return uchar(c) >= 0x80; }))
        text_.append(QString::fromUtf8(entry));
    else
        text_.append(QLatin1StringView(entry));
    // A cell records an offset and length in UTF-16 units. For example, after "003", adding "12"
    // stores offset 3, length 2.
    cells_.append({row, text, column, text_.size() - text});
}

void PendingCells::deliver(qsizetype columns,
                           const std::function<void(qsizetype, qsizetype)>& count,
                           const std::function<void(qsizetype, QStringView, qint64)>& take) const {
    // A stable counting sort of the cells by column.
    QList<qsizetype> start(columns + 1, 0);
    for (const Cell& cell : cells_)
        ++start[cell.column + 1];
    for (qsizetype column = 0; column < columns; ++column)
        start[column + 1] += start[column];
    QList<qsizetype> next = start;
    QList<qsizetype> order(cells_.size());
    for (qsizetype i = 0; i < cells_.size(); ++i)
        order[next[cells_.at(i).column]++] = i;

    for (qsizetype column = 0; column < columns; ++column) {
        count(column, start.at(column + 1) - start.at(column));
        for (qsizetype at = start.at(column); at < start.at(column + 1); ++at) {
            const Cell& cell = cells_.at(order.at(at));
            take(column, QStringView(text_).mid(cell.text, cell.length), cell.row);
        }
    }
}

} // namespace corvane

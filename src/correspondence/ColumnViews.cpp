/*
 * Presents a column's flat cells as dictionary- and list-like views, computing every answer on
 * demand from ColumnCells. FirstRowOfEntry goes from an entry through findEntry to its first
 * cell's row. FirstEntriesOfRow walks rowHeads for its keys and asks firstEntriesOfRow for each
 * value. RepeatedEntries and RepeatedRows both read the repeats list, so index i of each describes
 * the same appearance. Each view holds only a pointer, which must be set before any call, since
 * size() dereferences it.
 */
#include "correspondence/ColumnViews.h"

namespace corvane {

const qint64* FirstRowOfEntry::find(QStringView entry) const {
    const qint32 found = cells_->findEntry(entry);
    // The pointer points into the column's cell list, so a later append to the column can
    // invalidate it.
    return found < 0 ? nullptr : &cells_->cell(cells_->entry(found).firstCell).row;
}

qint64 FirstRowOfEntry::value(QStringView entry) const {
    const qint64* row = find(entry);
    // Row 0 is also a real row, so contains or find is the way to tell a missing entry apart.
    return row ? *row : 0;
}

qint64 FirstEntriesOfRow::const_iterator::key() const {
    // The rowHeads list has one head per row, so iterating it visits each row with a first
    // appearance once.
    return cells_->cell(cells_->rowHeads().at(head_)).row;
}

QString FirstEntriesOfRow::const_iterator::value() const {
    QString joined;
    cells_->firstEntriesOfRow(key(), joined);
    return joined;
}

bool FirstEntriesOfRow::contains(qint64 row) const {
    QString joined;
    // Goes by the returned bool and not by the text: a row whose only new entry is empty still
    // counts.
    return cells_->firstEntriesOfRow(row, joined);
}

QString FirstEntriesOfRow::value(qint64 row) const {
    QString joined;
    cells_->firstEntriesOfRow(row, joined);
    return joined;
}

QHash<qint64, QString> FirstEntriesOfRow::toHash() const {
    QHash<qint64, QString> hash;
    hash.reserve(size());
    for (auto it = cbegin(); it != cend(); ++it)
        hash.insert(it.key(), it.value());
    return hash;
}

bool operator==(const FirstEntriesOfRow& view, const QHash<qint64, QString>& hash) {
    if (view.size() != hash.size())
        return false;
    for (auto it = view.cbegin(); it != view.cend(); ++it) {
        const auto found = hash.constFind(it.key());
        // With equal sizes and every view key found with the same text, the hash can hold no extra
        // keys.
        if (found == hash.cend() || found.value() != it.value())
            return false;
    }
    return true;
}

QString RepeatedEntries::at(qsizetype i) const {
    return cells_->text(cells_->cell(cells_->repeats().at(i))).toString();
}

QStringList RepeatedEntries::toList() const {
    QStringList list;
    list.reserve(size());
    for (qsizetype i = 0; i < size(); ++i)
        list.append(at(i));
    return list;
}

bool operator==(const RepeatedEntries& view, const QStringList& list) {
    if (view.size() != list.size())
        return false;
    for (qsizetype i = 0; i < list.size(); ++i)
        if (view.cells_->text(view.cells_->cell(view.cells_->repeats().at(i))) != list.at(i))
            return false;
    return true;
}

QList<qint64> RepeatedRows::toList() const {
    QList<qint64> list;
    list.reserve(size());
    for (qsizetype i = 0; i < size(); ++i)
        list.append(at(i));
    return list;
}

QDebug operator<<(QDebug debug, const FirstEntriesOfRow& view) {
    return debug << view.toHash();
}

QDebug operator<<(QDebug debug, const RepeatedEntries& view) {
    return debug << view.toList();
}

QDebug operator<<(QDebug debug, const RepeatedRows& view) {
    return debug << view.toList();
}

} // namespace corvane

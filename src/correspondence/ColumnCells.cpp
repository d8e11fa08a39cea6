#include "correspondence/ColumnCells.h"

#include <QHashFunctions>
#include <algorithm>

namespace corvane {

namespace {

// Up to this many entries a column compares them in turn: most columns of a
// malformed table hold one or two, and a table of indices would cost more.
constexpr qsizetype FewEntries = 8;

// The entry as the column compares it. Laisse numbers are plain ASCII with
// nothing to fold, so most cells need no copy.
QStringView Folded(QStringView entry, QString& scratch) {
    const bool plain = std::all_of(entry.begin(), entry.end(), [](QChar c) {
        return c.unicode() < 0x80 && !(c.unicode() >= u'A' && c.unicode() <= u'Z');
    });
    if (plain)
        return entry;
    scratch = entry.toString().toCaseFolded();
    return scratch;
}

} // namespace

bool ColumnCells::append(QStringView entry, qint64 row) {
    QString scratch;
    const QStringView key = Folded(entry, scratch);
    const auto cellIndex = qint32(cells_.size());
    if (!cells_.isEmpty() && row < cells_.constLast().row)
        rowOrdered_ = false;
    const auto length = qint32(entry.size());
    const qint32 found = findFolded(key);
    if (found < 0) {
        const qint32 text = appendText(entry);
        const qint32 foldedText = key == entry ? text : appendText(key);
        const auto entryIndex = qint32(entries_.size());
        entries_.append({cellIndex, cellIndex, foldedText, qint32(key.size())});
        cells_.append({row, text, length, entryIndex, -1});
        index(entryIndex);
        const bool rowKnown =
            !rowHeads_.isEmpty() &&
            (cells_.at(rowHeads_.constLast()).row == row ||
             (!rowOrdered_ && std::any_of(rowHeads_.cbegin(), rowHeads_.cend(), [&](qint32 head) {
                 return cells_.at(head).row == row;
             })));
        if (!rowKnown)
            rowHeads_.append(cellIndex);
        return true;
    }

    // A repeat spelt as before shares the text already held.
    const Entry& known = entries_.at(found);
    const Cell& first = cells_.at(known.firstCell);
    qint32 text = first.text;
    if (entry != this->text(first))
        text = entry == folded(found) ? known.folded : appendText(entry);
    cells_.append({row, text, length, found, -1});
    cells_[known.lastCell].nextSame = cellIndex;
    entries_[found].lastCell = cellIndex;
    repeats_.append(cellIndex);
    return false;
}

void ColumnCells::squeeze() {
    text_.squeeze();
    cells_.squeeze();
    entries_.squeeze();
    repeats_.squeeze();
    rowHeads_.squeeze();
}

qint32 ColumnCells::findEntry(QStringView key) const {
    QString scratch;
    return findFolded(Folded(key, scratch));
}

qint32 ColumnCells::findFolded(QStringView key) const {
    if (slots_.isEmpty()) {
        for (qint32 entry = 0; entry < entries_.size(); ++entry)
            if (folded(entry) == key)
                return entry;
        return -1;
    }
    const size_t mask = size_t(slots_.size()) - 1;
    for (size_t slot = qHash(key) & mask; slots_.at(slot) != 0; slot = (slot + 1) & mask)
        if (folded(slots_.at(slot) - 1) == key)
            return slots_.at(slot) - 1;
    return -1;
}

qint32 ColumnCells::appendText(QStringView text) {
    const auto offset = qint32(text_.size());
    text_.append(text);
    return offset;
}

void ColumnCells::index(qint32 entry) {
    if (entries_.size() <= FewEntries)
        return;
    // Kept at most half full, so that a search ends soon at a free slot.
    if (entries_.size() * 2 > slots_.size()) {
        slots_.fill(0, std::max<qsizetype>(32, slots_.size() * 2));
        for (qint32 known = 0; known < entry; ++known)
            index(known);
    }
    const size_t mask = size_t(slots_.size()) - 1;
    size_t slot = qHash(folded(entry)) & mask;
    while (slots_.at(slot) != 0)
        slot = (slot + 1) & mask;
    slots_[slot] = entry + 1;
}

qint32 ColumnCells::firstCellOfRow(qint64 row) const {
    const auto it = std::lower_bound(cells_.cbegin(), cells_.cend(), row,
                                     [](const Cell& cell, qint64 r) { return cell.row < r; });
    return qint32(it - cells_.cbegin());
}

bool ColumnCells::firstEntriesOfRow(qint64 row, QString& joined) const {
    bool any = false;
    forEachCellOfRow(row, [&](qint32 index) {
        if (!isFirst(index))
            return;
        if (any)
            joined += u", ";
        joined += text(cells_.at(index));
        any = true;
    });
    return any;
}

} // namespace corvane

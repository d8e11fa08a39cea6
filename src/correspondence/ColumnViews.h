#pragma once

#include "correspondence/ColumnCells.h"

#include <QDebug>
#include <QHash>
#include <QList>
#include <QStringList>

namespace corvane {

// Read-only views of one column's cells, under the names and with the
// meaning of the dictionaries and lists a column has always offered (see
// CorrespItem). They hold no data of their own: the column keeps its cells
// flat, and a view reads them where they are.

// LaisseNumDic: entry -> the row of its first appearance, letter case aside.
class FirstRowOfEntry {
public:
    explicit FirstRowOfEntry(const ColumnCells* cells = nullptr) : cells_(cells) {}
    [[nodiscard]] qsizetype size() const { return cells_->entryCount(); }
    [[nodiscard]] bool isEmpty() const { return size() == 0; }
    [[nodiscard]] bool contains(QStringView entry) const { return find(entry) != nullptr; }
    // The row, or 0 for an entry the column does not hold.
    [[nodiscard]] qint64 value(QStringView entry) const;
    [[nodiscard]] const qint64* find(QStringView entry) const;

private:
    const ColumnCells* cells_;
};

// RefNumDic: row -> the entries first seen in it, joined by ", ".
class FirstEntriesOfRow {
public:
    class const_iterator {
    public:
        const_iterator(const ColumnCells* cells, qsizetype head) : cells_(cells), head_(head) {}
        [[nodiscard]] qint64 key() const;
        [[nodiscard]] QString value() const;
        const_iterator& operator++() {
            ++head_;
            return *this;
        }
        friend bool operator==(const const_iterator&, const const_iterator&) = default;

    private:
        const ColumnCells* cells_;
        qsizetype head_;
    };

    explicit FirstEntriesOfRow(const ColumnCells* cells = nullptr) : cells_(cells) {}
    [[nodiscard]] qsizetype size() const { return cells_->rowHeads().size(); }
    [[nodiscard]] bool isEmpty() const { return size() == 0; }
    [[nodiscard]] bool contains(qint64 row) const;
    // The entries, or an empty text for a row where none appears first.
    [[nodiscard]] QString value(qint64 row) const;
    [[nodiscard]] const_iterator cbegin() const { return {cells_, 0}; }
    [[nodiscard]] const_iterator cend() const { return {cells_, size()}; }
    [[nodiscard]] const_iterator begin() const { return cbegin(); }
    [[nodiscard]] const_iterator end() const { return cend(); }
    [[nodiscard]] QHash<qint64, QString> toHash() const;
    friend bool operator==(const FirstEntriesOfRow& view, const QHash<qint64, QString>& hash);

private:
    const ColumnCells* cells_;
};

// Supp_LN and Supp_Ref: the entry and the row of every repeated appearance,
// in file order, as two parallel lists.
class RepeatedEntries {
public:
    explicit RepeatedEntries(const ColumnCells* cells = nullptr) : cells_(cells) {}
    [[nodiscard]] qsizetype size() const { return cells_->repeats().size(); }
    [[nodiscard]] bool isEmpty() const { return size() == 0; }
    [[nodiscard]] QString at(qsizetype i) const;
    [[nodiscard]] QStringList toList() const;
    friend bool operator==(const RepeatedEntries& view, const QStringList& list);

private:
    const ColumnCells* cells_;
};

class RepeatedRows {
public:
    explicit RepeatedRows(const ColumnCells* cells = nullptr) : cells_(cells) {}
    [[nodiscard]] qsizetype size() const { return cells_->repeats().size(); }
    [[nodiscard]] bool isEmpty() const { return size() == 0; }
    [[nodiscard]] qint64 at(qsizetype i) const { return cells_->cell(cells_->repeats().at(i)).row; }
    [[nodiscard]] QList<qint64> toList() const;
    friend bool operator==(const RepeatedRows& view, const QList<qint64>& list) {
        return view.toList() == list;
    }

private:
    const ColumnCells* cells_;
};

QDebug operator<<(QDebug debug, const FirstEntriesOfRow& view);
QDebug operator<<(QDebug debug, const RepeatedEntries& view);
QDebug operator<<(QDebug debug, const RepeatedRows& view);

} // namespace corvane

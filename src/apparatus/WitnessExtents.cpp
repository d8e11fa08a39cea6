/*
 * Builds, from the correspondence tables, the first and last row at which each column holds a
 * laisse. It then answers whether a place lies inside a witness's extent, or at its first or last
 * row. The constructor fills columns_ and lastRow_. columns_ is keyed by case-folded name, so one
 * name can gather columns from several tables; lastRow_ has one entry per table. The queries map
 * reference numbers back to rows through rowsOf. tables_ is held by reference, so the tables must
 * outlive the object.
 */
#include "apparatus/WitnessExtents.h"

#include "base/NumberText.h"
#include "correspondence/Correspondance.h"

namespace corvane {

// lastRow takes every row key, laisse or not, so ends can tell whether a table goes on past a
// column's last laisse.
WitnessExtents::WitnessExtents(const QList<Correspondance>& tables) : tables_(tables) {
    for (qsizetype t = 0; t < tables.size(); ++t) {
        qint64 lastRow = -1;
        const QList<CorrespItem>& items = tables.at(t).Items;
        for (qsizetype i = 0; i < items.size(); ++i) {
            Column column{t, i, -1, -1};
            for (auto it = items.at(i).RefNumDic.cbegin(); it != items.at(i).RefNumDic.cend();
                 ++it) {
                lastRow = std::max(lastRow, it.key());
                bool laisse = false;
                // A row counts as holding a laisse when any comma-separated entry there reads as a
                // number above 0.
                for (const QString& entry : it.value().split(u','))
                    laisse = laisse || ReadNumber(entry) > 0;
                if (!laisse)
                    continue;
                // The keys are compared explicitly rather than relying on the map's iteration
                // order; a column with no laisse row keeps first and last at -1.
                if (column.first < 0 || it.key() < column.first)
                    column.first = it.key();
                column.last = std::max(column.last, it.key());
            }
            columns_[items.at(i).Name.toCaseFolded()].append(column);
        }
        lastRow_.append(lastRow);
    }
}

QList<qint64> WitnessExtents::rowsOf(const Column& column,
                                     const std::set<qint64>& references) const {
    QList<qint64> rows;
    const CorrespItem& item = tables_.at(column.table).Items.at(column.item);
    // Each reference is formatted with Format000 and the item appends the matching rows, in the
    // set's ascending order.
    for (const qint64 reference : references)
        item.getRefNum(Format000(reference), rows);
    return rows;
}

bool WitnessExtents::inside(const QString& witness, const Known& known) const {
    for (const Column& column : columns_.value(witness.toCaseFolded())) {
        if (column.first < 0)
            continue; // this table never gives it a laisse
        const QList<CorrespItem>& items = tables_.at(column.table).Items;
        for (qsizetype i = 0; i < items.size(); ++i) {
            const auto place = known.constFind(items.at(i).Name.toCaseFolded());
            // The first other column of the same table that the caller knows and that yields a row
            // decides. For example, with first 3 and last 10, row 7 gives true, while row 3 or 10
            // gives false.
            if (i == column.item || place == known.cend() || place->empty())
                continue;
            // Only table and item matter to rowsOf; the 0, 0 are not read.
            const QList<qint64> rows = rowsOf({column.table, i, 0, 0}, *place);
            if (!rows.isEmpty()) {
                const qint64 row = rows.first();
                return row > column.first && row < column.last;
            }
        }
    }
    return true;
}

bool WitnessExtents::begins(const QString& witness, const std::set<qint64>& references) const {
    // first > 0 leaves out a column whose first laisse is row 0, since nothing precedes it.
    for (const Column& column : columns_.value(witness.toCaseFolded()))
        if (column.first > 0 && rowsOf(column, references).contains(column.first))
            return true;
    return false;
}

bool WitnessExtents::ends(const QString& witness, const std::set<qint64>& references) const {
    // A last laisse on the table's final row is no end, as no place follows it.
    for (const Column& column : columns_.value(witness.toCaseFolded()))
        if (column.last >= 0 && column.last < lastRow_.at(column.table) &&
            rowsOf(column, references).contains(column.last))
            return true;
    return false;
}

} // namespace corvane

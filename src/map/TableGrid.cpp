/*
 * Rebuilds a correspondence table row by row. Each item is a column, and each of its entries
 * (keyed by row, split on ", ") becomes a cell holding a laisse number. Each paired
 * Supp_Ref/Supp_LN entry becomes one too. A QMap keyed by row yields the rows in ascending order,
 * and only rows that hold a cell.
 */
#include "map/TableGrid.h"

#include "base/NumberText.h"
#include "correspondence/Correspondance.h"
#include "map/MapLog.h"

#include <QMap>

namespace corvane {

namespace {

// Non-positive numbers become 0; only entries other than empty or "0" are logged.
qint64 readEntry(const QString& table, const QString& column, qint64 row, QStringView entry) {
    const qint64 number = ReadNumber(entry);
    if (number <= 0 && !entry.isEmpty() && entry != u"0")
        qCWarning(lcMap) << "table" << table << "row" << row << "column" << column << "entry"
                         << entry << "is not a laisse number; taken as none";
    return number > 0 ? number : 0;
}

} // namespace

TableGrid ReadTableGrid(const Correspondance& table) {
    TableGrid grid;
    grid.name = table.Name;
    QMap<qint64, QList<TableGrid::Cell>> rows;
    for (qint32 column = 0; column < table.Items.size(); ++column) {
        const CorrespItem& item = table.Items.at(column);
        grid.columns.append(item.Name);
        const auto add = [&](qint64 row, QStringView entry) {
            rows[row].append({column, readEntry(table.Name, item.Name, row, entry)});
        };
        // Entries first seen in one row are joined by ", " there.
        for (auto it = item.RefNumDic.cbegin(); it != item.RefNumDic.cend(); ++it) {
            // The joined text is built for the asking: held here while cut.
            const QString entries = it.value();
            for (const QStringView entry : QStringView(entries).split(u", "))
                add(it.key(), entry);
        }
        // Pairs run only to the shorter of the two lists.
        for (qsizetype i = 0; i < item.Supp_Ref.size() && i < item.Supp_LN.size(); ++i)
            add(item.Supp_Ref.at(i), item.Supp_LN.at(i));
    }
    grid.rows.reserve(rows.size());
    for (auto it = rows.begin(); it != rows.end(); ++it) {
        // The sort is stable, so cells of one column keep their order: split entries first, then
        // Supp ones.
        std::stable_sort(it->begin(), it->end(),
                         [](const auto& a, const auto& b) { return a.column < b.column; });
        grid.rows.append({it.key(), std::move(it.value())});
    }
    return grid;
}

} // namespace corvane

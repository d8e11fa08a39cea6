#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace corvane {

class Correspondance;

// One correspondence table turned back into its rows, with every entry read
// as a number, for walking the table in the poem's order (the table itself
// answers lookups by laisse, not by row).
struct TableGrid {
    struct Cell {
        qint32 column = 0;    // index in columns
        qint64 reference = 0; // the laisse; 0 where the witness has none ("0" or empty)
    };
    struct Row {
        qint64 row = 0;
        QList<Cell> cells; // by column; a column may stand more than once
    };

    QString name;
    QStringList columns; // column names in the table's order
    QList<Row> rows;     // ascending; rows without any cell are left out
};

// The rows of the table. An entry that is neither empty, "0" nor a positive
// number is logged and counts as no laisse.
[[nodiscard]] TableGrid ReadTableGrid(const Correspondance& table);

} // namespace corvane

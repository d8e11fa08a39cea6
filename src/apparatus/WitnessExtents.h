#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <set>

namespace corvane {

class Correspondance;

// Where each column of the correspondence tables holds laisses: its first
// and last row with one. Rows are the places of the poem in a table's order,
// the one order all witnesses share (each column numbers its laisses in its
// own witness's reference numbering). A witness the tables give no laisse at
// a place has a lacuna there when the place lies between its first and last
// row; before or after, it has not begun yet or has ended.
class WitnessExtents {
public:
    explicit WitnessExtents(const QList<Correspondance>& tables);

    // The rows, in each table that has the witness's column, where the laisses
    // stand: what the caller knows of the place, per witness (names matched
    // without regard to letter case).
    using Known = QHash<QString, std::set<qint64>>;

    // Whether a witness lacking the place lies inside its extent there.
    // Without a table that places both it and a known witness: true.
    [[nodiscard]] bool inside(const QString& witness, const Known& known) const;
    // Whether the witness's laisses here hold its first (begins) or last
    // (ends) row of a table that has places before (after) it.
    [[nodiscard]] bool begins(const QString& witness, const std::set<qint64>& references) const;
    [[nodiscard]] bool ends(const QString& witness, const std::set<qint64>& references) const;

private:
    struct Column {
        qsizetype table = 0;
        qsizetype item = 0;
        qint64 first = -1;
        qint64 last = -1;
    };
    [[nodiscard]] QList<qint64> rowsOf(const Column& column,
                                       const std::set<qint64>& references) const;

    const QList<Correspondance>& tables_;
    QHash<QString, QList<Column>> columns_; // case-folded name -> its columns
    QList<qint64> lastRow_;                 // per table
};

} // namespace corvane

#include "synopsis/PlaceFinder.h"

#include "base/NumberText.h"
#include "correspondence/Correspondance.h"

#include <QHash>

namespace corvane {

using namespace Qt::Literals::StringLiterals;

namespace {

// The entries of the column in the row, as written in the file. The column
// keeps the entries first seen in a row joined by ", "; they are split here
// so that a row naming the column twice gives both laisses.
QStringList entriesInRow(const CorrespItem& column, qint64 row) {
    QStringList entries;
    if (const auto first = column.RefNumDic.constFind(row); first != column.RefNumDic.cend())
        entries = first.value().split(u", "_s);
    for (qsizetype i = 0; i < column.Supp_Ref.size(); ++i)
        if (column.Supp_Ref.at(i) == row)
            entries.append(column.Supp_LN.at(i));
    return entries;
}

QString nameKey(const QString& name) { return name.toCaseFolded(); }

} // namespace

QList<PlaceFinder::Link> PlaceFinder::find(const QString& witness, qint64 reference) const {
    QList<Link> reached{Link{witness, {reference}, 0}};
    QHash<QString, qsizetype> placed{{nameKey(witness), 0}};

    qsizetype levelStart = 0;
    for (int hops = 1; levelStart < reached.size(); ++hops) {
        const qsizetype levelEnd = reached.size();
        for (const Correspondance& table : tables_) {
            for (const CorrespItem& from : table.Items) {
                const qsizetype source = placed.value(nameKey(from.Name), -1);
                if (source < levelStart || source >= levelEnd)
                    continue;
                for (const qint64 laisse : reached.at(source).references) {
                    QList<qint64> rows;
                    from.getRefNum(Format000(laisse), rows);
                    for (const CorrespItem& to : table.Items) {
                        const QString key = nameKey(to.Name);
                        qsizetype target = placed.value(key, -1);
                        if (target >= 0 && target < levelEnd)
                            continue; // placed at an earlier step (or the source itself)
                        for (const qint64 row : rows) {
                            if (target < 0) {
                                target = reached.size();
                                reached.append(Link{to.Name, {}, hops});
                                placed.insert(key, target);
                            }
                            for (const QString& entry : entriesInRow(to, row))
                                if (const qint64 number = ReadNumber(entry); number > 0)
                                    reached[target].references.insert(number);
                        }
                    }
                }
            }
        }
        levelStart = levelEnd;
    }
    return reached;
}

} // namespace corvane

/*
 * Searches the correspondence tables outward from one witness's laisse, a level at a time. reached
 * lists the witnesses in the order they are reached, and placed maps each case-folded name to its
 * position there. Each round scans every table, expanding only the sources placed in the previous
 * round (levelStart to levelEnd); newly reached witnesses are appended with the round's hop count.
 * The loop ends when a round appends no one.
 */
#include "synopsis/PlaceFinder.h"

#include "base/NumberText.h"
#include "correspondence/Correspondance.h"

#include <QHash>

namespace corvane {

using namespace Qt::Literals::StringLiterals;

namespace {

// Used only for matching; the Link keeps the name as it was first written.
QString nameKey(const QString& name) {
    return name.toCaseFolded();
}

} // namespace

QList<PlaceFinder::Link> PlaceFinder::find(const QString& witness, qint64 reference,
                                           QStringList* cut) const {
    QList<Link> reached{Link{witness, {reference}, 0}};
    QHash<QString, qsizetype> placed{{nameKey(witness), 0}};

    qsizetype levelStart = 0;
    for (int hops = 1; levelStart < reached.size(); ++hops) {
        const qsizetype levelEnd = reached.size();
        for (const Correspondance& table : tables_) {
            for (const CorrespItem& from : table.Items) {
                const qsizetype source = placed.value(nameKey(from.Name), -1);
                // Only witnesses placed in the previous round are expanded now.
                if (source < levelStart || source >= levelEnd)
                    continue;
                // A copy: reaching a new witness grows the list that holds the set.
                const std::set<qint64> fromLaisses = reached.at(source).references;
                for (const qint64 laisse : fromLaisses) {
                    QString tooLarge;
                    const QList<CorrespondenceLine> lines =
                        table.query(from.Name, Format000(laisse), &tooLarge);
                    // Each message is kept once, however many queries give it.
                    if (cut && !tooLarge.isEmpty() && !cut->contains(tooLarge))
                        cut->append(tooLarge);
                    for (const CorrespondenceLine& line : lines) {
                        const QString key = nameKey(line.column);
                        qsizetype target = placed.value(key, -1);
                        // Placed in an earlier round, or the source itself; later rounds add no
                        // laisses to it.
                        if (target >= 0 && target < levelEnd)
                            continue; // placed at an earlier step (or the source itself)
                        // The witness is placed even if the row gives it no laisse, which records
                        // that it lacks the place.
                        if (target < 0) {
                            target = reached.size();
                            reached.append(Link{line.column, {}, hops});
                            placed.insert(key, target);
                        }
                        // Several sources in the same round may add laisses to the same target;
                        // only positive numbers are kept.
                        for (const QStringList& group : line.groups)
                            for (const QString& entry : group)
                                if (const qint64 number = ReadNumber(entry); number > 0)
                                    reached[target].references.insert(number);
                    }
                }
            }
        }
        // The witnesses appended during this round form the next round's sources.
        levelStart = levelEnd;
    }
    return reached;
}

} // namespace corvane

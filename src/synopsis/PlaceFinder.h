#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <set>

namespace corvane {

class Correspondance;

// Where one place of the poem stands in every witness the correspondence
// tables reach. The place is a laisse of one witness in the reference
// numbering (the numbering of the tables). A table aligns the laisses of its
// columns row by row; a witness that two tables share carries the place from
// one table into the other (P -> T in one table, T -> O in another).
//
// The search goes outward one link at a time: first the witnesses that share
// a table row with the starting witness, then those that share a row with one
// of these, and so on until no table adds a witness. Each witness is placed
// once, at the first step that reaches it, with the laisses that step gives;
// it is never re-entered from a farther witness. That keeps the place from
// drifting: many-to-one rows chained back and forth (P 3 -> T 3,4 -> P 3,5 ...)
// would otherwise widen it to neighbouring laisses at every round trip. A
// table row that holds a witness's column with no laisse in it ("0", empty,
// or no cell) states that the witness lacks the place; that statement also
// counts as reaching the witness, so a farther link cannot contradict it.
class PlaceFinder {
public:
    struct Link {
        QString witness;             // as the first table to name it writes it
        std::set<qint64> references; // its laisses at the place, reference numbering
        int hops = 0;                // 0 the starting witness, 1 a shared row, ...
    };

    explicit PlaceFinder(const QList<Correspondance>& tables) : tables_(tables) {}

    // Every witness reached from laisse reference of witness; the starting
    // witness comes first. Names are matched without regard to letter case.
    // A table's answer too large to follow is passed over; what it would
    // have said is appended to *cut (each message once) when given.
    [[nodiscard]] QList<Link> find(const QString& witness, qint64 reference,
                                   QStringList* cut = nullptr) const;

private:
    const QList<Correspondance>& tables_;
};

} // namespace corvane

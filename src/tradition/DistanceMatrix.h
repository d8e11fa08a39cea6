#pragma once

#include "tradition/AgreementTable.h"

#include <QList>
#include <QStringList>
#include <optional>

namespace corvane {

// How counts become distances.
struct DistanceOptions {
    bool orthographic = false; // count units that differ in spelling only too
    qint64 minimumShared = 10; // fewer shared units: "too few shared places"
};

// The distance between witnesses: differing units / shared units, for every
// pair sharing at least the minimum of units; the other pairs have none.
class DistanceMatrix {
public:
    DistanceMatrix() = default;
    DistanceMatrix(const QStringList& witnesses, const QList<PairCounts>& counts,
                   const DistanceOptions& options);
    // A matrix given directly (symmetric, full), as trees are tested with.
    DistanceMatrix(const QStringList& witnesses, const QList<QList<double>>& rows);

    [[nodiscard]] const QStringList& witnesses() const { return witnesses_; }
    [[nodiscard]] qsizetype size() const { return witnesses_.size(); }
    // The distance of i and j (0 for i == j), or none for too few shared places.
    [[nodiscard]] std::optional<double> at(qsizetype i, qsizetype j) const;
    [[nodiscard]] double value(qsizetype i, qsizetype j) const { return at(i, j).value_or(0); }
    [[nodiscard]] bool complete() const;

    // The largest set of witnesses whose every pair has a distance, found by
    // leaving out, one at a time, the witness lacking the most distances (the
    // later one on a tie); the left-out witnesses go to *leftOut.
    [[nodiscard]] DistanceMatrix completed(QStringList* leftOut) const;

private:
    QStringList witnesses_;
    QList<std::optional<double>> values_; // by PairIndex
};

} // namespace corvane

/*
 * Turns the pair counts of witnesses into distances kept in a flat triangle indexed by PairIndex,
 * with no value where a pair shares too few units. The counts constructor expects one entry per
 * pair in PairIndex order over the given witnesses, as AgreementTable::sum returns it. completed
 * then drops witnesses until every remaining pair has a distance, building a new matrix whose
 * pairs are indexed by the kept witnesses' new positions.
 */
#include "tradition/DistanceMatrix.h"

namespace corvane {

DistanceMatrix::DistanceMatrix(const QStringList& witnesses, const QList<PairCounts>& counts,
                               const DistanceOptions& options)
    : witnesses_(witnesses) {
    values_.reserve(counts.size());
    for (const PairCounts& pair : counts) {
        // The shared <= 0 test keeps the division away from zero even when minimumShared is 0 or
        // below. Example: 20 shared, 3 substantive, 1 orthographic gives 0.15, or 0.2 with
        // orthographic counted.
        if (pair.shared <= 0 || pair.shared < options.minimumShared)
            values_.append(std::nullopt);
        else
            values_.append(double(pair.differing(options.orthographic)) / double(pair.shared));
    }
}

DistanceMatrix::DistanceMatrix(const QStringList& witnesses, const QList<QList<double>>& rows)
    : witnesses_(witnesses), values_(PairTotal(witnesses.size())) {
    // Only the upper triangle of rows (j > i) is read; entries below the diagonal and the diagonal
    // itself are ignored.
    for (qsizetype i = 0; i < witnesses.size(); ++i)
        for (qsizetype j = i + 1; j < witnesses.size(); ++j)
            values_[PairIndex(i, j, size())] = rows.at(i).at(j);
}

std::optional<double> DistanceMatrix::at(qsizetype i, qsizetype j) const {
    if (i == j)
        return 0.0;
    return values_.at(PairIndex(i, j, size()));
}

bool DistanceMatrix::complete() const {
    for (const std::optional<double>& v : values_)
        if (!v)
            return false;
    return true;
}

DistanceMatrix DistanceMatrix::completed(QStringList* leftOut) const {
    QList<qsizetype> kept;
    for (qsizetype i = 0; i < size(); ++i)
        kept.append(i);
    // Each pass counts every kept witness's missing distances to the other kept witnesses only,
    // removes one witness, and stops once none is missing. Example: with A–B and A–C missing, A
    // lacks 2 and B and C lack 1 each, so A alone is removed.
    for (;;) {
        qsizetype worst = -1;
        qsizetype worstMissing = 0;
        for (qsizetype k = 0; k < kept.size(); ++k) {
            qsizetype missing = 0;
            for (const qsizetype other : std::as_const(kept))
                missing += !at(kept.at(k), other).has_value();
            // The >= lets a later witness with an equal count replace an earlier one, so ties
            // leave out the later witness.
            if (missing > 0 && missing >= worstMissing) {
                worst = k;
                worstMissing = missing;
            }
        }
        if (worst < 0)
            break;
        if (leftOut)
            leftOut->append(witnesses_.at(kept.at(worst)));
        kept.removeAt(worst);
    }
    DistanceMatrix result;
    for (const qsizetype i : std::as_const(kept))
        result.witnesses_.append(witnesses_.at(i));
    // Pairs are reindexed by their positions in kept, so PairIndex is taken with kept.size(), not
    // with size().
    result.values_.resize(PairTotal(kept.size()));
    for (qsizetype a = 0; a < kept.size(); ++a)
        for (qsizetype b = a + 1; b < kept.size(); ++b)
            result.values_[PairIndex(a, b, kept.size())] = at(kept.at(a), kept.at(b));
    return result;
}

} // namespace corvane

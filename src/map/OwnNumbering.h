#pragma once

#include <QHash>
#include <QList>
#include <QString>

namespace corvane {

class ManuscriptObj;

// A witness's own laisse numbers against its reference numbers, as its ML.txt
// records them. Each of the two dictionaries keeps only the last record of a
// repeated key (a divided laisse repeats the reference number, a joined one
// the own number), so the pairs are taken from both: together they keep what
// either one lost.
class OwnNumbering {
public:
    explicit OwnNumbering(const ManuscriptObj& witness);

    // The own laisses that stand for the reference laisse, ascending.
    [[nodiscard]] QList<qint64> ownOf(qint64 reference) const {
        return ownOfReference_.value(reference);
    }
    // Every own laisse ML.txt names, ascending.
    [[nodiscard]] const QList<qint64>& ownLaisses() const { return own_; }

private:
    void add(qint64 own, qint64 reference);

    QString siglum_;
    QHash<qint64, QList<qint64>> ownOfReference_;
    QList<qint64> own_;
};

} // namespace corvane

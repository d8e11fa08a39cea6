#pragma once

#include "synopsis/SynopsisBuilder.h"
#include "tradition/AgreementTable.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <limits>
#include <vector>

namespace corvane {

// Per witness, its own laisses that stand at several places of the run, each
// with the last position (index in the run's places) where a synopsis holds
// it.
using RepeatedLaisses = QList<QHash<qint64, qsizetype>>;

// Counts the places one after the other into an AgreementTable, so that a
// laisse standing for several places is counted once: its lines get an id,
// a pair of lines already counted is not counted again, and a line met alone
// at one place but beside the other witness's line at another is no
// one-sided unit. Lines of laisses that stand at one place only (nearly all)
// are counted directly. What is kept of a line is let go after the last
// place of its laisse, its one-sided units then settled: so the kept state
// stays as small as the laisses open at a place, and a longer poem costs no
// more per place.
class PlaceCounter {
public:
    PlaceCounter(AgreementTable& table, RepeatedLaisses repeated);

    // Counts the place into the table's last place; words: the collation's
    // words of every line, read once for the synopsis and reused here.
    void count(const Synopsis& synopsis, const SynopsisWords& words);

    // Adds the one-sided units still open, once every place is counted.
    void finish();

private:
    static constexpr qint32 Untracked = std::numeric_limits<qint32>::max();

    // A kept line: its id, and the last position where it may be met again.
    struct Line {
        qint32 id;
        qsizetype lastAt;
    };

    // What one pair has met so far: the line pairs counted as shared, and
    // each line met without the other witness (with the position where it
    // was first met), which counts only if the line is never shared with it.
    struct Pair {
        QSet<quint64> shared;
        QSet<qint32> firstShared;
        QSet<qint32> secondShared;
        QHash<qint32, qsizetype> firstAlone;
        QHash<qint32, qsizetype> secondAlone;
        qsizetype sharedAfterSweep = 0;
    };

    qint32 idOf(qsizetype witness, const SynopsisLine& line, qsizetype lastAt);
    void settle(qsizetype pair, bool first, qint32 id);
    void letGo(qsizetype position);
    void sweepShared(Pair& pair, qsizetype a, qsizetype b) const;

    AgreementTable& table_;
    RepeatedLaisses repeated_;
    std::vector<Pair> pairs_;
    QList<QHash<QString, Line>> lineIds_;
    std::vector<qint32> nextId_;
    std::vector<qsizetype> nextLetGo_;       // per witness: the least lastAt kept
    std::vector<std::vector<char>> letGone_; // per witness and id
    // A laisse met past the last place foreseen for it: nothing is let go
    // from then on, as before any place was counted.
    bool keepAll_ = false;
    // Buffers reused from place to place.
    std::vector<qsizetype> column_;
    std::vector<qsizetype> lastAt_;
    std::vector<qint32> ids_;
    std::vector<qint32> gone_;
};

} // namespace corvane

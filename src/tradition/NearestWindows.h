#pragma once

#include "tradition/AgreementTable.h"
#include "tradition/DistanceMatrix.h"

#include <QList>

namespace corvane {

// Where a witness changes family along the poem. A window of N places (N
// laisses of the poem) slides along the collated range, one place at a time;
// at each place (the window's middle, the window kept inside the range at
// its ends) every witness gets its nearest other witness in the window, with
// that distance and the two witnesses' distance over the whole range.
struct NearestWindow {
    qint32 place = 0;     // the place the window stands for (PoemMap::places)
    qint64 reference = 0; // the guide's laisse there, or the one before it
    qsizetype first = 0;  // the window, positions in the table, both included
    qsizetype last = 0;
    qint64 from = 0; // the same, as the guide's laisses
    qint64 to = 0;
    struct Nearest {
        qsizetype witness = -1;           // index in the table's witnesses; -1 none
        double distance = 0;              // in the window
        std::optional<double> overall;    // over the whole range
    };
    QList<Nearest> nearest; // per witness of the table
};

inline constexpr qint64 DefaultWindowLaisses = 20;

[[nodiscard]] QList<NearestWindow> NearestWindows(const AgreementTable& table,
                                                  const DistanceMatrix& overall,
                                                  qint64 windowLaisses,
                                                  const DistanceOptions& options);

} // namespace corvane

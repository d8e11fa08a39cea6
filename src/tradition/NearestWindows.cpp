/*
 * Builds, for every place of the table, a window of consecutive places around it and a local
 * DistanceMatrix from the window's summed counts. It then finds each witness's closest other
 * witness in that window. For that pair it also looks up the distance in overall. overall may hold
 * other witnesses or fewer of them, so witnesses are matched by name there.
 */
#include "tradition/NearestWindows.h"

#include <algorithm>

namespace corvane {

QList<NearestWindow> NearestWindows(const AgreementTable& table, const DistanceMatrix& overall,
                                    qint64 windowLaisses, const DistanceOptions& options) {
    QList<NearestWindow> windows;
    const qsizetype count = table.places.size();
    if (count == 0 || windowLaisses < 1)
        return windows;
    // A window longer than the range is cut to the whole range, so every window holds exactly size
    // places.
    const qsizetype size = std::min<qsizetype>(windowLaisses, count);
    const qsizetype n = table.witnesses.size();
    windows.reserve(count);
    for (qsizetype position = 0; position < count; ++position) {
        NearestWindow window;
        window.place = table.places.at(position);
        window.reference = table.referenceNear(position);
        // The window is centred on the position and shifted to stay inside the range. Example with
        // count 100 and size 20: position 5 gives 0..19, position 50 gives 40..59, position 95
        // gives 80..99.
        window.first = std::clamp<qsizetype>(position - size / 2, 0, count - size);
        window.last = window.first + size - 1;
        window.from = table.referenceNear(window.first);
        window.to = table.referenceNear(window.last);
        const DistanceMatrix local(table.witnesses, table.sum(window.first, window.last + 1),
                                   options);
        for (qsizetype w = 0; w < n; ++w) {
            NearestWindow::Nearest nearest;
            for (qsizetype other = 0; other < n; ++other) {
                const std::optional<double> d = other == w ? std::nullopt : local.at(w, other);
                // Pairs without a local distance are skipped; strict < keeps the earlier witness
                // on a tie, and witness stays -1 when no pair has a distance.
                if (d && (nearest.witness < 0 || *d < nearest.distance)) {
                    nearest.witness = other;
                    nearest.distance = *d;
                }
            }
            if (nearest.witness >= 0) {
                // A witness missing from overall leaves overall empty rather than failing.
                const qsizetype a = overall.witnesses().indexOf(table.witnesses.at(w));
                const qsizetype b = overall.witnesses().indexOf(table.witnesses.at(nearest.witness));
                if (a >= 0 && b >= 0)
                    nearest.overall = overall.at(a, b);
            }
            window.nearest.append(nearest);
        }
        windows.append(window);
    }
    return windows;
}

} // namespace corvane

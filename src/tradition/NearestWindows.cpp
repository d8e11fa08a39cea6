#include "tradition/NearestWindows.h"

#include <algorithm>

namespace corvane {

QList<NearestWindow> NearestWindows(const AgreementTable& table, const DistanceMatrix& overall,
                                    qint64 windowLaisses, const DistanceOptions& options) {
    QList<NearestWindow> windows;
    if (table.references.isEmpty() || windowLaisses < 1)
        return windows;
    const qint64 first = table.references.constFirst();
    const qint64 last = table.references.constLast();
    const qsizetype n = table.witnesses.size();
    windows.reserve(table.references.size());
    for (const qint64 reference : table.references) {
        NearestWindow window;
        window.reference = reference;
        window.from = std::clamp(reference - windowLaisses / 2, first,
                                 std::max(first, last - windowLaisses + 1));
        window.to = window.from + windowLaisses - 1;
        const DistanceMatrix local(
            table.witnesses,
            table.sum(table.positionOf(window.from), table.positionOf(window.to + 1)), options);
        for (qsizetype w = 0; w < n; ++w) {
            NearestWindow::Nearest nearest;
            for (qsizetype other = 0; other < n; ++other) {
                const std::optional<double> d = other == w ? std::nullopt : local.at(w, other);
                if (d && (nearest.witness < 0 || *d < nearest.distance)) {
                    nearest.witness = other;
                    nearest.distance = *d;
                }
            }
            if (nearest.witness >= 0) {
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

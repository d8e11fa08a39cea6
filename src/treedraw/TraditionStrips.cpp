/*
 * Colours strips under the poem map by the nearest witness in each measured window, and gives the
 * hover text for one cell of those strips. Both functions match a map band to the table's
 * witnesses by siglum, ignoring case, and leave out a band whose witness was not measured. The
 * windows are taken in the order of the table's places: window i stands for the place i after the
 * first, which windowAt turns back into an index.
 */
#include "treedraw/TraditionStrips.h"

#include "map/PoemMap.h"
#include "mapdraw/WitnessColours.h"

#include <QCoreApplication>

namespace corvane {

namespace {

// The window standing for the place, or null outside the range.
const NearestWindow* windowAt(const TraditionResult& result, qint32 place) {
    // The position is the place's offset from the first measured place: with places starting at
    // 40, place 43 gives window 3, and a place before 40 or past the last window gives null.
    const AgreementTable& table = *result.table;
    // With no places there is no first place to count from.
    if (table.places.isEmpty())
        return nullptr;
    const qsizetype position = place - table.places.constFirst();
    if (position < 0 || position >= result.windows.size())
        return nullptr;
    return &result.windows.at(position);
}

// Three decimals, so 0.1234 is shown as "0.123".
QString distanceText(double d) {
    return QString::number(d, 'f', 3);
}

} // namespace

// One colour list per band, in band order, each as long as map.places, so the strips line up with
// the bands even when a band gets no colour at all.
MapStrips TraditionStrips(const PoemMap& map, const TraditionResult& result) {
    MapStrips strips;
    const QStringList& witnesses = result.table->witnesses;
    for (const WitnessBand& band : map.bands) {
        // The new list holds default QColor values, which are invalid; only the cells set below
        // get a colour.
        QList<QColor>& colours = strips.colours.emplace_back(map.places.size());
        // A band whose siglum is not among the measured witnesses keeps its list of invalid
        // colours.
        const qsizetype w = witnesses.indexOf(band.siglum, Qt::CaseInsensitive);
        if (w < 0)
            continue;
        // Only where the witness has a laisse: its lacunae stay blank.
        for (const NearestWindow& window : result.windows) {
            // nearest is negative when the witness shares too few places with any other here. When
            // cellsAt gives first == end, the band has no cell at that place; the place must also
            // fall inside the list before it is written.
            const qsizetype nearest = window.nearest.at(w).witness;
            const auto [first, end] = band.cellsAt(window.place);
            if (nearest >= 0 && first < end && window.place < colours.size())
                colours[window.place] = WitnessColour(witnesses.at(nearest));
        }
    }
    return strips;
}

// Gives empty text for a place outside the windows, a band index out of range or an unmeasured
// witness. Otherwise the first line names the window's laisses and its place count, last - first +
// 1 (first 10 and last 14 give 5). The second line names the nearest witness with its distance
// here and over the whole range, or says that the witness shares too few places.
QString TraditionStripText(const PoemMap& map, const TraditionResult& result, int band,
                           qint32 place) {
    const NearestWindow* window = windowAt(result, place);
    if (!window || band < 0 || band >= map.bands.size())
        return {};
    const QStringList& witnesses = result.table->witnesses;
    const QString& siglum = map.bands.at(band).siglum;
    const qsizetype w = witnesses.indexOf(siglum, Qt::CaseInsensitive);
    if (w < 0)
        return {};
    const QString range = QCoreApplication::translate("Tradition", "Window: laisses %1 to %2 of %3 (%4 places)")
                              .arg(window->from)
                              .arg(window->to)
                              .arg(result.table->guide)
                              .arg(window->last - window->first + 1);
    // The band's witness index w selects that witness's entry in this window.
    const NearestWindow::Nearest& n = window->nearest.at(w);
    // A negative witness means no other witness shared enough places in this window, so there is
    // no distance to show.
    if (n.witness < 0)
        return range + u'\n' +
               QCoreApplication::translate("Tradition", "%1 shares too few places with any other witness here.")
                   .arg(siglum);
    // overall is empty when the pair shares too few places over the whole range, so the text says
    // so in place of a number.
    return range + u'\n' +
           QCoreApplication::translate("Tradition", "Nearest to %1: %2, distance %3 here, %4 over the whole range")
               .arg(siglum, witnesses.at(n.witness), distanceText(n.distance),
                    n.overall ? distanceText(*n.overall)
                              : QCoreApplication::translate("Tradition", "too few shared places"));
}

} // namespace corvane

#include "tradition/TraditionCollation.h"

#include "base/NumberText.h"
#include "map/MapBuilder.h"
#include "startup/LoadedData.h"
#include "startup/WitnessRegistry.h"
#include "synopsis/PlaceFinder.h"
#include "synopsis/SynopsisBuilder.h"
#include "tradition/PlaceCounter.h"
#include "tradition/TraditionLog.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>

namespace corvane {

using namespace Qt::Literals::StringLiterals;

namespace {

// Translated in the context "Tradition", shared with the other files of its kind.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(Tradition)
};

// Per witness, its own laisses that the synopses of more than one place of
// the run hold, each with the last of those places: found through the
// tables alone (as BuildSynopsis finds its columns), without reading any text.
RepeatedLaisses repeatedLaisses(const LoadedData& data, const QStringList& witnesses,
                                const QList<std::optional<std::pair<QString, qint64>>>& starts) {
    QList<QHash<qint64, std::pair<qsizetype, qsizetype>>> placesOf(witnesses.size());
    const PlaceFinder finder(data.Correspondances);
    for (qsizetype p = 0; p < starts.size(); ++p) {
        if (!starts.at(p))
            continue;
        const ManuscriptObj* looked = data.manuscript(starts.at(p)->first);
        const QString own = looked->MELdic.value(NumberText(starts.at(p)->second));
        const qint64 reference = ReadNumber(looked->EMLdic.value(own));
        QList<PlaceFinder::Link> links;
        if (reference > 0)
            links = finder.find(starts.at(p)->first, reference);
        links.append({starts.at(p)->first, {}, 0});
        for (const PlaceFinder::Link& link : std::as_const(links)) {
            const qsizetype w = witnesses.indexOf(link.witness, Qt::CaseInsensitive);
            const ManuscriptObj* m = w >= 0 ? data.manuscript(link.witness) : nullptr;
            if (!m)
                continue;
            QSet<qint64> owns;
            if (link.references.empty())
                owns.insert(ReadNumber(own));
            for (const qint64 r : link.references)
                owns.insert(ReadNumber(m->MELdic.value(NumberText(r))));
            for (const qint64 o : std::as_const(owns)) {
                const auto it = placesOf[w].find(o);
                if (it == placesOf[w].end())
                    placesOf[w].insert(o, {p, p});
                else
                    it->second = p;
            }
        }
    }
    RepeatedLaisses repeated(witnesses.size());
    for (qsizetype w = 0; w < witnesses.size(); ++w)
        for (auto it = placesOf[w].cbegin(); it != placesOf[w].cend(); ++it)
            if (it->first != it->second)
                repeated[w].insert(it.key(), it->second);
    return repeated;
}

// The witness and reference laisse through which a place is looked up: the
// first chosen witness with a laisse there, else the first witness of the
// map. A witness whose laisse stands for several places is looked up under
// one of them only, so a witness whose laisse stands there alone comes first.
std::optional<std::pair<QString, qint64>> startAt(const LoadedData& data, const PoemMap& map,
                                                  const QStringList& chosen, qint32 place) {
    auto laisseAt = [&](const WitnessBand& band, bool alone) -> qint64 {
        const ManuscriptObj* w = data.manuscript(band.siglum);
        const auto [first, end] = band.cellsAt(place);
        for (qsizetype c = first; w && c < end; ++c) {
            const MapCell& cell = band.cells.at(c);
            const QString own = w->MELdic.value(NumberText(cell.reference));
            if (w->LVdic.contains(own) &&
                (!alone || ReadNumber(w->EMLdic.value(own)) == cell.reference))
                return cell.reference;
        }
        return 0;
    };
    for (const bool alone : {true, false}) {
        for (const QString& siglum : chosen)
            if (const int band = map.bandIndex(siglum); band >= 0)
                if (const qint64 reference = laisseAt(map.bands.at(band), alone))
                    return std::pair{map.bands.at(band).siglum, reference};
        for (const WitnessBand& band : map.bands)
            if (const qint64 reference = laisseAt(band, alone))
                return std::pair{band.siglum, reference};
    }
    return std::nullopt;
}

// The guide's reference laisse at the place, 0 when it has none.
qint64 guideReference(const WitnessBand* guide, qint32 place) {
    if (!guide)
        return 0;
    const auto [first, end] = guide->cellsAt(place);
    return first < end ? guide->cells.at(first).reference : 0;
}

// The places to collate, with the guide's reference laisse and the start of
// each, read from the map of the poem. The map (thousands of small blocks)
// is gone before the first place is collated, so the collation's own
// allocations do not settle between its pieces: kept for the whole run, it
// made every allocation slower the longer the poem.
struct PlacePlan {
    std::pair<qint32, qint32> span;
    QList<qint64> references;
    QList<std::optional<std::pair<QString, qint64>>> starts;
};

std::optional<PlacePlan> planPlaces(const LoadedData& data, const TraditionRange& range,
                                    AgreementTable& table) {
    const PoemMap map = BuildPoemMap(data);
    for (const QString& siglum : std::as_const(table.witnesses))
        if (map.bandIndex(siglum) >= 0) {
            table.guide = siglum;
            break;
        }
    const std::optional<std::pair<qint32, qint32>> span = PlacesInRange(map, table.guide, range);
    if (!span)
        return std::nullopt;
    const int guideBand = map.bandIndex(table.guide);
    const WitnessBand* guide = guideBand >= 0 ? &map.bands.at(guideBand) : nullptr;
    PlacePlan plan{*span, {}, {}};
    plan.references.reserve(span->second - span->first + 1);
    plan.starts.reserve(span->second - span->first + 1);
    for (qint32 place = span->first; place <= span->second; ++place) {
        plan.references.append(guideReference(guide, place));
        plan.starts.append(startAt(data, map, table.witnesses, place));
    }
    return plan;
}

} // namespace

std::optional<std::pair<qint32, qint32>> PlacesInRange(const PoemMap& map, const QString& guide,
                                                       const TraditionRange& range) {
    const bool whole = range.from <= 1 && range.to <= 0;
    const int band = map.bandIndex(guide);
    qint32 first = -1;
    qint32 last = -1;
    for (qint32 place = 0; place < map.places.size(); ++place) {
        bool inside = whole;
        if (!whole && band >= 0) {
            const WitnessBand& b = map.bands.at(band);
            const auto [c, end] = b.cellsAt(place);
            for (qsizetype k = c; k < end; ++k) {
                const qint64 reference = b.cells.at(k).reference;
                inside = inside || ((range.from <= 1 || reference >= range.from) &&
                                    (range.to <= 0 || reference <= range.to));
            }
        }
        if (inside) {
            if (first < 0)
                first = place;
            last = place;
        }
    }
    if (first < 0)
        return std::nullopt;
    return std::pair{first, last};
}

std::optional<AgreementTable> CollateTradition(const LoadedData& data, const TraditionRange& range,
                                               QString* error, const TraditionProgress& progress) {
    AgreementTable table;
    const QStringList registry = Sigla();
    for (const QString& siglum : range.witnesses) {
        const qsizetype at = registry.indexOf(siglum, Qt::CaseInsensitive);
        if (at < 0 || !data.manuscript(siglum)) {
            *error = Tr::tr("There is no witness %1.").arg(siglum);
            return std::nullopt;
        }
    }
    for (const QString& siglum : registry)
        if (data.manuscript(siglum) &&
            (range.witnesses.isEmpty() || range.witnesses.contains(siglum, Qt::CaseInsensitive)))
            table.witnesses.append(siglum);
    if (table.witnesses.size() < 2) {
        *error = Tr::tr("At least two witnesses are needed to compare them.");
        return std::nullopt;
    }
    if (range.to > 0 && range.to < range.from) {
        *error = Tr::tr("The range %1 to %2 holds no laisse.").arg(range.from).arg(range.to);
        return std::nullopt;
    }
    const std::optional<PlacePlan> plan = planPlaces(data, range, table);
    if (!plan) {
        *error = Tr::tr("No witness has a laisse in the range.");
        return std::nullopt;
    }
    const std::pair<qint32, qint32>* span = &plan->span;
    const QList<std::optional<std::pair<QString, qint64>>>& starts = plan->starts;
    PlaceCounter counter(table, repeatedLaisses(data, table.witnesses, starts));
    const qsizetype total = span->second - span->first + 1;
    // Sized once: the table is the one block that grows with the poem, and
    // growing it place by place leaves ever larger freed blocks amid the
    // per-place work's allocations.
    table.places.reserve(total);
    table.references.reserve(total);
    table.counts.reserve(total * table.pairs());
    for (qint32 place = span->first; place <= span->second; ++place) {
        if (progress && !progress(place - span->first, total)) {
            *error = Tr::tr("Stopped.");
            return std::nullopt;
        }
        table.places.append(place);
        table.references.append(plan->references.at(place - span->first));
        table.counts.resize(table.counts.size() + table.pairs());
        const auto& start = starts.at(place - span->first);
        if (!start)
            continue; // no witness with data has a laisse here
        SynopsisRequest request{start->first, NumberText(start->second),
                                SynopsisRequest::By::Laisse, true, {}, table.witnesses, true};
        const SynopsisOutcome outcome = BuildSynopsis(data, request);
        if (!outcome.synopsis) {
            const QString message = Tr::tr("Laisse %1 of %2 was passed over: %3")
                                        .arg(start->second)
                                        .arg(start->first, outcome.error);
            qCWarning(lcTradition) << message;
            table.skipped.append(message);
            continue;
        }
        counter.count(*outcome.synopsis, outcome.words);
    }
    counter.finish();
    if (progress)
        progress(total, total);
    return table;
}

} // namespace corvane

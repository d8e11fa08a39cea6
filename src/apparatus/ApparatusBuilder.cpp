/*
 * Builds an Apparatus from the loaded data. The request's range becomes a list of the base's own
 * laisse numbers, and each laisse is loaded as a synopsis together with the presence of every
 * witness at its place. Neighbouring laisses that a witness's laisse joins to the range are then
 * added as context. Runs of consecutive joined laisses are merged and collated as one cluster, and
 * the results land in the slots reserved for the in-range laisses. Table answers that were cut
 * short are gathered once each into the apparatus's notes.
 */
#include "apparatus/ApparatusBuilder.h"

#include "apparatus/ApparatusLog.h"
#include "apparatus/ClusterCollation.h"
#include "apparatus/WitnessExtents.h"
#include "apparatus/WitnessSpans.h"
#include "base/NumberText.h"
#include "startup/LoadedData.h"
#include "startup/WitnessRegistry.h"
#include "synopsis/PlaceFinder.h"
#include "synopsis/SynopsisBuilder.h"

#include <QCoreApplication>
#include <set>

namespace corvane {

using namespace Qt::Literals::StringLiterals;

namespace {

// Translated in the context "Apparatus", shared with the other files of its kind.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(Apparatus)
};

// One base laisse placed in every witness.
struct LaisseData {
    // The base's own laisse number. The slot is set by BuildApparatus for laisses in the range;
    // context laisses keep -1.
    qint64 own = 0;
    qsizetype slot = -1; // in the apparatus's laisses; -1 context
    // The synopsis with the base as both the witness asked for and the base column; its columns
    // keep one order across laisses, which joined relies on.
    Synopsis synopsis;
    QList<WitnessPresence> presence;
};

// Case-insensitive, since a table link's spelling need not match the registry's; a link that fails
// this test is treated as a fragment.
bool isRegistered(const QString& siglum) {
    return Sigla().contains(siglum, Qt::CaseInsensitive);
}

// Sets whether the witness begins or ends at the place; false for a witness
// lacking the place outside its extent: it has not begun yet or has ended,
// which is no lacuna.
bool placeInExtent(WitnessPresence& witness, const std::set<qint64>& references,
                   const WitnessExtents::Known& known, const WitnessExtents& extents) {
    // A lacking witness is kept only when the extents put the place inside its span; its begins
    // and ends flags stay false.
    if (witness.state == WitnessPresence::State::Lacking)
        return extents.inside(witness.witness, known);
    // A witness that stands at the place is always kept; whether it begins or ends here is judged
    // from its reference numbers.
    witness.begins = extents.begins(witness.witness, references);
    witness.ends = extents.ends(witness.witness, references);
    return true;
}

// Lists each witness's presence at the synopsis's place. Synopsis columns come first, in column
// order, then fragments in the order the correspondence links give them.
QList<WitnessPresence> presenceOf(const LoadedData& data, const Synopsis& synopsis,
                                  const WitnessExtents& extents) {
    // The place in every witness the tables reach, fragments included.
    const qint64 place = ReadNumber(synopsis.reference);
    // When the reference does not read as a positive number, no links are sought, so no fragment
    // is added and the known map stays empty.
    const QList<PlaceFinder::Link> links =
        place > 0 ? PlaceFinder(data.Correspondances).find(synopsis.witness, place)
                  : QList<PlaceFinder::Link>{};
    // Holds each linked witness's reference numbers under its case-folded siglum, for judging
    // lacking witnesses against their extents.
    WitnessExtents::Known known;
    for (const PlaceFinder::Link& link : links)
        known.insert(link.witness.toCaseFolded(), link.references);

    QList<WitnessPresence> presence;
    for (const SynopsisColumn& column : synopsis.columns) {
        if (column.hops < 0)
            continue; // no table places the witness here
        // Starts as NoText and becomes Text when the column has text, or Lacking when it has no
        // text and no reference numbers. A column without text that has references {"12"} stays
        // NoText: its laisse stands there but cannot be read.
        WitnessPresence witness{column.witness, {}, WitnessPresence::State::NoText};
        for (const QString& laisse : column.laisses)
            if (!laisse.isEmpty())
                witness.laisses.append(laisse);
        if (column.state == SynopsisColumn::State::Text)
            witness.state = WitnessPresence::State::Text;
        else if (column.references.isEmpty())
            witness.state = WitnessPresence::State::Lacking;
        // The column's references read as numbers, for the begins and ends tests.
        std::set<qint64> references;
        for (const QString& reference : column.references)
            references.insert(ReadNumber(reference));
        if (placeInExtent(witness, references, known, extents))
            presence.append(witness);
    }
    // Fragments are columns of the tables without data of their own: the
    // tables' numbers stand for their laisses.
    for (const PlaceFinder::Link& link : links) {
        // Registered witnesses already came in through the synopsis columns, so only unregistered
        // link witnesses are added here.
        if (isRegistered(link.witness))
            continue;
        WitnessPresence fragment{link.witness, {}, WitnessPresence::State::NoText};
        for (const qint64 laisse : link.references)
            fragment.laisses.append(NumberText(laisse));
        // A fragment that the tables give no number at this place counts as lacking.
        if (fragment.laisses.isEmpty())
            fragment.state = WitnessPresence::State::Lacking;
        if (placeInExtent(fragment, link.references, known, extents))
            presence.append(fragment);
    }
    return presence;
}

// Loads one base laisse. It builds the synopsis, records each new cut answer in notes without
// duplicates, checks that the base's text can be read, and then works out the presence. On failure
// it sets *error and returns nullopt; the slot starts at -1 for the caller to set.
std::optional<LaisseData> loadLaisse(const LoadedData& data, const WitnessExtents& extents,
                                     const QString& base, qint64 own, QStringList* notes,
                                     QString* error) {
    SynopsisRequest request;
    request.witness = base;
    request.number = NumberText(own);
    request.base = base;
    SynopsisOutcome outcome = BuildSynopsis(data, request);
    // The synopsis builder's own error message is passed on unchanged.
    if (!outcome.synopsis) {
        *error = outcome.error;
        return std::nullopt;
    }
    for (const QString& cut : std::as_const(outcome.cutAnswers))
        if (!notes->contains(cut))
            notes->append(cut);
    const SynopsisColumn* baseColumn = outcome.synopsis->baseColumn();
    // A laisse whose base column is missing or has no text cannot carry the critical text, so it
    // fails the load.
    if (!baseColumn || baseColumn->state != SynopsisColumn::State::Text) {
        *error = Tr::tr("The text of laisse %1 of %2 cannot be read.").arg(own).arg(base);
        return std::nullopt;
    }
    LaisseData laisse{own, -1, std::move(*outcome.synopsis), {}};
    laisse.presence = presenceOf(data, laisse.synopsis, extents);
    return laisse;
}

// Whether a witness collated at both laisses has one laisse at both.
bool joined(const LaisseData& a, const LaisseData& b) {
    // Reads b's columns at a's indices, so both synopses must have the same columns in the same
    // order. Only columns with text at both laisses count. For example, T reading laisse "14" at
    // base laisses 20 and 21 joins them.
    for (qsizetype c = 0; c < a.synopsis.columns.size(); ++c) {
        const SynopsisColumn& x = a.synopsis.columns.at(c);
        const SynopsisColumn& y = b.synopsis.columns.at(c);
        if (x.state != SynopsisColumn::State::Text || y.state != SynopsisColumn::State::Text)
            continue;
        for (const QString& laisse : x.laisses)
            if (!laisse.isEmpty() && y.laisses.contains(laisse))
                return true;
    }
    return false;
}

// The base's own laisses that the range names, ascending.
QList<qint64> laissesInRange(const ManuscriptObj& base, const ApparatusRequest& request) {
    // The set sorts the numbers and drops duplicates, so the list comes out ascending.
    std::set<qint64> owns;
    auto inRange = [&](qint64 n) { return n >= request.from && n <= request.to; };
    // In reference mode, each EMLdic key whose value falls within the range and that LVdic also
    // holds is taken as an own laisse.
    if (request.reference) {
        for (auto it = base.EMLdic.cbegin(); it != base.EMLdic.cend(); ++it)
            if (inRange(ReadNumber(it.value())) && base.LVdic.contains(it.key()))
                owns.insert(ReadNumber(it.key()));
    } else {
        // In own numbering, only keys that NumberText writes back exactly are kept, so each number
        // is taken from one canonical key.
        for (auto it = base.LVdic.cbegin(); it != base.LVdic.cend(); ++it)
            if (const qint64 n = ReadNumber(it.key()); inRange(n) && NumberText(n) == it.key())
                owns.insert(n);
    }
    return {owns.cbegin(), owns.cend()};
}

// Every positive, canonically written own laisse of the base, ascending; addContext walks this
// list to find the neighbours of the range.
QList<qint64> allLaisses(const ManuscriptObj& base) {
    std::set<qint64> owns;
    for (auto it = base.LVdic.cbegin(); it != base.LVdic.cend(); ++it)
        if (const qint64 n = ReadNumber(it.key()); n > 0 && NumberText(n) == it.key())
            owns.insert(n);
    return {owns.cbegin(), owns.cend()};
}

// Adds the laisses outside the range that a witness's laisse joins to it,
// up to a few on each side.
void addContext(const LoadedData& data, const WitnessExtents& extents,
                const ManuscriptObj& base, const QString& siglum, QList<LaisseData>& laisses,
                QStringList* notes) {
    // At most three context laisses are added on each side of the range.
    constexpr qsizetype MaxContext = 3;
    const QList<qint64> all = allLaisses(base);
    for (const int step : {-1, 1}) {
        // Backward steps start from the first loaded laisse and forward steps from the last. With
        // own laisses 1 to 10 and a range of 4–5, backward tries 3, 2 and 1 and forward tries 6, 7
        // and 8, each side stopping at the first failure.
        qsizetype at = all.indexOf(step < 0 ? laisses.first().own : laisses.last().own);
        for (qsizetype added = 0; added < MaxContext; ++added) {
            at += step;
            if (at < 0 || at >= all.size())
                break;
            QString error;
            std::optional<LaisseData> next =
                loadLaisse(data, extents, siglum, all.at(at), notes, &error);
            // A neighbour that cannot be loaded ends that side without failing the build; only a
            // log line records it.
            if (!next) {
                qCInfo(lcApparatus) << "no context laisse" << all.at(at) << ":" << error;
                break;
            }
            // Each candidate is tested against the current outermost laisse, so the context grows
            // only while every new neighbour joins the one before it.
            if (!joined(step < 0 ? laisses.first() : laisses.last(), *next))
                break;
            if (step < 0)
                laisses.prepend(std::move(*next));
            else
                laisses.append(std::move(*next));
        }
    }
}

// The cluster's synopses as one: the base's lines one laisse after the
// other, each witness's lines once even where its laisse stands at several
// base laisses.
void collateCluster(const QList<LaisseData>& cluster, bool orthographicTier,
                    QList<ApparatusLaisse>& out) {
    // The merged synopsis starts as a copy of the first laisse's with its lines emptied; each
    // laisse then appends its text columns. ClusterLaisse records the laisse's slot, the base
    // lines it owns within the merged text and its collated witnesses, for CollateCluster to split
    // the result back per laisse.
    Synopsis merged = cluster.first().synopsis;
    // For each column, the witness laisses whose lines are already in the merged synopsis.
    QList<QSet<QString>> taken(merged.columns.size());
    QList<ClusterLaisse> parts;
    for (SynopsisColumn& column : merged.columns)
        column.lines.clear();
    // The base column exists in every laisse of the cluster because loadLaisse refuses a laisse
    // without it; its line count marks where each laisse's base lines begin.
    const qsizetype baseAt = merged.columnOf(merged.base);
    for (const LaisseData& laisse : cluster) {
        // firstLine is the number of base lines that earlier laisses of the cluster put in.
        ClusterLaisse part{laisse.slot, merged.columns.at(baseAt).lines.size(), 0, {}};
        for (const WitnessPresence& witness : laisse.presence)
            if (witness.state == WitnessPresence::State::Text)
                part.collated.insert(witness.witness);
        for (qsizetype c = 0; c < merged.columns.size(); ++c) {
            const SynopsisColumn& column = laisse.synopsis.columns.at(c);
            SynopsisColumn& into = merged.columns[c];
            if (column.state != SynopsisColumn::State::Text)
                continue;
            // A column counts as having text when any laisse of the cluster has text there.
            into.state = SynopsisColumn::State::Text;
            QSet<QString> now;
            for (const SynopsisLine& line : column.lines)
                if (!taken.at(c).contains(line.laisse)) {
                    into.lines.append(line);
                    now.insert(line.laisse);
                }
            taken[c].unite(now);
        }
        // The base lines this laisse added, so the cluster's base text can be cut back into
        // laisses.
        part.lineCount = merged.columns.at(baseAt).lines.size() - part.firstLine;
        parts.append(part);
    }
    Collate(merged);
    CollateCluster(merged, parts, orthographicTier, out);
}

} // namespace

// Validates the request, loads every laisse in the range and reserves an output laisse for each,
// adds context, collates the clusters, then gathers the sigla and marks witness spans.
std::optional<Apparatus> BuildApparatus(const LoadedData& data, const ApparatusRequest& request,
                                        QString* error) {
    // from must be positive and to no smaller than from; for example, from 5 to 4 is rejected.
    if (request.from <= 0 || request.to < request.from) {
        *error = Tr::tr("The range of laisses is empty (from %1 to %2).")
                     .arg(request.from)
                     .arg(request.to);
        return std::nullopt;
    }
    const ManuscriptObj* base = data.manuscript(request.base);
    QString siglum;
    // Takes the registry's spelling of the base; the witness must be both loaded and registered.
    for (const QString& s : Sigla())
        if (s.compare(request.base, Qt::CaseInsensitive) == 0)
            siglum = s;
    if (!base || siglum.isEmpty()) {
        *error = Tr::tr("There is no witness %1.").arg(request.base);
        return std::nullopt;
    }
    const QList<qint64> owns = laissesInRange(*base, request);
    if (owns.isEmpty()) {
        *error = (request.reference ? Tr::tr("%1 has no laisse numbered %2 to %3 in the reference "
                                             "numbering.")
                                    : Tr::tr("%1 has no laisse numbered %2 to %3."))
                     .arg(siglum)
                     .arg(request.from)
                     .arg(request.to);
        return std::nullopt;
    }

    Apparatus apparatus;
    apparatus.request = request;
    apparatus.base = siglum;
    const WitnessExtents extents(data.Correspondances);
    QList<LaisseData> laisses;
    // A single laisse that cannot be read aborts the whole build, with *error already set by
    // loadLaisse.
    for (const qint64 own : owns) {
        std::optional<LaisseData> laisse =
            loadLaisse(data, extents, siglum, own, &apparatus.notes, error);
        if (!laisse)
            return std::nullopt;
        // The slot is this laisse's index in apparatus.laisses. The header is filled here and the
        // verses by the collation below.
        laisse->slot = apparatus.laisses.size();
        ApparatusLaisse out;
        out.number = NumberText(own);
        out.reference = laisse->synopsis.reference;
        out.witnesses = laisse->presence;
        apparatus.laisses.append(out);
        laisses.append(std::move(*laisse));
    }
    addContext(data, extents, *base, siglum, laisses, &apparatus.notes);

    const bool secondTier = request.orthographic == ApparatusRequest::OrthographicTier::Second;
    QList<LaisseData> cluster;
    // Splits the ascending list into runs of joined neighbours. With laisses 3, 4 and 5, where 3–4
    // are joined and 4–5 are not, the clusters are {3, 4} and {5}. The list is never empty here,
    // because owns was not.
    for (LaisseData& laisse : laisses) {
        if (!cluster.isEmpty() && !joined(cluster.last(), laisse)) {
            collateCluster(cluster, secondTier, apparatus.laisses);
            cluster.clear();
        }
        cluster.append(std::move(laisse));
    }
    collateCluster(cluster, secondTier, apparatus.laisses);

    // Registry sigla first, then each other witness named in any laisse, appended on first sight
    // without regard to case.
    apparatus.witnesses = Sigla();
    for (const ApparatusLaisse& laisse : std::as_const(apparatus.laisses))
        for (const WitnessPresence& witness : laisse.witnesses)
            if (!apparatus.witnesses.contains(witness.witness, Qt::CaseInsensitive))
                apparatus.witnesses.append(witness.witness);
    // Runs last, on the fully collated apparatus with its witness list complete.
    MarkWitnessSpans(apparatus);
    return apparatus;
}

} // namespace corvane

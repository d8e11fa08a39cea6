/*
 * For each witness, flags its laisses whose own numbers fall off one longest non-decreasing run.
 * It then adds grouped span notes to every laisse that has verses: begin and lacuna-start notes at
 * the head of the first verse, lacuna-end and end notes at the tail of the last. Everything is
 * read from the laisses' presence lists. A lacuna runs from a Lacking laisse whose predecessor is
 * not Lacking through the consecutive Lacking ones after it. The begins and ends flags must
 * already be set.
 */
#include "apparatus/WitnessSpans.h"

#include "apparatus/VerseUnits.h"
#include "base/NumberText.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace corvane {

using namespace Qt::Literals::StringLiterals;

namespace {

using Entry = ApparatusEntry;
using State = WitnessPresence::State;

// Exact name match; null when the laisse does not list the witness.
WitnessPresence* presenceAt(ApparatusLaisse& laisse, const QString& witness) {
    for (WitnessPresence& presence : laisse.witnesses)
        if (presence.witness == witness)
            return &presence;
    return nullptr;
}

// An index off either end, or an unlisted witness, gives nullopt, which never equals Lacking and
// so stops a lacuna run.
std::optional<State> stateAt(Apparatus& apparatus, qsizetype laisse, const QString& witness) {
    if (laisse < 0 || laisse >= apparatus.laisses.size())
        return std::nullopt;
    const WitnessPresence* presence = presenceAt(apparatus.laisses[laisse], witness);
    return presence ? std::optional(presence->state) : std::nullopt;
}

// nullopt counts as absent; every state but Lacking counts as present.
bool present(std::optional<State> state) {
    return state && *state != State::Lacking;
}

// Only Text witnesses count; these go on each span entry as the collated ones.
QStringList collatedIn(const ApparatusLaisse& laisse) {
    QStringList witnesses;
    for (const WitnessPresence& presence : laisse.witnesses)
        if (presence.state == State::Text)
            witnesses.append(presence.witness);
    return witnesses;
}

// Opening notes go before every other note of the verse, closing ones
// before the verses added after it.
void addOpening(ApparatusVerse& verse, const Entry& entry) {
    // New openings go after the earlier ones, keeping the order added. For example, with
    // [WitnessStart, LacunaStart, X] the entry is inserted at 2.
    qsizetype at = 0;
    while (at < verse.entries.size() && (verse.entries.at(at).kind == Entry::Kind::WitnessStart ||
                                         verse.entries.at(at).kind == Entry::Kind::LacunaStart))
        ++at;
    verse.entries.insert(at, entry);
}

void addClosing(ApparatusVerse& verse, const Entry& entry) {
    // Steps back over trailing AfterVerse entries. For example, with [A, B after, C after] the
    // entry goes in at 1.
    qsizetype at = verse.entries.size();
    while (at > 0 && verse.entries.at(at - 1).scope == Entry::Scope::AfterVerse)
        --at;
    verse.entries.insert(at, entry);
}

// Adds the entry for every witness of the group to the verse, one entry per
// group; the entries lie on the whole verse.
Entry spanEntry(Entry::Kind kind, const ApparatusLaisse& laisse, const ApparatusVerse& verse,
                const QStringList& witnesses, const QString& where = {}) {
    // The entry is Main tier and Verse scope, and one reading with empty text carries the whole
    // witness group.
    return {kind,        Entry::Tier::Main,      Entry::Scope::Verse, -1, verse.text(),
            collatedIn(laisse), {{QString(), witnesses}}, where};
}

// The witness's first own laisse at each laisse of the range (0: none).
void markOutOfOrder(Apparatus& apparatus, const QString& witness) {
    // at holds laisse indices and own holds the smallest positive number among the witness's
    // laisses there; laisses with none are left out, so the two lists stay parallel.
    QList<qsizetype> at;
    QList<qint64> own;
    for (qsizetype l = 0; l < apparatus.laisses.size(); ++l) {
        const WitnessPresence* presence = presenceAt(apparatus.laisses[l], witness);
        if (!presence || presence->laisses.isEmpty())
            continue;
        // 0 stands for none yet. For example, laisses "12" and "10" give 10.
        qint64 first = 0;
        for (const QString& laisse : presence->laisses) {
            const qint64 n = ReadNumber(laisse);
            if (n > 0 && (first == 0 || n < first))
                first = n;
        }
        if (first > 0) {
            at.append(l);
            own.append(first);
        }
    }
    // The laisses off one longest non-decreasing run stand out of order.
    const size_t n = static_cast<size_t>(own.size());
    // length[i] is the longest non-decreasing run ending at i, and previous[i] its predecessor.
    // The strict > keeps the earliest choice on ties. For example, own 3, 4, 1, 5 gives lengths 1,
    // 2, 1, 3 and the run 0, 1, 3, so index 2 is out of order.
    std::vector<size_t> length(n, 1);
    std::vector<size_t> previous(n, n); // n: none
    size_t best = 0;
    for (size_t i = 0; i < n; ++i) {
        for (size_t j = 0; j < i; ++j)
            if (own.at(qsizetype(j)) <= own.at(qsizetype(i)) && length[j] + 1 > length[i]) {
                length[i] = length[j] + 1;
                previous[i] = j;
            }
        if (length[i] > length[best])
            best = i;
    }
    std::vector<char> inRun(n, 0);
    // Follows previous back to the sentinel n; with n = 0 the loop does not run.
    for (size_t i = best; i < n; i = previous[i])
        inRun[i] = 1;
    // presenceAt cannot be null here, since at only holds laisses where it was found.
    for (size_t i = 0; i < n; ++i)
        if (!inRun[i])
            presenceAt(apparatus.laisses[at.at(qsizetype(i))], witness)->outOfOrder = true;
}

} // namespace

void MarkWitnessSpans(Apparatus& apparatus) {
    const qsizetype count = apparatus.laisses.size();
    for (const QString& witness : std::as_const(apparatus.witnesses))
        markOutOfOrder(apparatus, witness);

    // One entry per laisse and kind, the witnesses grouped.
    for (qsizetype l = 0; l < count; ++l) {
        ApparatusLaisse& laisse = apparatus.laisses[l];
        // A laisse without verses has nowhere to hold notes, but its Lacking state still extends
        // its neighbours' runs.
        if (laisse.verses.isEmpty())
            continue;
        QStringList begins;
        QStringList ends;
        QList<std::pair<qsizetype, QStringList>> lacunae; // last laisse of the run, witnesses
        QStringList resumes;
        for (const WitnessPresence& presence : std::as_const(laisse.witnesses)) {
            if (presence.begins)
                begins.append(presence.witness);
            if (presence.ends)
                ends.append(presence.witness);
            if (presence.state != State::Lacking)
                continue;
            // Only a run's first laisse opens a note; nullopt before it counts as a start. For
            // example, Lacking at 4, 5, 6 opens one note at 4 with last = 6. Witnesses whose runs
            // end at the same laisse share one note.
            if (stateAt(apparatus, l - 1, presence.witness) != State::Lacking) {
                qsizetype last = l;
                while (stateAt(apparatus, last + 1, presence.witness) == State::Lacking)
                    ++last;
                auto group = std::find_if(lacunae.begin(), lacunae.end(),
                                          [&](const auto& g) { return g.first == last; });
                if (group == lacunae.end())
                    lacunae.append({last, {presence.witness}});
                else
                    group->second.append(presence.witness);
            }
            // Only the run's last laisse can be followed by a present state, so only that laisse
            // gets the resume note.
            if (present(stateAt(apparatus, l + 1, presence.witness)))
                resumes.append(presence.witness);
        }
        ApparatusVerse& first = laisse.verses.first();
        ApparatusVerse& last = laisse.verses.last();
        if (!begins.isEmpty())
            addOpening(first, spanEntry(Entry::Kind::WitnessStart, laisse, first, begins));
        for (const auto& [end, witnesses] : std::as_const(lacunae)) {
            QString lastVerse;
            // The verse number given is the last verse of the run's last laisse that has verses.
            // At worst that is laisse l's own last verse, since l has verses.
            for (qsizetype e = end; e >= l && lastVerse.isEmpty(); --e)
                if (!apparatus.laisses.at(e).verses.isEmpty())
                    lastVerse = apparatus.laisses.at(e).verses.last().number;
            addOpening(first,
                       spanEntry(Entry::Kind::LacunaStart, laisse, first, witnesses, lastVerse));
        }
        // Lacuna ends are closed first, so each WitnessEnd lands after them, both ahead of
        // AfterVerse entries.
        if (!resumes.isEmpty())
            addClosing(last, spanEntry(Entry::Kind::LacunaEnd, laisse, last, resumes));
        if (!ends.isEmpty())
            addClosing(last, spanEntry(Entry::Kind::WitnessEnd, laisse, last, ends));
    }
}

} // namespace corvane

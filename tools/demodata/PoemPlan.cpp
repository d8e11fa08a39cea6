/*
 * Draws the whole poem plan from fixed seeds. It first draws one verse count per alignment row,
 * shared by all witnesses. Then, for each witness profile, placeReferenceLaisses walks those rows
 * into reference laisses and records them per row, and numberOwnLaisses builds the witness's own
 * numbering over them. Both take their draws from one Random stream per siglum, so the order of
 * draws inside them decides the data, while changing one profile leaves the other witnesses alone.
 * Fragments and the four table layouts come last.
 */
#include "PoemPlan.h"

#include "Random.h"

#include <algorithm>
#include <cmath>

namespace corvane::demodata {

namespace {

// Rows per unit of scale; makePoemPlan treats a scale below 1 as 1 here.
constexpr int kRowsAtScaleOne = 440;

// What sets one witness apart: which part of the poem it keeps, how wordy it
// is, how often it lacks, joins or divides passages, and how far the
// electronic edition's numbering strays from the reference edition's.
struct Profile {
    const char* siglum;
    // from and to are fractions of the rows; the witness covers the rows between them.
    double from;
    double to;
    // Multiplies verse counts; each laisse varies it by ±10%.
    double lengthFactor;
    // lacuna, join and divide are chances drawn for each row as the walk reaches it.
    double lacuna;
    double join;
    double divide;
    bool ownIsReference; // edited by the reference edition itself
    // The own* and extra/missing fields are chances per reference laisse, used only when
    // ownIsReference is false; ownGap applies only after a lacuna.
    double ownSplit;
    double ownJoin;
    double ownGap;
    double extraVerse;
    double missingVerse;
    bool hasText;
    FolioLayout folios;
};

// clang-format off
constexpr Profile kProfiles[] = {
    // siglum from  to    length lacuna join  divide own=ref split  join   gap  extra  missing text  folios
    {"P",    0.00, 1.00, 1.08,  0.015, 0.030, 0.004, false, 0.010, 0.006, 0.5, 0.010, 0.006, true,  {1, false}},
    {"T",    0.00, 0.90, 0.98,  0.030, 0.025, 0.004, false, 0.008, 0.004, 0.4, 0.008, 0.008, true,  {3, false}},
    {"L",    0.04, 1.00, 0.90,  0.060, 0.040, 0.000, false, 0.012, 0.008, 0.6, 0.012, 0.010, true,  {1, false}},
    {"C",    0.08, 0.92, 0.92,  0.020, 0.020, 0.000, true,  0,     0,     0,   0,     0,     true,  {12, false}},
    {"V7",   0.40, 1.00, 1.10,  0.040, 0.030, 0.000, false, 0.010, 0.005, 0.5, 0.010, 0.010, false, {1, false}},
    {"V4",   0.00, 1.00, 1.15,  0.010, 0.020, 0.000, true,  0,     0,     0,   0,     0,     true,  {1, true}},
    {"O",    0.00, 0.66, 0.96,  0.030, 0.020, 0.000, false, 0.008, 0.006, 0.3, 0.006, 0.006, true,  {2, false}},
};
// clang-format on

struct ReferenceLaisse {
    std::int64_t number;
    int verses;
    bool afterLacuna;
};

int clampVerses(double verses) {
    // Rounds and clamps, so 3.2 gives 5 and 41.6 gives 40; every reference laisse has 5 to 40
    // verses.
    return std::clamp(int(std::lround(verses)), 5, 40);
}

// The reference laisses of one witness, and at which rows they stand.
std::vector<ReferenceLaisse> placeReferenceLaisses(const Profile& profile,
                                                   const std::vector<int>& rowVerses, Random& rng,
                                                   WitnessPlan& plan) {
    const int rows = int(rowVerses.size());
    // With 440 rows and from 0.04, first is floor(17.6) = 17; with to 1.00, last is 439.
    const int first = int(std::floor(profile.from * rows));
    const int last = std::min(rows, int(std::ceil(profile.to * rows))) - 1;
    plan.referencesAtRow.assign(std::size_t(rows), {});
    std::vector<ReferenceLaisse> laisses;
    std::int64_t number = 0;
    bool afterLacuna = false;
    int row = first;
    // A new factor is drawn at each call, so each half of a divided row gets its own factor.
    const auto wordiness = [&] {
        return profile.lengthFactor * (0.9 + 0.2 * rng.unit());
    };
    while (row <= last) {
        // A lacuna never falls on the first row. The skipped 1 to 3 rows keep empty reference
        // lists, and a skip past last simply ends the walk.
        if (row > first && rng.chance(profile.lacuna)) {
            row += rng.between(1, 3);
            afterLacuna = true;
            continue;
        }
        // The chance is drawn before the length test, so short rows still use up one draw.
        if (rng.chance(profile.divide) && rowVerses[std::size_t(row)] >= 12) {
            for (int half = 0; half < 2; ++half) {
                laisses.push_back({++number,
                                   clampVerses(rowVerses[std::size_t(row)] * 0.55 * wordiness()),
                                   afterLacuna});
                plan.referencesAtRow[std::size_t(row)].push_back(number);
                // Only the first half carries the lacuna flag.
                afterLacuna = false;
            }
            ++row;
            continue;
        }
        int span = 1;
        // A join needs a following row within range, and three rows need row + 2 <= last, so a
        // span never passes last.
        if (row < last && rng.chance(profile.join))
            span = (row + 1 < last && rng.chance(0.3)) ? 3 : 2;
        double verses = 0;
        ++number;
        for (int i = 0; i < span; ++i) {
            verses += rowVerses[std::size_t(row + i)];
            plan.referencesAtRow[std::size_t(row + i)].push_back(number);
        }
        laisses.push_back({number, clampVerses(verses * wordiness()), afterLacuna});
        afterLacuna = false;
        row += span;
    }
    return laisses;
}

// The witness's own laisses over its reference laisses.
void numberOwnLaisses(const Profile& profile, const std::vector<ReferenceLaisse>& references,
                      Random& rng, WitnessPlan& plan) {
    std::int64_t own = 0;
    // Running reference verse number, from 1, over all the witness's reference laisses in order;
    // the own verse gap does not move it.
    std::int64_t referenceVerse = 1;
    for (std::size_t i = 0; i < references.size(); ++i) {
        const ReferenceLaisse& ref = references[i];
        // An edition of the reference itself gets own numbers equal to the reference numbers, with
        // no gaps, splits, joins or verse changes.
        if (profile.ownIsReference) {
            plan.laisses.push_back(
                {ref.number, {ref.number}, referenceVerse, ref.verses, -1, -1, 0});
            referenceVerse += ref.verses;
            continue;
        }
        std::int64_t verseGap = 0;
        if (ref.afterLacuna && rng.chance(profile.ownGap)) {
            // One extra own number is used up; the gap is set only on the laisse that follows.
            ++own; // the electronic edition numbers the lost laisse, and its verses
            verseGap = rng.between(8, 30);
        }
        if (ref.verses >= 12 && rng.chance(profile.ownSplit)) {
            // The cut lies between 5 and verses - 5, so both parts keep at least 5 verses: with 20
            // verses the cut is 5 to 15. Only the first part carries the gap.
            const int cut = rng.between(5, ref.verses - 5);
            plan.laisses.push_back({++own, {ref.number}, referenceVerse, cut, -1, -1, verseGap});
            plan.laisses.push_back(
                {++own, {ref.number}, referenceVerse + cut, ref.verses - cut, -1, -1, 0});
            referenceVerse += ref.verses;
            continue;
        }
        OwnLaisse laisse{++own, {ref.number}, referenceVerse, ref.verses, -1, -1, verseGap};
        referenceVerse += ref.verses;
        // A join never takes in a laisse that follows a lacuna, and it stops at 40 reference
        // verses together.
        if (i + 1 < references.size() && !references[i + 1].afterLacuna &&
            ref.verses + references[i + 1].verses <= 40 && rng.chance(profile.ownJoin)) {
            ++i;
            laisse.references.push_back(references[i].number);
            laisse.referenceVerses += references[i].verses;
            referenceVerse += references[i].verses;
        }
        // Keeps every laisse within 5 to 40 verses.
        if (laisse.referenceVerses < 40 && rng.chance(profile.extraVerse))
            laisse.extraVerseAt = rng.between(1, laisse.referenceVerses - 1);
        else if (laisse.referenceVerses > 5 && rng.chance(profile.missingVerse))
            laisse.skippedReferenceAt = rng.between(1, laisse.referenceVerses - 1);
        // At most one of an extra and a missing verse is set, and the missing-verse chance is
        // drawn only when no extra verse was placed.
        plan.laisses.push_back(std::move(laisse));
    }
}

FragmentPlan makeFragment(const char* siglum, double at, int length, Random& rng, int rows) {
    // firstRow truncates: 0.28 × 440 = 123.2 gives row 123.
    FragmentPlan fragment{siglum, int(at * rows), {}};
    std::int64_t number = 0;
    // The first entry is always 1; later rows are torn with a 6% chance, and a torn row uses no
    // number. The loop stops at the last row, and a length of 0 or less gives an empty fragment.
    for (int i = 0; i < length && fragment.firstRow + i < rows; ++i)
        fragment.numbers.push_back(i > 0 && rng.chance(0.06) ? 0 : ++number);
    return fragment;
}

} // namespace

// A linear search that returns null for an unknown siglum; writeTable uses this to tell witnesses
// from fragments.
const WitnessPlan* PoemPlan::witness(const std::string& siglum) const {
    for (const WitnessPlan& plan : witnesses)
        if (plan.siglum == siglum)
            return &plan;
    return nullptr;
}

const FragmentPlan* PoemPlan::fragment(const std::string& siglum) const {
    for (const FragmentPlan& plan : fragments)
        if (plan.siglum == siglum)
            return &plan;
    return nullptr;
}

PoemPlan makePoemPlan(int scale) {
    PoemPlan poem;
    // Fragment lengths below use the raw scale, not this clamped one.
    poem.rows = kRowsAtScaleOne * std::max(1, scale);

    // The length of each passage of the poem, shared by all witnesses (a
    // long passage is long everywhere): 5 to 40 verses, most of them short.
    Random rowRng(streamSeed(kDemoSeed, "rows", 0));
    std::vector<int> rowVerses(std::size_t(poem.rows));
    for (int& verses : rowVerses)
        verses = 5 + int(35 * std::pow(rowRng.unit(), 1.5));

    for (const Profile& profile : kProfiles) {
        WitnessPlan plan;
        plan.siglum = profile.siglum;
        plan.hasText = profile.hasText;
        plan.folios = profile.folios;
        // Each siglum has a stream of its own, so tuning one profile never shifts another
        // witness's draws.
        Random rng(streamSeed(kDemoSeed, profile.siglum, 1));
        const auto references = placeReferenceLaisses(profile, rowVerses, rng, plan);
        numberOwnLaisses(profile, references, rng, plan);
        poem.witnesses.push_back(std::move(plan));
    }

    Random fragmentRng(streamSeed(kDemoSeed, "fragments", 0));
    poem.fragments.push_back(makeFragment("lv", 0.28, 22 * scale, fragmentRng, poem.rows));
    poem.fragments.push_back(makeFragment("F", 0.70, 14 * scale, fragmentRng, poem.rows));

    poem.tables = {
        {"PTL", {"P", "T", "L"}},
        {"CV4O", {"C", "V4", "O"}},
        {"PV7F", {"P", "V7", "F"}},
        {"TV4lv", {"T", "V4", "lv"}},
    };
    return poem;
}

} // namespace corvane::demodata

#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace corvane::demodata {

// One laisse in a witness's own numbering, with what its index files say of
// it: the reference ("Dravelle") laisses it stands for, and how its verses
// map onto the reference edition's verse numbers.
struct OwnLaisse {
    std::int64_t number = 0;
    std::vector<std::int64_t> references; // ML.txt field 2; two when the witness joins two
    std::int64_t firstReferenceVerse = 0;
    int referenceVerses = 0;
    int extraVerseAt = -1;           // a verse of the witness that the reference edition lacks
    int skippedReferenceAt = -1;     // a reference verse that the witness lacks
    std::int64_t verseGapBefore = 0; // verse numbers left unused before this laisse

    int verses() const {
        return referenceVerses + (extraVerseAt >= 0 ? 1 : 0) - (skippedReferenceAt >= 0 ? 1 : 0);
    }
};

// How a witness lays out its folios in Texte.txt.
struct FolioLayout {
    int firstLeaf = 1;
    bool twoColumns = false;
};

struct WitnessPlan {
    std::string siglum;
    bool hasText = true;
    FolioLayout folios;
    // Per alignment row of the poem: the witness's reference laisses there
    // (none where the witness lacks the passage, two where it gives one
    // passage in two laisses).
    std::vector<std::vector<std::int64_t>> referencesAtRow;
    std::vector<OwnLaisse> laisses;
};

// A fragment has no data of its own; the tables still name its laisses.
struct FragmentPlan {
    std::string siglum;
    int firstRow = 0;
    std::vector<std::int64_t> numbers; // per row from firstRow; 0 where the fragment is torn
};

struct TablePlan {
    std::string name; // file name without ".txt"
    std::vector<std::string> columns;
};

// The invented poem: its alignment rows (the places of the text that the
// correspondence tables line up), the seven witnesses, the two fragments and
// the four tables. Everything follows from the scale, through fixed seeds.
struct PoemPlan {
    int rows = 0;
    std::vector<WitnessPlan> witnesses;
    std::vector<FragmentPlan> fragments;
    std::vector<TablePlan> tables;

    const WitnessPlan* witness(const std::string& siglum) const;
    const FragmentPlan* fragment(const std::string& siglum) const;
};

inline constexpr std::uint64_t kDemoSeed = 0x436F7276616E6531ULL;

// scale multiplies the number of rows, laisses and verses (1 for a realistic
// edition, 10 or 100 for benchmarks).
PoemPlan makePoemPlan(int scale);

} // namespace corvane::demodata

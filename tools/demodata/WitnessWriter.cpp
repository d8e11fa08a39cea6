#include "WitnessWriter.h"

#include "Lexicon.h"
#include "LineWriter.h"
#include "Random.h"
#include "VerseMaker.h"

#include <QDir>
#include <algorithm>
#include <map>
#include <memory>
#include <utility>

namespace corvane::demodata {

namespace {

// Folio, side and (for a two-column manuscript) column of the current line:
// 1r, 1v, 2r... or 1ra, 1rb, 1va..., each page or column holding 30 to 40 lines.
class FolioCounter {
public:
    FolioCounter(const FolioLayout& layout, Random& rng)
        : layout_(layout), rng_(rng), leaf_(layout.firstLeaf), linesLeft_(rng.between(30, 40)) {}

    const std::string& current() {
        if (text_.empty()) {
            appendNumber(text_, leaf_);
            text_ += verso_ ? 'v' : 'r';
            if (layout_.twoColumns)
                text_ += secondColumn_ ? 'b' : 'a';
        }
        return text_;
    }

    void lineDone() {
        if (--linesLeft_ > 0)
            return;
        linesLeft_ = rng_.between(30, 40);
        text_.clear();
        if (layout_.twoColumns && !secondColumn_) {
            secondColumn_ = true;
            return;
        }
        secondColumn_ = false;
        if (!verso_) {
            verso_ = true;
        } else {
            verso_ = false;
            ++leaf_;
        }
    }

private:
    FolioLayout layout_;
    Random& rng_;
    int leaf_;
    int linesLeft_;
    bool verso_ = false;
    bool secondColumn_ = false;
    std::string text_;
};

void writePositions(LineWriter& lv, std::vector<std::int64_t>& positions, Random& rng) {
    if (positions.size() >= 3 && rng.chance(0.012)) {
        const auto a = std::size_t(rng.between(0, int(positions.size()) - 2));
        std::swap(positions[a], positions[a + 1]);
    } else if (rng.chance(0.008)) {
        const auto a = std::size_t(rng.between(0, int(positions.size()) - 1));
        positions.insert(positions.begin() + std::ptrdiff_t(a), positions[a]);
    }
    for (std::size_t i = 0; i < positions.size(); ++i) {
        if (i > 0)
            lv.text(",");
        lv.number(positions[i]);
    }
}

// The invented descent of the witnesses: P and T copy one model (family
// "alpha"), L, C and V4 another ("beta"), L and C through an intermediate of
// their own; O follows alpha up to the middle of the poem and beta after it,
// as a scribe who changed models would.
// A verse is known by its place in the poem (the alignment row of its
// reference laisse) and its rank there, which every witness that has the
// passage shares (reference numbers and verse numbers are each witness's own).
VerseMaker::Reading readingOf(const std::string& siglum, std::int64_t row, std::int64_t middleRow,
                              int verseInRow) {
    const std::int64_t referenceLaisse = row;
    std::string_view family = "beta";
    std::string_view branch;
    if (siglum == "P" || siglum == "T" || (siglum == "O" && row <= middleRow))
        family = "alpha";
    if (siglum == "L" || siglum == "C")
        branch = "beta-LC";
    const auto verse = std::uint64_t(row) * 1000 + std::uint64_t(verseInRow);
    VerseMaker::Reading reading;
    reading.verse = streamSeed(kDemoSeed, "archetype", verse);
    reading.family = streamSeed(kDemoSeed, family, verse);
    reading.branch = branch.empty() ? 0 : streamSeed(kDemoSeed, branch, verse);
    reading.own = streamSeed(kDemoSeed, siglum, 1000000 + verse);
    reading.assonance = Random(streamSeed(kDemoSeed, "assonance", std::uint64_t(referenceLaisse)))
                            .between(0, lexicon::assonanceCount() - 1);
    return reading;
}

} // namespace

bool writeWitness(const QString& folder, const WitnessPlan& plan, WitnessCounts* counts,
                  QString* error) {
    const QDir dir(folder);
    const QString textPath = dir.filePath(QStringLiteral("Texte.txt"));
    std::unique_ptr<LineWriter> text;
    if (plan.hasText)
        text = std::make_unique<LineWriter>(textPath);
    else if (QFile::exists(textPath) && !QFile::remove(textPath)) {
        if (error)
            *error = QStringLiteral("cannot remove %1").arg(textPath);
        return false;
    }
    LineWriter lv(dir.filePath(QStringLiteral("LV.txt")));
    LineWriter vl(dir.filePath(QStringLiteral("VL.txt")));
    LineWriter mv(dir.filePath(QStringLiteral("MV.txt")));
    LineWriter ml(dir.filePath(QStringLiteral("ML.txt")));

    VerseMaker verses(streamSeed(kDemoSeed, plan.siglum, 2));
    Random layoutRng(streamSeed(kDemoSeed, plan.siglum, 3));
    FolioCounter folio(plan.folios, layoutRng);
    std::int64_t verse = 0;
    std::int64_t line = 0;
    std::vector<std::int64_t> positions;
    std::string verseText;
    // Row of each reference laisse, and its rank among the row's laisses.
    std::map<std::int64_t, std::pair<std::int64_t, int>> rowOf;
    for (std::size_t row = 0; row < plan.referencesAtRow.size(); ++row)
        for (std::size_t k = 0; k < plan.referencesAtRow[row].size(); ++k)
            rowOf.emplace(plan.referencesAtRow[row][k], std::pair{std::int64_t(row), int(k)});
    const auto middleRow = std::int64_t(plan.referencesAtRow.size() / 2);

    std::int64_t lastReference = -1;
    std::int64_t referenceStart = 0; // the first reference verse of the reference laisse
    for (const OwnLaisse& laisse : plan.laisses) {
        if (!laisse.references.empty() && laisse.references.front() != lastReference) {
            lastReference = laisse.references.front();
            referenceStart = laisse.firstReferenceVerse; // a laisse divided: its first part
        }
        verse += laisse.verseGapBefore;
        verses.beginLaisse();
        positions.clear();
        int referenceOffset = 0;
        for (int j = 0; j < laisse.verses(); ++j) {
            ++verse;
            ++line;
            positions.push_back(line);
            if (text) {
                verseText.clear();
                // A verse of the reference edition is read as the witness's
                // family reads it; a verse of its own is its own.
                const int offset = referenceOffset + (referenceOffset == laisse.skippedReferenceAt);
                const auto row = laisse.references.empty()
                                     ? rowOf.end()
                                     : rowOf.find(laisse.references.front());
                if (j == laisse.extraVerseAt || row == rowOf.end())
                    verses.appendVerse(verseText, j == 0);
                else
                    verses.appendReading(
                        verseText, j == 0,
                        readingOf(plan.siglum, row->second.first, middleRow,
                                  row->second.second * 100 +
                                      int(laisse.firstReferenceVerse + offset - referenceStart)));
                text->text(folio.current()).tab().number(laisse.number).tab().number(verse).tab();
                text->text(verseText).endRecord();
            }
            folio.lineDone();
            vl.number(verse).tab().number(laisse.number).endRecord();
            if (j == laisse.extraVerseAt)
                continue; // the reference edition has no such verse
            if (referenceOffset == laisse.skippedReferenceAt)
                ++referenceOffset;
            mv.number(verse).tab().number(laisse.firstReferenceVerse + referenceOffset).endRecord();
            ++referenceOffset;
        }
        lv.number(laisse.number).tab();
        writePositions(lv, positions, layoutRng);
        lv.endRecord();
        for (const std::int64_t reference : laisse.references)
            ml.number(laisse.number).tab().number(reference).endRecord();
    }
    if (counts) {
        counts->laisses = std::int64_t(plan.laisses.size());
        counts->verses = line;
    }
    bool ok = !text || text->finish(error);
    for (LineWriter* writer : {&lv, &vl, &mv, &ml})
        ok = writer->finish(ok ? error : nullptr) && ok;
    return ok;
}

} // namespace corvane::demodata

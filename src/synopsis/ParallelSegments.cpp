/*
 * Cuts one row of verses into common text and apparatus entries. slotsOf maps each verse's words
 * onto slots of the anchor, the first verse, and collects the slot intervals where that verse
 * differs from it; ParallelSegments sorts and merges those intervals from every verse, so that
 * each merged interval becomes one entry whose readings readingIn gathers verse by verse. The
 * anchor's text between entries becomes the common segments. verses must not be empty, and
 * witnesses needs one name per verse.
 */
#include "synopsis/ParallelSegments.h"

#include "synopsis/WordVariants.h"

#include <algorithm>

namespace corvane {

namespace {

// Word positions of the anchor as slots: slot 2i+1 is the anchor's word i,
// slot 2i the place just before it (2n after the last word), where words the
// anchor lacks go. Every word of every verse gets one slot.
struct Interval {
    // Bounds are slots, both inclusive.
    qsizetype low = 0;
    qsizetype high = 0;
};

std::vector<qsizetype> slotsOf(const VerseWords& anchor, const VerseWords& verse,
                               std::vector<Interval>& changes) {
    std::vector<qsizetype> slots(static_cast<size_t>(verse.words.size()), 0);
    // The anchor against itself: word i goes to slot 2i+1 and no change is recorded.
    if (&anchor == &verse) {
        for (size_t i = 0; i < slots.size(); ++i)
            slots[i] = 2 * static_cast<qsizetype>(i) + 1;
        return slots;
    }
    for (const WordPiece& piece : CompareWords(anchor, verse)) {
        // A piece with baseFirst 2 and baseCount 0 (words the anchor lacks before its word 2)
        // gives [4, 4]; one with baseFirst 1 and baseCount 2 gives [3, 5], anchor words 1 and 2.
        // Each word of the piece takes the low slot, so readingIn finds it inside the interval.
        const Interval at =
            piece.baseCount == 0
                ? Interval{2 * piece.baseFirst, 2 * piece.baseFirst}
                : Interval{2 * piece.baseFirst + 1, 2 * (piece.baseFirst + piece.baseCount) - 1};
        for (qsizetype w = piece.first; w < piece.first + piece.count; ++w)
            slots[static_cast<size_t>(w)] = at.low;
        // Pieces that read the same still place their words but open no entry.
        if (piece.kind != WordPiece::Kind::Same)
            changes.push_back(at);
    }
    return slots;
}

// The verse's words in slots [low, high], as written, and folded.
std::pair<QString, QString> readingIn(const VerseWords& verse, const std::vector<qsizetype>& slots,
                                      const Interval& at) {
    qsizetype first = -1;
    qsizetype count = 0;
    QString folded;
    for (qsizetype w = 0; w < verse.words.size(); ++w) {
        const qsizetype slot = slots[static_cast<size_t>(w)];
        if (slot < at.low || slot > at.high)
            continue;
        if (first < 0)
            first = w;
        ++count;
        // Keys are joined without a separator, so the comparison is of the whole folded stretch.
        folded += verse.key(w);
    }
    // No word in the interval: an empty reading, meaning the verse lacks the words.
    if (first < 0)
        return {};
    const TextSpan span = WordsSpan(verse, first, count);
    return {verse.text.mid(span.start, span.length), folded};
}

} // namespace

QList<ParallelSegment> ParallelSegments(const QStringList& witnesses,
                                        const std::vector<const VerseWords*>& verses) {
    const VerseWords& anchor = *verses.front();
    std::vector<Interval> changes;
    std::vector<std::vector<qsizetype>> slots;
    for (const VerseWords* verse : verses)
        slots.push_back(slotsOf(anchor, *verse, changes));

    // Sorted by low, then joined where they overlap: [3, 5] and [5, 7] become [3, 7], while [3, 5]
    // and [6, 6] stay separate entries.
    std::sort(changes.begin(), changes.end(),
              [](const Interval& a, const Interval& b) { return a.low < b.low; });
    std::vector<Interval> merged;
    for (const Interval& change : changes) {
        if (!merged.empty() && change.low <= merged.back().high)
            merged.back().high = std::max(merged.back().high, change.high);
        else
            merged.push_back(change);
    }

    QList<ParallelSegment> segments;
    qsizetype cursor = 0; // in the anchor's text
    auto common = [&](qsizetype upTo) {
        if (upTo > cursor)
            segments.append({anchor.text.mid(cursor, upTo - cursor), {}, {}});
        cursor = std::max(cursor, upTo);
    };
    for (const Interval& at : merged) {
        // Where the stretch lies in the anchor: its words there, or the point
        // before the word that a stretch of lacking words precedes.
        const qsizetype firstWord = at.low / 2;
        // For [4, 4], firstWord is 2 and lastWord is 1, so the count is 0: an empty span at anchor
        // word 2. For [3, 7], words 1 to 3.
        const qsizetype lastWord = at.high % 2 == 1 ? at.high / 2 : at.high / 2 - 1;
        const TextSpan region =
            WordsSpan(anchor, firstWord, std::max<qsizetype>(0, lastWord - firstWord + 1));
        common(region.start);
        ParallelSegment segment;
        QString firstFolded;
        bool allFoldAlike = true;
        for (size_t v = 0; v < verses.size(); ++v) {
            const auto [text, folded] = readingIn(*verses[v], slots[v], at);
            if (v == 0)
                firstFolded = folded;
            // The entry is orthographic only if every verse, the anchor included, folds alike; a
            // lacking reading folds to an empty string.
            allFoldAlike = allFoldAlike && folded == firstFolded;
            // Readings are grouped by exact written text, so an orthographic entry can still hold
            // several readings.
            auto same = std::find_if(segment.readings.begin(), segment.readings.end(),
                                     [&text = text](const auto& r) { return r.text == text; });
            if (same == segment.readings.end())
                segment.readings.append({text, {witnesses.at(static_cast<qsizetype>(v))}});
            else
                same->witnesses.append(witnesses.at(static_cast<qsizetype>(v)));
        }
        segment.kind = allFoldAlike ? VariantKind::Orthographic : VariantKind::Substantive;
        segments.append(segment);
        // common() never moves the cursor backwards, even if a region starts before it.
        cursor = region.start + region.length;
    }
    // The anchor's text after the last entry.
    common(anchor.text.size());
    return segments;
}

} // namespace corvane

// Collate: the verse rows and the word variants of a synopsis whose columns
// hold their lines.

#include "synopsis/SynopsisBuilder.h"
#include "synopsis/VerseAlignment.h"
#include "synopsis/WordVariants.h"

#include <QHash>
#include <algorithm>

namespace corvane {

namespace {

// Every verse's words as ids, one id per distinct folded word.
class WordIds {
public:
    // Ids are given in first-seen order and the bag is sorted, so two verses compare as multisets
    // of folded words whatever their word order; for example "a b a" with a→0, b→1 gives {0, 0,
    // 1}.
    VerseAlignment::WordBag bag(const VerseWords& verse) {
        VerseAlignment::WordBag ids;
        ids.reserve(static_cast<size_t>(verse.words.size()));
        for (qsizetype i = 0; i < verse.words.size(); ++i) {
            auto it = ids_.constFind(verse.key(i));
            if (it == ids_.cend())
                it = ids_.insert(verse.key(i), static_cast<int>(ids_.size()));
            ids.push_back(it.value());
        }
        std::sort(ids.begin(), ids.end());
        return ids;
    }

private:
    // One map across all columns, so the same folded word gets the same id in every witness.
    QHash<QString, int> ids_;
};

} // namespace

void Collate(Synopsis& synopsis, SynopsisWords* kept) {
    // Rows and variants are cleared first, so Collate can be run again on the same synopsis.
    synopsis.rows.clear();
    synopsis.variants.clear();
    const qsizetype baseAt = synopsis.columnOf(synopsis.base);

    // The base first, then the other columns with text, in column order.
    std::vector<qsizetype> order;
    // The base is put first even when its state is not Text; it then simply contributes no lines.
    if (baseAt >= 0)
        order.push_back(baseAt);
    for (qsizetype c = 0; c < synopsis.columns.size(); ++c)
        if (c != baseAt && synopsis.columns.at(c).state == SynopsisColumn::State::Text)
            order.push_back(c);

    // Indexed by column, not by position in order, so columns without text keep an empty list and
    // the kept words line up with synopsis.columns.
    std::vector<std::vector<VerseWords>> words(static_cast<size_t>(synopsis.columns.size()));
    std::vector<VerseAlignment::Verses> bags;
    bags.reserve(order.size());
    WordIds ids;
    for (const qsizetype c : order) {
        VerseAlignment::Verses& verses = bags.emplace_back();
        const QList<SynopsisLine>& lines = synopsis.columns.at(c).lines;
        verses.reserve(static_cast<size_t>(lines.size()));
        words[static_cast<size_t>(c)].reserve(static_cast<size_t>(lines.size()));
        for (const SynopsisLine& line : lines) {
            const VerseWords& verse = words[static_cast<size_t>(c)].emplace_back(line.text);
            verses.push_back(ids.bag(verse));
        }
    }

    const VerseAlignment::Rows alignedRows = VerseAlignment::align(bags);
    synopsis.rows.reserve(static_cast<qsizetype>(alignedRows.size()));
    // The aligner's rows are indexed by position in order; they are mapped back to column indexes,
    // leaving -1 for columns not aligned.
    for (const std::vector<qsizetype>& aligned : alignedRows) {
        QList<qsizetype> row(synopsis.columns.size(), -1);
        for (size_t k = 0; k < order.size(); ++k)
            row[order[k]] = aligned[k];
        synopsis.rows.append(row);
    }

    for (qsizetype r = 0; r < synopsis.rows.size(); ++r) {
        const QList<qsizetype>& row = synopsis.rows.at(r);
        // A row without a base verse has nothing to compare against and yields no variants.
        if (baseAt < 0 || row.at(baseAt) < 0)
            continue;
        const VerseWords& base = words[static_cast<size_t>(baseAt)][size_t(row.at(baseAt))];
        for (qsizetype c = 0; c < row.size(); ++c) {
            if (c == baseAt || row.at(c) < 0)
                continue;
            const VerseWords& verse = words[static_cast<size_t>(c)][size_t(row.at(c))];
            // Only differing pieces become variants; anything other than Orthographic is recorded
            // as Substantive.
            for (const WordPiece& piece : CompareWords(base, verse)) {
                if (piece.kind == WordPiece::Kind::Same)
                    continue;
                Variant variant;
                variant.row = r;
                variant.witness = synopsis.columns.at(c).witness;
                variant.line = row.at(c);
                variant.baseLine = row.at(baseAt);
                variant.kind = piece.kind == WordPiece::Kind::Orthographic
                                   ? VariantKind::Orthographic
                                   : VariantKind::Substantive;
                variant.baseSpan = WordsSpan(base, piece.baseFirst, piece.baseCount);
                variant.span = WordsSpan(verse, piece.first, piece.count);
                synopsis.variants.append(variant);
            }
        }
    }
    // The words are moved out, since they are no longer needed here.
    if (kept)
        *kept = std::move(words);
}

} // namespace corvane

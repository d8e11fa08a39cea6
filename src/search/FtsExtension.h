#pragma once

#include <QByteArrayView>
#include <QVarLengthArray>

struct sqlite3;

namespace corvane {

// What the search index adds to SQLite's FTS5 on its connection:
//
// - the tokenizer "corvane" ("corvane spelling" with the spelling folds). A
//   document is stored already folded, its words separated by single spaces,
//   so the tokenizer only cuts it there; every word of a query goes through
//   Folding::words, the same folds the verses went through, so what the user
//   types finds the verse whatever its case, accents, markings or (with the
//   spelling folds) spelling. FTS5's own tokenizers cannot remove the
//   markings, and only a word list of our own keeps token numbers equal to
//   word numbers in the verse as stored.
//
// - the function corvane_hits(table), which gives the matched words of a row
//   as token ranges (see MatchedTokens), for highlighting.
//
// Returns false when FTS5 is missing from the SQLite library.
[[nodiscard]] bool RegisterFtsExtension(sqlite3* db);

// A run of matched words: the first word's number in the verse (from 0) and
// how many words follow.
struct MatchedTokens {
    int first = 0;
    int count = 0;
    friend bool operator==(const MatchedTokens&, const MatchedTokens&) = default;
};

// The matched runs of one verse. Most verses match one word or one phrase
// once, so the first two runs are kept without a heap allocation: a search
// with many hits allocates per list, not per hit.
using MatchedRuns = QVarLengthArray<MatchedTokens, 2>;

// The token ranges in the value corvane_hits returned.
[[nodiscard]] MatchedRuns DecodeMatchedTokens(QByteArrayView blob);

} // namespace corvane

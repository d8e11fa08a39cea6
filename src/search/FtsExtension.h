#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QVarLengthArray>
#include <vector>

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

// What one query may cost, checked while FTS5 reads it, before any verse is
// looked at: each term of a query costs a pass over every verse it or its
// neighbours match (so a query of n terms joined by OR costs about n times
// the verses found), and a prefix term is read as every word it begins.
// Beyond either bound the tokenizer refuses the query, and exceeded says
// which bound it passed. Active on the calling thread while a QueryBudgetScope
// lives.
struct QueryBudget {
    enum class Exceeded { No, Terms, Expansions };
    int maxTerms = 0;
    qint64 maxExpansions = 0;
    // The words of the table asked, sorted bytewise as FTS5 sorts them.
    const std::vector<QByteArray>* vocabulary = nullptr;

    int terms = 0;
    qint64 expansions = 0;
    Exceeded exceeded = Exceeded::No;
};

class QueryBudgetScope {
public:
    explicit QueryBudgetScope(QueryBudget* budget);
    ~QueryBudgetScope();
    QueryBudgetScope(const QueryBudgetScope&) = delete;
    QueryBudgetScope& operator=(const QueryBudgetScope&) = delete;

private:
    QueryBudget* previous_;
};

// How many words of vocabulary (sorted bytewise) begin with prefix.
[[nodiscard]] qint64 CountWordsBeginning(const std::vector<QByteArray>& vocabulary,
                                         const QByteArray& prefix);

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

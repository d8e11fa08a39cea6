#include "search/FtsExtension.h"

#include "text/Folding.h"

#include <algorithm>
#include <cstring>
#include <sqlite3.h>

namespace corvane {

namespace {

thread_local QueryBudget* activeBudget = nullptr;

// Counts one query term against the active budget; false when the query must
// be refused.
bool spend(const QByteArray& term, bool prefix) {
    QueryBudget* budget = activeBudget;
    if (!budget)
        return true;
    if (++budget->terms > budget->maxTerms) {
        budget->exceeded = QueryBudget::Exceeded::Terms;
        return false;
    }
    if (prefix && budget->vocabulary) {
        budget->expansions += CountWordsBeginning(*budget->vocabulary, term);
        if (budget->expansions > budget->maxExpansions) {
            budget->exceeded = QueryBudget::Exceeded::Expansions;
            return false;
        }
    }
    return true;
}

// One instance per table: whether its words carry the spelling folds.
struct Tokenizer {
    bool spelling = false;
};

int createTokenizer(void*, const char** args, int argCount, Fts5Tokenizer** out) {
    auto* tokenizer = new Tokenizer;
    for (int i = 0; i < argCount; ++i) {
        if (std::strcmp(args[i], "spelling") != 0) {
            delete tokenizer;
            return SQLITE_ERROR;
        }
        tokenizer->spelling = true;
    }
    *out = reinterpret_cast<Fts5Tokenizer*>(tokenizer);
    return SQLITE_OK;
}

void deleteTokenizer(Fts5Tokenizer* tokenizer) {
    delete reinterpret_cast<Tokenizer*>(tokenizer);
}

using TokenCallback = int (*)(void*, int, const char*, int, int, int);

// A stored document: folded words separated by single spaces.
int tokenizeDocument(void* context, const char* text, int size, TokenCallback token) {
    int start = 0;
    for (int i = 0; i <= size; ++i) {
        if (i < size && text[i] != ' ')
            continue;
        if (i > start)
            if (const int rc = token(context, 0, text + start, i - start, start, i);
                rc != SQLITE_OK)
                return rc;
        start = i + 1;
    }
    return SQLITE_OK;
}

int tokenize(Fts5Tokenizer* instance, void* context, int flags, const char* text, int size,
             TokenCallback token) {
    const auto* tokenizer = reinterpret_cast<const Tokenizer*>(instance);
    if (!(flags & FTS5_TOKENIZE_QUERY))
        return tokenizeDocument(context, text, size, token);

    // A query term: folded as the verses were. Its byte places are not used
    // (no snippet or highlight of FTS5's own runs on these tables).
    const QString term = QString::fromUtf8(text, size);
    const Folding::WordEnd end =
        (flags & FTS5_TOKENIZE_PREFIX) ? Folding::WordEnd::Prefix : Folding::WordEnd::Whole;
    const QList<Folding::Word> words = Folding::words(
        term, tokenizer->spelling ? Folding::Spelling::On : Folding::Spelling::Off, end);
    for (qsizetype i = 0; i < words.size(); ++i) {
        const Folding::Word& word = words.at(i);
        const QByteArray utf8 = (tokenizer->spelling ? word.spelling : word.folded).toUtf8();
        // Only the last word of a prefix term is read as a prefix.
        if (!spend(utf8, end == Folding::WordEnd::Prefix && i + 1 == words.size()))
            return SQLITE_ERROR;
        if (const int rc =
                token(context, 0, utf8.constData(), static_cast<int>(utf8.size()), 0, size);
            rc != SQLITE_OK)
            return rc;
    }
    return SQLITE_OK;
}

// corvane_hits(table): every phrase instance of the row as (first token,
// token count), native-endian int pairs in one blob, by place in the verse.
// Each phrase's own positions are walked once: FTS5's instance list
// (xInstCount) finds each instance by a pass over every phrase of the query,
// which makes a query of n phrases cost n times its instances on every row.
void matchedTokens(const Fts5ExtensionApi* api, Fts5Context* fts, sqlite3_context* result, int,
                   sqlite3_value**) {
    struct Instance {
        int offset;
        int phrase;
        int size;
    };
    QVarLengthArray<Instance, 8> instances;
    const int phrases = api->xPhraseCount(fts);
    for (int phrase = 0; phrase < phrases; ++phrase) {
        Fts5PhraseIter iter;
        int column = 0;
        int offset = 0;
        if (const int rc = api->xPhraseFirst(fts, phrase, &iter, &column, &offset);
            rc != SQLITE_OK) {
            sqlite3_result_error_code(result, rc);
            return;
        }
        const int size = api->xPhraseSize(fts, phrase);
        for (; column >= 0; api->xPhraseNext(fts, &iter, &column, &offset))
            instances.append({offset, phrase, size});
    }
    // The order FTS5's own instance list has: by place, then by phrase.
    std::sort(instances.begin(), instances.end(), [](const Instance& a, const Instance& b) {
        return a.offset != b.offset ? a.offset < b.offset : a.phrase < b.phrase;
    });
    QVarLengthArray<MatchedTokens, 8> ranges;
    ranges.reserve(instances.size());
    for (const Instance& instance : instances)
        ranges.append({instance.offset, instance.size});
    sqlite3_result_blob(result, ranges.constData(),
                        static_cast<int>(ranges.size() * sizeof(MatchedTokens)), SQLITE_TRANSIENT);
}

fts5_api* ftsApi(sqlite3* db) {
    fts5_api* api = nullptr;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT fts5(?1)", -1, &stmt, nullptr) == SQLITE_OK) {
        sqlite3_bind_pointer(stmt, 1, &api, "fts5_api_ptr", nullptr);
        sqlite3_step(stmt);
    }
    sqlite3_finalize(stmt);
    return api;
}

} // namespace

bool RegisterFtsExtension(sqlite3* db) {
    fts5_api* api = ftsApi(db);
    if (!api || api->iVersion < 2)
        return false;
    fts5_tokenizer tokenizer{createTokenizer, deleteTokenizer, tokenize};
    return api->xCreateTokenizer(api, "corvane", nullptr, &tokenizer, nullptr) == SQLITE_OK &&
           api->xCreateFunction(api, "corvane_hits", nullptr, matchedTokens, nullptr) == SQLITE_OK;
}

QueryBudgetScope::QueryBudgetScope(QueryBudget* budget) : previous_(activeBudget) {
    activeBudget = budget;
}

QueryBudgetScope::~QueryBudgetScope() {
    activeBudget = previous_;
}

qint64 CountWordsBeginning(const std::vector<QByteArray>& vocabulary, const QByteArray& prefix) {
    const auto first = std::lower_bound(vocabulary.begin(), vocabulary.end(), prefix);
    const auto past = std::partition_point(
        first, vocabulary.end(), [&](const QByteArray& word) { return word.startsWith(prefix); });
    return past - first;
}

MatchedRuns DecodeMatchedTokens(QByteArrayView blob) {
    MatchedRuns ranges(blob.size() / qsizetype(sizeof(MatchedTokens)));
    if (!ranges.isEmpty())
        std::memcpy(ranges.data(), blob.constData(), ranges.size() * sizeof(MatchedTokens));
    return ranges;
}

} // namespace corvane

#pragma once

#include "search/FtsExtension.h"
#include "search/VerseRecords.h"
#include "text/TextSpan.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

namespace corvane {

namespace sqlite {
class Database;
}

// What the user asks: an FTS5 query (words, "phrases", prefix*, AND, OR,
// NOT, NEAR), the witnesses to search (empty: all) and whether spelling
// variants count as the same word.
struct SearchQuery {
    QString text;
    QStringList witnesses;
    bool spelling = false;
};

// One verse that matches, and which of its words did. The verse is the
// index's own record, kept alive by the result the hit came in.
struct SearchHit {
    const VerseRecord* verse = nullptr;
    MatchedRuns matched;
};

struct SearchResult {
    QList<SearchHit> hits; // by reference laisse, witness (registry order), verse
    QString error;         // a short message for the user when the query cannot be read
    bool stopped = false;  // its feed stopped it: the hits are not all there
    [[nodiscard]] QMap<QString, int> countsPerWitness() const;

    // The records the hits point into: a result stays readable after the
    // index that answered it is gone.
    std::shared_ptr<const QList<VerseRecord>> verses;
};

// Told of a search as it goes, on the thread that runs it, with the hits
// found so far (often: a few times a millisecond); false stops the search.
using SearchFeed = std::function<bool(const SearchResult& sofar)>;

// The full-text index of every verse of every witness: an in-memory SQLite
// database with two FTS5 tables over the same verses, one of the words with
// their markings removed and their case and diacritics folded, one of the
// same words after the Old French spelling folds. Built once from the loaded
// data (on any thread), then queried by one thread at a time. Queries are
// bound as parameters; a query FTS5 cannot read gives a message, never an
// SQL error text.
class SearchIndex {
public:
    ~SearchIndex();
    SearchIndex(const SearchIndex&) = delete;
    SearchIndex& operator=(const SearchIndex&) = delete;

    // Builds the index of the verses (as ReadVerseRecords returns them,
    // sorted). Null when SQLite could not build it (logged) or progress asked
    // to stop. progress counts verses.
    [[nodiscard]] static std::unique_ptr<SearchIndex> build(const QList<VerseRecord>& verses,
                                                            const ProgressFn& progress = {});

    // The bounds of one query: beyond them the query is refused with a
    // message that says which was passed, before any verse is looked at.
    static constexpr int MaxTerms = 64;
    static constexpr qint64 MaxPrefixExpansions = 5000;

    [[nodiscard]] SearchResult search(const SearchQuery& query,
                                      const SearchFeed& feed = {}) const;
    [[nodiscard]] qsizetype verseCount() const { return verses_->size(); }

    // The matched words of a hit as places in its text.
    [[nodiscard]] static QList<TextSpan> spans(const SearchHit& hit);

private:
    SearchIndex();
    [[nodiscard]] bool create();
    [[nodiscard]] bool insert(const QList<VerseRecord>& verses, const ProgressFn& progress);
    [[nodiscard]] bool readVocabularies();

    std::unique_ptr<sqlite::Database> db_;
    // By id: the order hits are listed in. Shared with the results, so a hit
    // is a pointer rather than a copy of six texts.
    std::shared_ptr<const QList<VerseRecord>> verses_;
    // The witness of each verse as its place in the registry order (-1 past
    // the 63 a filter can tell apart): the witness filter reads this small
    // array instead of each hit's record, a cache miss per hit.
    std::vector<qint8> witnessOrders_;
    // The distinct words of each table, sorted: what a prefix term expands to.
    std::vector<QByteArray> wordsVocabulary_;
    std::vector<QByteArray> spellingVocabulary_;
};

} // namespace corvane

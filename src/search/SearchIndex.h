#pragma once

#include "search/FtsExtension.h"
#include "search/VerseRecords.h"
#include "search/VerseTable.h"
#include "text/TextSpan.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace corvane {

struct LoadedData;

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

// One verse that matches, and which of its words did. The verse's record is
// read when the hit is found and kept alive by the result it came in.
struct SearchHit {
    const VerseRecord* verse = nullptr;
    MatchedRuns matched;
};

struct SearchResult {
    QList<SearchHit> hits; // by reference laisse, witness (registry order), verse
    QString error;         // a short message for the user when the query cannot be read
    bool stopped = false;  // its feed stopped it: the hits are not all there
    [[nodiscard]] QMap<QString, int> countsPerWitness() const;

    // Owns the records the hits point into, which never move: a result, and
    // a copy of it taken while the search still runs, stay readable after the
    // index that answered it is gone.
    std::shared_ptr<const void> verses;
};

// Told of a search as it goes, on the thread that runs it, with the hits
// found so far (often: a few times a millisecond); false stops the search.
using SearchFeed = std::function<bool(const SearchResult& sofar)>;

// The full-text index of every verse of every witness: in-memory SQLite
// databases with two FTS5 tables over the same verses, one of the words with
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
    // sorted), held in memory as they are. Null when SQLite could not build
    // it (logged) or progress asked to stop. progress counts verses.
    [[nodiscard]] static std::unique_ptr<SearchIndex> build(const QList<VerseRecord>& verses,
                                                            const ProgressFn& progress = {});
    // The index of the verses of the loaded data as VerseTable::read gave
    // them, with their folded words: only the places are kept.
    [[nodiscard]] static std::unique_ptr<SearchIndex>
    build(VerseTable table, const VerseTable::Folded& folded, const ProgressFn& progress = {});

    // The bounds of one query: beyond them the query is refused with a
    // message that says which was passed, before any verse is looked at.
    static constexpr int MaxTerms = 64;
    static constexpr qint64 MaxPrefixExpansions = 5000;

    // The name of the file an instance keeps its index in, beside its data.
    static constexpr const char16_t* KeptFileName = u"SearchIndex.sqlite";

    // Keeps the index in a file beside the data it was built from, sealed
    // with identity (which archive the data came from): written under a
    // temporary name, then renamed; readable by the user alone. false, with
    // *errorString, when it cannot (an index built from records in memory
    // has no places to keep) or stopRequested, asked every few megabytes,
    // answers true; nothing is left behind then.
    [[nodiscard]] bool save(const QString& path, const QString& identity,
                            QString* errorString = nullptr,
                            const std::function<bool()>& stopRequested = {}) const;
    // The index save() kept, over the same data. Null, with *errorString,
    // when the file is missing, is not the user's own regular file, is
    // damaged, was sealed for another identity or does not fit the data's
    // texts: the caller then builds the index afresh.
    [[nodiscard]] static std::unique_ptr<SearchIndex> open(const QString& path,
                                                           const QString& identity,
                                                           const LoadedData& data,
                                                           QString* errorString = nullptr);

    [[nodiscard]] SearchResult search(const SearchQuery& query, const SearchFeed& feed = {}) const;
    [[nodiscard]] qsizetype verseCount() const { return qsizetype(witnessOrders_.size()); }

    // The matched words of a hit as places in its text.
    [[nodiscard]] static QList<TextSpan> spans(const SearchHit& hit);

private:
    SearchIndex();
    // The folded words of a verse by id; scratch may hold them.
    using FoldedOf = std::function<QByteArrayView(qsizetype id, QByteArray& scratch)>;
    // folded gives a verse's folded words, spelled the same after the
    // spelling folds.
    [[nodiscard]] bool fill(qsizetype count, const FoldedOf& folded, const FoldedOf& spelled,
                            const ProgressFn& progress);
    [[nodiscard]] bool readVocabularies() const;
    void setTable(VerseTable table);
    [[nodiscard]] static std::unique_ptr<SearchIndex> make(qsizetype count, const FoldedOf& folded,
                                                           const FoldedOf& spelled,
                                                           const ProgressFn& progress);
    [[nodiscard]] QList<VerseRecord> records(const std::vector<qint64>& ids) const;

    // The table of folded words, and of their spelling folds in a database
    // of its own (built beside the other) or, when spellingDb_ is null (an
    // index opened from a file), in the same.
    std::unique_ptr<sqlite::Database> db_;
    std::unique_ptr<sqlite::Database> spellingDb_;
    [[nodiscard]] const sqlite::Database& spellingDatabase() const {
        return spellingDb_ ? *spellingDb_ : *db_;
    }
    // The file an index was opened from, mapped: its database is read there.
    std::shared_ptr<const QByteArray> image_;
    // The verses by id, the order hits are listed in: their places (what the
    // index of the loaded data keeps), or whole records (an index built from
    // records in memory).
    std::shared_ptr<const VerseTable> table_;
    std::shared_ptr<const QList<VerseRecord>> memory_;
    // The witness of each verse as its place in the registry order (-1 past
    // the 63 a filter can tell apart): the witness filter reads this small
    // array instead of each hit's record, a cache miss per hit.
    std::vector<qint8> witnessOrders_;
    // The distinct words of each table, sorted: what a prefix term expands
    // to. Read for the first query with a prefix: most never need them.
    mutable std::once_flag vocabularyOnce_;
    mutable bool vocabularyRead_ = false;
    mutable std::vector<QByteArray> wordsVocabulary_;
    mutable std::vector<QByteArray> spellingVocabulary_;
};

} // namespace corvane

#include "search/SearchIndex.h"

#include "base/QueryError.h"
#include "base/Sqlite.h"
#include "search/SearchLog.h"
#include "startup/WitnessRegistry.h"
#include "text/Folding.h"

#include <QHash>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <deque>
#include <optional>
#include <thread>

namespace corvane {

namespace {

// Two contentless FTS5 tables of the verses' words whose rowids are the
// verses' places in the list the index keeps: a hit is read back as an id and
// its matched words, and its record comes from memory, not from SQLite. The
// ids follow the order hits are listed in, so a search needs no sorting.
// Each table is built in a database of its own, on a thread of its own (a
// connection serves one thread at a time); an index opened from a file has
// both in one.
constexpr const char* WordsSchema = R"(
CREATE VIRTUAL TABLE verse_words USING fts5(words, tokenize='corvane', content='', columnsize=0);
CREATE VIRTUAL TABLE verse_words_vocabulary USING fts5vocab(verse_words, row);
)";

constexpr const char* SpellingSchema = R"(
CREATE VIRTUAL TABLE verse_spelling USING fts5(words, tokenize='corvane spelling', content='',
                                               columnsize=0);
CREATE VIRTUAL TABLE verse_spelling_vocabulary USING fts5vocab(verse_spelling, row);
)";

constexpr const char* WordsQuery = R"(
SELECT rowid, corvane_hits(verse_words) FROM verse_words WHERE verse_words MATCH ?1
ORDER BY rowid)";

constexpr const char* SpellingQuery = R"(
SELECT rowid, corvane_hits(verse_spelling) FROM verse_spelling WHERE verse_spelling MATCH ?1
ORDER BY rowid)";

// The spelling folds of each folded word in a verse, single spaces between
// them. They apply to each word on its own, and a text of millions of words
// has some tens of thousands of distinct ones: each is folded once.
class Speller {
public:
    QByteArrayView spell(QByteArrayView folded) {
        spelled_.clear();
        for (qsizetype from = 0; from < folded.size();) {
            qsizetype to = folded.indexOf(' ', from);
            if (to < 0)
                to = folded.size();
            const QByteArrayView word = folded.sliced(from, to - from);
            // A view for the lookup: no copy of a word already seen.
            auto found = spellingOf_.constFind(QByteArray::fromRawData(word.data(), word.size()));
            if (found == spellingOf_.constEnd())
                found = spellingOf_.insert(word.toByteArray(),
                                           Folding::spelling(QString::fromUtf8(word)).toUtf8());
            if (!spelled_.isEmpty())
                spelled_.append(' ');
            spelled_.append(*found);
            from = to + 1;
        }
        return spelled_;
    }

private:
    QByteArray spelled_;
    QHash<QByteArray, QByteArray> spellingOf_;
};

bool openTable(sqlite::Database& db, const char* schema) {
    return db.openInMemory() && RegisterFtsExtension(db.handle()) &&
           db.exec("PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF;") && db.exec(schema);
}

// Inserts each verse's words, as words() gives them, into table in one
// transaction; asks go on() every so many verses and tells done how far it is.
bool insertVerses(sqlite::Database& db, const char* insert, qsizetype count,
                  const std::function<QByteArrayView(qsizetype id)>& words,
                  const std::function<bool()>& goOn, std::atomic<qint64>& done) {
    sqlite::Statement statement(db, insert);
    if (!statement.isValid() || !db.exec("BEGIN")) {
        qCWarning(lcSearch) << "cannot fill the search index:" << db.errorMessage();
        return false;
    }
    for (qsizetype id = 0; id < count; ++id) {
        statement.bind(1, id);
        statement.bind(2, words(id));
        (void)statement.step();
        if (statement.failed()) {
            qCWarning(lcSearch) << "cannot fill the search index:" << db.errorMessage();
            return false;
        }
        statement.reset();
        if (id % 1024 == 0) {
            done.store(id, std::memory_order_relaxed);
            if (!goOn())
                return false;
        }
    }
    done.store(count, std::memory_order_relaxed);
    return db.exec("COMMIT");
}

qint64 witnessMask(const QStringList& witnesses) {
    if (witnesses.isEmpty())
        return ~qint64(0) & std::numeric_limits<qint64>::max();
    const QStringList sigla = Sigla();
    qint64 mask = 0;
    for (const QString& siglum : witnesses) {
        for (qsizetype order = 0; order < sigla.size(); ++order)
            if (sigla.at(order).compare(siglum, Qt::CaseInsensitive) == 0)
                mask |= qint64(1) << order;
    }
    return mask;
}

} // namespace

SearchIndex::SearchIndex() : db_(std::make_unique<sqlite::Database>()) {}

SearchIndex::~SearchIndex() = default;

std::unique_ptr<SearchIndex> SearchIndex::make(qsizetype count, const FoldedOf& folded,
                                               const FoldedOf& spelled,
                                               const ProgressFn& progress) {
    std::unique_ptr<SearchIndex> index(new SearchIndex);
    index->spellingDb_ = std::make_unique<sqlite::Database>();
    if (!openTable(*index->db_, WordsSchema) || !openTable(*index->spellingDb_, SpellingSchema)) {
        qCWarning(lcSearch) << "cannot create the search index:" << index->db_->errorMessage()
                            << index->spellingDb_->errorMessage();
        return nullptr;
    }
    if (!index->fill(count, folded, spelled, progress))
        return nullptr;
    return index;
}

std::unique_ptr<SearchIndex> SearchIndex::build(const QList<VerseRecord>& verses,
                                                const ProgressFn& progress) {
    const auto folded = [&](qsizetype id, QByteArray& scratch) {
        QStringList words;
        for (const Folding::Word& word : Folding::words(verses.at(id).text))
            words.append(word.folded);
        scratch = words.join(u' ').toUtf8();
        return QByteArrayView(scratch);
    };
    Speller speller;
    QByteArray unspelled;
    std::unique_ptr<SearchIndex> index = make(
        verses.size(), folded,
        [&](qsizetype id, QByteArray&) { return speller.spell(folded(id, unspelled)); }, progress);
    if (!index)
        return nullptr;
    index->memory_ = std::make_shared<const QList<VerseRecord>>(verses);
    index->witnessOrders_.reserve(std::size_t(verses.size()));
    for (const VerseRecord& record : verses)
        index->witnessOrders_.push_back(record.witnessOrder >= 0 && record.witnessOrder <= 62
                                            ? qint8(record.witnessOrder)
                                            : qint8(-1));
    return index;
}

std::unique_ptr<SearchIndex> SearchIndex::build(VerseTable table, const VerseTable::Folded& folded,
                                                const ProgressFn& progress) {
    std::unique_ptr<SearchIndex> index = make(
        table.size(),
        [&](qsizetype id, QByteArray& scratch) {
            folded.verse(table, id, scratch);
            return QByteArrayView(scratch);
        },
        [&](qsizetype id, QByteArray& scratch) {
            folded.spelledVerse(table, id, scratch);
            return QByteArrayView(scratch);
        },
        progress);
    if (!index)
        return nullptr;
    index->setTable(std::move(table));
    return index;
}

void SearchIndex::setTable(VerseTable table) {
    witnessOrders_.clear();
    witnessOrders_.reserve(std::size_t(table.size()));
    for (qsizetype id = 0; id < table.size(); ++id) {
        const int order = table.witnessOrder(id);
        witnessOrders_.push_back(order >= 0 && order <= 62 ? qint8(order) : qint8(-1));
    }
    table_ = std::make_shared<const VerseTable>(std::move(table));
}

bool SearchIndex::fill(qsizetype count, const FoldedOf& foldedOf, const FoldedOf& spelledOf,
                       const ProgressFn& progress) {
    // The two tables fill at once, the spelling one on a thread of its own;
    // progress is asked here, for the slower of the two.
    std::atomic<bool> stop{false};
    std::atomic<qint64> wordsDone{0};
    std::atomic<qint64> spellingDone{0};
    const auto goOn = [&] {
        return !stop.load(std::memory_order_relaxed);
    };
    bool spellingFilled = false;
    std::thread spelling([&] {
        QByteArray scratch;
        spellingFilled = insertVerses(
            *spellingDb_, "INSERT INTO verse_spelling(rowid, words) VALUES(?1, ?2)", count,
            [&](qsizetype id) { return spelledOf(id, scratch); }, goOn, spellingDone);
        if (!spellingFilled)
            stop = true;
    });
    QByteArray scratch;
    const auto report = [&] {
        if (progress && !progress(std::min(wordsDone.load(), spellingDone.load()), count))
            stop = true;
        return goOn();
    };
    const bool wordsFilled = insertVerses(
        *db_, "INSERT INTO verse_words(rowid, words) VALUES(?1, ?2)", count,
        [&](qsizetype id) { return foldedOf(id, scratch); }, report, wordsDone);
    if (!wordsFilled)
        stop = true;
    // The spelling table may lag: its progress is still told, a stop still heard.
    while (spellingDone.load() < count && goOn()) {
        (void)report();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    spelling.join();
    return wordsFilled && spellingFilled && goOn();
}

QList<VerseRecord> SearchIndex::records(const std::vector<qint64>& ids) const {
    if (table_)
        return table_->records(ids);
    QList<VerseRecord> records;
    records.reserve(qsizetype(ids.size()));
    for (const qint64 id : ids)
        records.append(memory_->at(id));
    return records;
}

bool SearchIndex::readVocabularies() const {
    const auto read = [&](const sqlite::Database& db, const char* sql,
                          std::vector<QByteArray>& words) {
        sqlite::Statement select(db, sql);
        if (!select.isValid())
            return false;
        while (select.step())
            words.emplace_back(select.blob(0).toByteArray());
        std::sort(words.begin(), words.end());
        return !select.failed();
    };
    return read(*db_, "SELECT term FROM verse_words_vocabulary", wordsVocabulary_) &&
           read(spellingDatabase(), "SELECT term FROM verse_spelling_vocabulary",
                spellingVocabulary_);
}

SearchResult SearchIndex::search(const SearchQuery& query, const SearchFeed& feed) const {
    SearchResult result;
    if (query.text.trimmed().isEmpty())
        return result;
    const sqlite::Database& db = query.spelling ? spellingDatabase() : *db_;
    sqlite::Statement select(db, query.spelling ? SpellingQuery : WordsQuery);
    if (!select.isValid()) {
        qCWarning(lcSearch) << "cannot prepare a search:" << db.errorMessage();
        result.error = QueryErrorMessage({});
        return result;
    }
    select.bind(1, query.text);
    if (query.text.contains(u'*')) {
        std::call_once(vocabularyOnce_, [this] {
            vocabularyRead_ = readVocabularies();
            if (!vocabularyRead_)
                qCWarning(lcSearch)
                    << "cannot read the search index's words:" << db_->errorMessage()
                    << spellingDatabase().errorMessage();
        });
        if (!vocabularyRead_) {
            result.error = QueryErrorMessage({});
            return result;
        }
    }
    QueryBudget budget;
    budget.maxTerms = MaxTerms;
    budget.maxExpansions = MaxPrefixExpansions;
    budget.vocabulary = query.spelling ? &spellingVocabulary_ : &wordsVocabulary_;
    const QueryBudgetScope scope(&budget);
    // Records are read in batches, the first as soon as a hit is there (the
    // first page of a long search), and kept where they never move, so the
    // hits of a copy taken while the search goes on stay valid.
    const auto kept = std::make_shared<std::deque<VerseRecord>>();
    result.verses = kept;
    std::vector<qint64> pendingIds;
    QList<MatchedRuns> pendingRuns;
    const auto flush = [&] {
        const QList<VerseRecord> read = records(pendingIds);
        for (qsizetype i = 0; i < read.size(); ++i) {
            kept->push_back(read.at(i));
            result.hits.append({&kept->back(), std::move(pendingRuns[i])});
        }
        pendingIds.clear();
        pendingRuns.clear();
    };
    const qint64 mask = witnessMask(query.witnesses);
    std::optional<sqlite::ProgressCheck> check;
    if (feed)
        check.emplace(db, [&] {
            if (!pendingIds.empty() && (result.hits.isEmpty() || pendingIds.size() >= 4096))
                flush();
            return feed(result);
        });
    const qint64 count = verseCount();
    while (select.step()) {
        const qint64 id = select.integer(0);
        if (id < 0 || id >= count) {
            qCWarning(lcSearch) << "the search index answered an unknown verse" << id;
            continue;
        }
        const qint8 order = witnessOrders_[std::size_t(id)];
        if (order < 0 || ((mask >> order) & 1) == 0)
            continue;
        pendingIds.push_back(id);
        pendingRuns.append(DecodeMatchedTokens(select.blob(1)));
    }
    if (!select.failed())
        flush();
    if (select.failed()) {
        result.hits.clear();
        if (check && check->stopped()) {
            result.stopped = true;
            return result;
        }
        switch (budget.exceeded) {
        case QueryBudget::Exceeded::No:
            result.error = QueryErrorMessage(db.errorMessage());
            break;
        case QueryBudget::Exceeded::Terms:
            result.error = QueryTooLargeMessage(MaxTerms);
            break;
        case QueryBudget::Exceeded::Expansions:
            result.error = PrefixesTooWideMessage(MaxPrefixExpansions);
            break;
        }
    }
    return result;
}

QList<TextSpan> SearchIndex::spans(const SearchHit& hit) {
    // Only the words' places: their folds were the index's business.
    const QList<TextSpan> words = Folding::wordPlaces(hit.verse->text);
    QList<TextSpan> spans;
    for (qsizetype i = 0; i < words.size(); ++i)
        if (std::any_of(hit.matched.begin(), hit.matched.end(), [i](const MatchedTokens& run) {
                return i >= run.first && i < run.first + run.count;
            }))
            spans.append(words.at(i));
    return spans;
}

QMap<QString, int> SearchResult::countsPerWitness() const {
    // Hits come in runs of one witness (by laisse, then witness): one map
    // update a run, not a hit, for a result of a million hits.
    QMap<QString, int> counts;
    const QString* run = nullptr;
    int length = 0;
    for (const SearchHit& hit : hits) {
        if (run && *run == hit.verse->witness) {
            ++length;
            continue;
        }
        if (run)
            counts[*run] += length;
        run = &hit.verse->witness;
        length = 1;
    }
    if (run)
        counts[*run] += length;
    return counts;
}

} // namespace corvane

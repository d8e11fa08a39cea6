#include "search/SearchIndex.h"

#include "base/QueryError.h"
#include "base/Sqlite.h"
#include "search/SearchLog.h"
#include "startup/WitnessRegistry.h"
#include "text/Folding.h"

#include <QHash>
#include <QSet>
#include <deque>
#include <optional>
#include <algorithm>

namespace corvane {

namespace {

// Two contentless FTS5 tables of the verses' words whose rowids are the
// verses' places in the list the index keeps: a hit is read back as an id and
// its matched words, and its record comes from memory, not from SQLite. The
// ids follow the order hits are listed in, so a search needs no sorting.
constexpr const char* Schema = R"(
CREATE VIRTUAL TABLE verse_words USING fts5(words, tokenize='corvane', content='', columnsize=0);
CREATE VIRTUAL TABLE verse_spelling USING fts5(words, tokenize='corvane spelling', content='',
                                               columnsize=0);
CREATE VIRTUAL TABLE verse_words_vocabulary USING fts5vocab(verse_words, row);
CREATE VIRTUAL TABLE verse_spelling_vocabulary USING fts5vocab(verse_spelling, row);
)";

constexpr const char* WordsQuery = R"(
SELECT rowid, corvane_hits(verse_words) FROM verse_words WHERE verse_words MATCH ?1
ORDER BY rowid)";

constexpr const char* SpellingQuery = R"(
SELECT rowid, corvane_hits(verse_spelling) FROM verse_spelling WHERE verse_spelling MATCH ?1
ORDER BY rowid)";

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
                                               const ProgressFn& progress) {
    std::unique_ptr<SearchIndex> index(new SearchIndex);
    if (!index->create()) {
        qCWarning(lcSearch) << "cannot create the search index:" << index->db_->errorMessage();
        return nullptr;
    }
    if (!index->fill(count, folded, progress))
        return nullptr;
    return index;
}

std::unique_ptr<SearchIndex> SearchIndex::build(const QList<VerseRecord>& verses,
                                                const ProgressFn& progress) {
    std::unique_ptr<SearchIndex> index = make(
        verses.size(),
        [&](qsizetype id, QByteArray& scratch) {
            QStringList folded;
            for (const Folding::Word& word : Folding::words(verses.at(id).text))
                folded.append(word.folded);
            scratch = folded.join(u' ').toUtf8();
            return QByteArrayView(scratch);
        },
        progress);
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

std::unique_ptr<SearchIndex> SearchIndex::build(VerseTable table,
                                                const VerseTable::Folded& folded,
                                                const ProgressFn& progress) {
    std::unique_ptr<SearchIndex> index = make(
        table.size(),
        [&](qsizetype id, QByteArray& scratch) {
            folded.verse(table, id, scratch);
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

bool SearchIndex::create() {
    return db_->openInMemory() && RegisterFtsExtension(db_->handle()) &&
           db_->exec("PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF;") && db_->exec(Schema);
}

bool SearchIndex::fill(qsizetype count, const FoldedOf& foldedOf, const ProgressFn& progress) {
    sqlite::Statement words(*db_, "INSERT INTO verse_words(rowid, words) VALUES(?1, ?2)");
    sqlite::Statement spelling(*db_, "INSERT INTO verse_spelling(rowid, words) VALUES(?1, ?2)");
    if (!words.isValid() || !spelling.isValid() || !db_->exec("BEGIN")) {
        qCWarning(lcSearch) << "cannot fill the search index:" << db_->errorMessage();
        return false;
    }
    QByteArray scratch;
    QByteArray spelled;
    // The spelling folds apply to each folded word on its own, and a text of
    // millions of words has some tens of thousands of distinct ones: each is
    // folded once.
    QHash<QByteArray, QByteArray> spellingOf;
    for (qsizetype id = 0; id < count; ++id) {
        const QByteArrayView folded = foldedOf(id, scratch);
        spelled.clear();
        for (qsizetype from = 0; from < folded.size();) {
            qsizetype to = folded.indexOf(' ', from);
            if (to < 0)
                to = folded.size();
            const QByteArrayView word = folded.sliced(from, to - from);
            // A view for the lookup: no copy of a word already seen.
            auto found = spellingOf.constFind(QByteArray::fromRawData(word.data(), word.size()));
            if (found == spellingOf.constEnd())
                found = spellingOf.insert(word.toByteArray(),
                                          Folding::spelling(QString::fromUtf8(word)).toUtf8());
            if (!spelled.isEmpty())
                spelled.append(' ');
            spelled.append(*found);
            from = to + 1;
        }
        words.bind(1, id);
        words.bind(2, folded);
        spelling.bind(1, id);
        spelling.bind(2, QByteArrayView(spelled));

        for (sqlite::Statement* statement : {&words, &spelling}) {
            (void)statement->step();
            if (statement->failed()) {
                qCWarning(lcSearch) << "cannot fill the search index:" << db_->errorMessage();
                return false;
            }
            statement->reset();
        }
        if (progress && id % 1024 == 0 && !progress(id, count))
            return false;
    }
    return db_->exec("COMMIT");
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
    const auto read = [&](const char* sql, std::vector<QByteArray>& words) {
        sqlite::Statement select(*db_, sql);
        if (!select.isValid())
            return false;
        while (select.step())
            words.emplace_back(select.blob(0).toByteArray());
        std::sort(words.begin(), words.end());
        return !select.failed();
    };
    return read("SELECT term FROM verse_words_vocabulary", wordsVocabulary_) &&
           read("SELECT term FROM verse_spelling_vocabulary", spellingVocabulary_);
}

SearchResult SearchIndex::search(const SearchQuery& query, const SearchFeed& feed) const {
    SearchResult result;
    if (query.text.trimmed().isEmpty())
        return result;
    sqlite::Statement select(*db_, query.spelling ? SpellingQuery : WordsQuery);
    if (!select.isValid()) {
        qCWarning(lcSearch) << "cannot prepare a search:" << db_->errorMessage();
        result.error = QueryErrorMessage({});
        return result;
    }
    select.bind(1, query.text);
    if (query.text.contains(u'*')) {
        std::call_once(vocabularyOnce_, [this] {
            vocabularyRead_ = readVocabularies();
            if (!vocabularyRead_)
                qCWarning(lcSearch) << "cannot read the search index's words:"
                                    << db_->errorMessage();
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
        check.emplace(*db_, [&] {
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
            result.error = QueryErrorMessage(db_->errorMessage());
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
    const QList<Folding::Word> words = Folding::words(hit.verse->text);
    QSet<qsizetype> matched;
    for (const MatchedTokens& range : hit.matched)
        for (int i = range.first; i < range.first + range.count; ++i)
            matched.insert(i);
    QList<TextSpan> spans;
    for (qsizetype i = 0; i < words.size(); ++i)
        if (matched.contains(i))
            spans.append({words.at(i).start, words.at(i).length});
    return spans;
}

QMap<QString, int> SearchResult::countsPerWitness() const {
    QMap<QString, int> counts;
    for (const SearchHit& hit : hits)
        ++counts[hit.verse->witness];
    return counts;
}

} // namespace corvane

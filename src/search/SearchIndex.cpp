#include "search/SearchIndex.h"

#include "base/QueryError.h"
#include "base/Sqlite.h"
#include "search/SearchLog.h"
#include "startup/WitnessRegistry.h"
#include "text/Folding.h"

#include <QSet>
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

SearchIndex::SearchIndex()
    : db_(std::make_unique<sqlite::Database>()),
      verses_(std::make_shared<const QList<VerseRecord>>()) {}

SearchIndex::~SearchIndex() = default;

std::unique_ptr<SearchIndex> SearchIndex::build(const QList<VerseRecord>& verses,
                                                const ProgressFn& progress) {
    std::unique_ptr<SearchIndex> index(new SearchIndex);
    if (!index->create()) {
        qCWarning(lcSearch) << "cannot create the search index:" << index->db_->errorMessage();
        return nullptr;
    }
    if (!index->insert(verses, progress))
        return nullptr;
    if (!index->readVocabularies()) {
        qCWarning(lcSearch) << "cannot read the search index's words:"
                            << index->db_->errorMessage();
        return nullptr;
    }
    return index;
}

bool SearchIndex::create() {
    return db_->openInMemory() && RegisterFtsExtension(db_->handle()) &&
           db_->exec("PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF;") && db_->exec(Schema);
}

bool SearchIndex::insert(const QList<VerseRecord>& verses, const ProgressFn& progress) {
    sqlite::Statement words(*db_, "INSERT INTO verse_words(rowid, words) VALUES(?1, ?2)");
    sqlite::Statement spelling(*db_, "INSERT INTO verse_spelling(rowid, words) VALUES(?1, ?2)");
    if (!words.isValid() || !spelling.isValid() || !db_->exec("BEGIN")) {
        qCWarning(lcSearch) << "cannot fill the search index:" << db_->errorMessage();
        return false;
    }
    QStringList folded;
    QStringList spelled;
    for (qsizetype id = 0; id < verses.size(); ++id) {
        const VerseRecord& record = verses.at(id);
        folded.clear();
        spelled.clear();
        for (const Folding::Word& word : Folding::words(record.text, Folding::Spelling::On)) {
            folded.append(word.folded);
            spelled.append(word.spelling);
        }
        words.bind(1, id);
        words.bind(2, folded.join(u' '));
        spelling.bind(1, id);
        spelling.bind(2, spelled.join(u' '));

        for (sqlite::Statement* statement : {&words, &spelling}) {
            (void)statement->step();
            if (statement->failed()) {
                qCWarning(lcSearch) << "cannot fill the search index:" << db_->errorMessage();
                return false;
            }
            statement->reset();
        }
        if (progress && id % 1024 == 0 && !progress(id, verses.size()))
            return false;
    }
    verses_ = std::make_shared<const QList<VerseRecord>>(verses);
    witnessOrders_.reserve(std::size_t(verses.size()));
    for (const VerseRecord& record : verses)
        witnessOrders_.push_back(record.witnessOrder >= 0 && record.witnessOrder <= 62
                                     ? qint8(record.witnessOrder)
                                     : qint8(-1));
    return db_->exec("COMMIT");
}

bool SearchIndex::readVocabularies() {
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
    QueryBudget budget;
    budget.maxTerms = MaxTerms;
    budget.maxExpansions = MaxPrefixExpansions;
    budget.vocabulary = query.spelling ? &spellingVocabulary_ : &wordsVocabulary_;
    const QueryBudgetScope scope(&budget);
    result.verses = verses_;
    const QList<VerseRecord>& verses = *verses_;
    const qint64 mask = witnessMask(query.witnesses);
    std::optional<sqlite::ProgressCheck> check;
    if (feed)
        check.emplace(*db_, [&] { return feed(result); });
    while (select.step()) {
        const qint64 id = select.integer(0);
        if (id < 0 || id >= verses.size()) {
            qCWarning(lcSearch) << "the search index answered an unknown verse" << id;
            continue;
        }
        const qint8 order = witnessOrders_[std::size_t(id)];
        if (order < 0 || ((mask >> order) & 1) == 0)
            continue;
        result.hits.append({&verses.at(id), DecodeMatchedTokens(select.blob(1))});
    }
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

#include "search/SearchIndex.h"

#include "search/QueryError.h"
#include "search/Sqlite.h"
#include "startup/WitnessRegistry.h"
#include "text/Folding.h"

#include <QSet>

namespace corvane {

namespace {

// The verses themselves, and two contentless FTS5 tables of their words whose
// rowids are the verses' ids. The ids follow the order hits are listed in,
// so a search needs no sorting.
constexpr const char* Schema = R"(
CREATE TABLE verse(id INTEGER PRIMARY KEY, witness TEXT, witness_order INTEGER, folio TEXT,
                   laisse TEXT, reference TEXT, reference_verse TEXT, verse TEXT, text TEXT);
CREATE VIRTUAL TABLE verse_words USING fts5(words, tokenize='corvane', content='', columnsize=0);
CREATE VIRTUAL TABLE verse_spelling USING fts5(words, tokenize='corvane spelling', content='',
                                               columnsize=0);
)";

// Bit n of ?2 set: witness n of the registry order is searched.
constexpr const char* WordsQuery = R"(
SELECT v.witness, v.witness_order, v.folio, v.laisse, v.reference, v.reference_verse, v.verse,
       v.text, corvane_hits(verse_words)
FROM verse_words JOIN verse AS v ON v.id = verse_words.rowid
WHERE verse_words MATCH ?1 AND ((?2 >> v.witness_order) & 1)
ORDER BY verse_words.rowid)";

constexpr const char* SpellingQuery = R"(
SELECT v.witness, v.witness_order, v.folio, v.laisse, v.reference, v.reference_verse, v.verse,
       v.text, corvane_hits(verse_spelling)
FROM verse_spelling JOIN verse AS v ON v.id = verse_spelling.rowid
WHERE verse_spelling MATCH ?1 AND ((?2 >> v.witness_order) & 1)
ORDER BY verse_spelling.rowid)";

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

std::unique_ptr<SearchIndex> SearchIndex::build(const QList<VerseRecord>& verses,
                                                const ProgressFn& progress) {
    std::unique_ptr<SearchIndex> index(new SearchIndex);
    if (!index->create()) {
        qCWarning(lcSearch) << "cannot create the search index:" << index->db_->errorMessage();
        return nullptr;
    }
    if (!index->insert(verses, progress))
        return nullptr;
    return index;
}

bool SearchIndex::create() {
    return db_->openInMemory() && RegisterFtsExtension(db_->handle()) &&
           db_->exec("PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF;") && db_->exec(Schema);
}

bool SearchIndex::insert(const QList<VerseRecord>& verses, const ProgressFn& progress) {
    sqlite::Statement verse(*db_, "INSERT INTO verse VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)");
    sqlite::Statement words(*db_, "INSERT INTO verse_words(rowid, words) VALUES(?1, ?2)");
    sqlite::Statement spelling(*db_, "INSERT INTO verse_spelling(rowid, words) VALUES(?1, ?2)");
    if (!verse.isValid() || !words.isValid() || !spelling.isValid() || !db_->exec("BEGIN")) {
        qCWarning(lcSearch) << "cannot fill the search index:" << db_->errorMessage();
        return false;
    }
    QStringList folded;
    QStringList spelled;
    for (qsizetype id = 0; id < verses.size(); ++id) {
        const VerseRecord& record = verses.at(id);
        verse.bind(1, id);
        verse.bind(2, record.witness);
        verse.bind(3, record.witnessOrder);
        verse.bind(4, record.folio);
        verse.bind(5, record.laisse);
        verse.bind(6, record.reference);
        verse.bind(7, record.referenceVerse);
        verse.bind(8, record.verse);
        verse.bind(9, record.text);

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

        for (sqlite::Statement* statement : {&verse, &words, &spelling}) {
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
    verseCount_ = verses.size();
    return db_->exec("COMMIT");
}

SearchResult SearchIndex::search(const SearchQuery& query) const {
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
    select.bind(2, witnessMask(query.witnesses));
    while (select.step()) {
        SearchHit hit;
        hit.verse.witness = select.text(0);
        hit.verse.witnessOrder = static_cast<int>(select.integer(1));
        hit.verse.folio = select.text(2);
        hit.verse.laisse = select.text(3);
        hit.verse.reference = select.text(4);
        hit.verse.referenceVerse = select.text(5);
        hit.verse.verse = select.text(6);
        hit.verse.text = select.text(7);
        hit.matched = DecodeMatchedTokens(select.blob(8));
        result.hits.append(std::move(hit));
    }
    if (select.failed()) {
        result.hits.clear();
        result.error = QueryErrorMessage(db_->errorMessage());
    }
    return result;
}

QList<TextSpan> SearchIndex::spans(const SearchHit& hit) {
    const QList<Folding::Word> words = Folding::words(hit.verse.text);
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
        ++counts[hit.verse.witness];
    return counts;
}

} // namespace corvane

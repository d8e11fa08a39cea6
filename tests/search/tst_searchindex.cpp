/*
 * Builds one index from the shared fixture in initTestCase and puts queries to it, checking hits
 * as witness:verse in the index's order, the messages for unreadable or oversized queries, the
 * spans of matched words in the stored text, counts per witness and the fields of a record. Some
 * cases build their own index: one of 6000 verses for the query bounds, a throwaway one to show a
 * result outliving its index, and builds asked to stop. Cases that read the texts again must
 * expect the warning for C's short line.
 */
#include "SearchFixture.h"
#include "search/IndexBuilder.h"
#include "base/QueryError.h"
#include "search/SearchIndex.h"
#include "search/VerseRecords.h"

#include <QRegularExpression>
#include <QTest>

using namespace corvane;
using namespace Qt::Literals::StringLiterals;

namespace {

// Hits as "siglum:verse", in the order the index lists them.
QStringList places(const SearchResult& result) {
    QStringList list;
    for (const SearchHit& hit : result.hits)
        list.append(hit.verse->witness + u':' + hit.verse->verse);
    return list;
}

} // namespace

class SearchIndexTest : public QObject {
    Q_OBJECT

    test::SearchFixture fixture_;
    // Shared by every case except those that build their own index.
    std::unique_ptr<SearchIndex> index_;

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(fixture_.data);
        index_ = IndexBuilder::buildNow(*fixture_.data);
        QVERIFY(index_);
    }

    // C's line of three fields is left out; L and V7 have no text.
    void verseCount() { QCOMPARE(index_->verseCount(), 4 + 4 + 3 + 1 + 4); }

    void search_data() {
        QTest::addColumn<QString>("query");
        QTest::addColumn<bool>("spelling");
        QTest::addColumn<QStringList>("witnesses");
        QTest::addColumn<QStringList>("hits");
        const QStringList all;
        // By reference laisse (T's laisse 2 is reference laisse 1), witness, verse.
        QTest::newRow("unaccented finds accented")
            << u"espee"_s << false << all << QStringList{u"P:2"_s, u"T:4"_s, u"T:2"_s};
        // Accents are folded on both sides, so the typed and the stored forms meet whichever
        // carries the accent.
        QTest::newRow("accented finds unaccented")
            << u"espée"_s << false << all << QStringList{u"P:2"_s, u"T:4"_s, u"T:2"_s};
        QTest::newRow("capitals") << u"ESPÉE"_s << false << all
                                  << QStringList{u"P:2"_s, u"T:4"_s, u"T:2"_s};
        // Worked order: reference laisse 1 gives P:1, T:3, V4:1, then laisse 2 gives P:3, P:4;
        // within a reference laisse witnesses come as P, T, C, V4, O, not alphabetically.
        QTest::newRow("capital word and word split by markings")
            << u"rolant"_s << false << all
            << QStringList{u"P:1"_s, u"T:3"_s, u"V4:1"_s, u"P:3"_s, u"P:4"_s};
        // The "=12=" marking in P:3 does not break the run of words.
        QTest::newRow("phrase across a verse number")
            << u"\"grant duel de sa gent\""_s << false << all << QStringList{u"P:3"_s};
        // "Rol\ant| fiert" in P:4: the backslash and bar are not word breaks, so rolant and fiert
        // stay adjacent.
        QTest::newRow("phrase across a backslash and a bar")
            << u"\"rolant fiert\""_s << false << all << QStringList{u"P:4"_s};
        QTest::newRow("phrase with accents typed")
            << u"\"son espée tint\""_s << false << all << QStringList{u"P:2"_s, u"T:2"_s};
        QTest::newRow("prefix") << u"chev*"_s << false << all << QStringList{u"P:1"_s, u"O:4"_s};
        // The longer prefix drops O:4 and keeps only P:1.
        QTest::newRow("longer prefix") << u"cheval*"_s << false << all << QStringList{u"P:1"_s};
        // T:3 and P:3 contain grant, so they drop out of the rolant hits.
        QTest::newRow("NOT") << u"rolant NOT grant"_s << false << all
                             << QStringList{u"P:1"_s, u"V4:1"_s, u"P:4"_s};
        QTest::newRow("OR") << u"paien OR valor"_s << false << all
                            << QStringList{u"O:1"_s, u"P:4"_s};
        // As in SQLite FTS5, 5 is the most tokens allowed between the two words.
        QTest::newRow("NEAR") << u"NEAR(rolant gent, 5)"_s << false << all
                              << QStringList{u"T:3"_s, u"P:3"_s};
        // Without the spelling flag only the exact form matches; the u/v row below also finds T:1.
        QTest::newRow("no spelling folds by default")
            << u"chevalche"_s << false << all << QStringList{u"P:1"_s};
        QTest::newRow("dotted capitals") << u"x"_s << false << all << QStringList{u"T:4"_s};
        QTest::newRow("nothing found") << u"durendal"_s << false << all << QStringList{};
        QTest::newRow("witness filter") << u"rolant"_s << false << QStringList{u"P"_s}
                                        << QStringList{u"P:1"_s, u"P:3"_s, u"P:4"_s};
        // Sigla match whatever their case ("v4" finds V4) and the order of the list does not
        // change the order of hits.
        QTest::newRow("two witnesses") << u"rolant"_s << false << QStringList{u"v4"_s, u"T"_s}
                                       << QStringList{u"T:3"_s, u"V4:1"_s};
        // A witness with no text yields no hits and no error.
        QTest::newRow("witness without text")
            << u"rolant"_s << false << QStringList{u"V7"_s} << QStringList{};
        QTest::newRow("empty query") << QString() << false << all << QStringList{};
        QTest::newRow("blank query") << u"   "_s << false << all << QStringList{};
        // C's second line is dropped and C:1 and C:4 on either side of it are still found.
        QTest::newRow("line of three fields skipped, others kept")
            << u"espaigne OR france"_s << false << all << QStringList{u"C:1"_s, u"C:4"_s};

        QTest::newRow("spelling: doubled l")
            << u"rolant"_s << true << QStringList{u"T"_s} << QStringList{u"T:3"_s, u"T:1"_s};
        QTest::newRow("spelling: u/v")
            << u"chevalche"_s << true << all << QStringList{u"P:1"_s, u"T:1"_s};
        QTest::newRow("spelling: qu/cu")
            << u"quens"_s << true << all << QStringList{u"P:1"_s, u"T:1"_s};
        QTest::newRow("spelling: c/k/qu")
            << u"car"_s << true << all << QStringList{u"T:4"_s, u"C:3"_s};
        QTest::newRow("spelling: final z")
            << u"amis"_s << true << all << QStringList{u"T:4"_s, u"C:3"_s};
        QTest::newRow("spelling: final x") << u"chevas"_s << true << all << QStringList{u"O:4"_s};
        QTest::newRow("spelling: initial h") << u"ome"_s << true << all << QStringList{u"O:1"_s};
        QTest::newRow("spelling: i/j") << u"jurat"_s << true << all << QStringList{u"O:2"_s};
        QTest::newRow("spelling: i/y") << u"roi"_s << true << all << QStringList{u"O:2"_s};
        QTest::newRow("spelling: doubled s")
            << u"vasal"_s << true << all << QStringList{u"C:4"_s, u"O:3"_s};
        // Spelling folding applies to each word inside a phrase, not only to single words.
        QTest::newRow("spelling: phrase")
            << u"\"li cuens rollant\""_s << true << all << QStringList{u"P:1"_s, u"T:1"_s};
        // With u/v folded, "cheua*" reaches the cheva- words of P:1 and T:1 as well as O:4.
        QTest::newRow("spelling: prefix")
            << u"cheua*"_s << true << all << QStringList{u"P:1"_s, u"T:1"_s, u"O:4"_s};
    }

    void search() {
        QFETCH(QString, query);
        QFETCH(bool, spelling);
        QFETCH(QStringList, witnesses);
        QFETCH(QStringList, hits);
        const SearchResult result = index_->search({query, witnesses, spelling});
        // Every row, including those with no hits, must come back without an error.
        QCOMPARE(result.error, QString());
        QCOMPARE(places(result), hits);
    }

    void malformed_data() {
        QTest::addColumn<QString>("query");
        QTest::newRow("apostrophe") << u"l'escu"_s;
        QTest::newRow("open NEAR") << u"NEAR(rolant"_s;
        QTest::newRow("open quote") << u"\"rolant"_s;
        QTest::newRow("lone operator") << u"AND"_s;
        // The colon makes "tere" read as a column name in the query syntax.
        QTest::newRow("unknown column") << u"tere:rolant"_s;
        QTest::newRow("lone star") << u"*"_s;
    }

    // A short message for the user, never SQLite's own text, and no hits.
    void malformed() {
        QFETCH(QString, query);
        // Each malformed query must fail in the same way with spelling folding off and on.
        for (const bool spelling : {false, true}) {
            const SearchResult result = index_->search({query, {}, spelling});
            QVERIFY(!result.error.isEmpty());
            // A leaked SQLite message, such as one about an unknown column for tere:rolant, would
            // carry one of these words and fail the test.
            QVERIFY2(!result.error.contains(u"fts5"_s) && !result.error.contains(u"SQL"_s) &&
                         !result.error.contains(u"column"_s),
                     qPrintable(result.error));
            QCOMPARE(result.hits.size(), 0);
        }
    }

    // Matched words marked in the verse as stored, markings and all.
    void spans_data() {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("witness");
        QTest::addColumn<QList<TextSpan>>("spans");
        // P:1 "Li quens Rolant" gives {9, 6}, P:3 "ROLANT" {0, 6}, and P:4 "Rol\ant|" {0, 7}, the
        // backslash counted but not the bar.
        QTest::newRow("word with markings inside and after")
            << u"rolant"_s << u"P"_s << QList<TextSpan>{{9, 6}, {0, 6}, {0, 7}};
        // In "ROLANT ot grant duel =12= de sa gent", "duel" starts at 16 and "de" at 26; the
        // phrase gives one span per word, leaving "=12=" unmarked.
        QTest::newRow("phrase across a verse number")
            << u"\"duel de\""_s << u"P"_s << QList<TextSpan>{{16, 4}, {26, 2}};
        QTest::newRow("accented word") << u"espee"_s << u"T"_s << QList<TextSpan>{{0, 5}, {4, 5}};
    }

    void spans() {
        QFETCH(QString, query);
        QFETCH(QString, witness);
        QFETCH(QList<TextSpan>, spans);
        QList<TextSpan> found;
        // Spans of all hits concatenated in hit order, so the expected list is in that order too.
        for (const SearchHit& hit : index_->search({query, {witness}, false}).hits)
            found += SearchIndex::spans(hit);
        QCOMPARE(found, spans);
    }

    void countsPerWitness() {
        const QMap<QString, int> counts =
            index_->search({u"rolant"_s, {}, false}).countsPerWitness();
        // The same five hits as the "rolant" row of search, grouped by witness.
        QCOMPARE(counts, (QMap<QString, int>{{u"P"_s, 3}, {u"T"_s, 1}, {u"V4"_s, 1}}));
    }

    void referenceNumbers() {
        const SearchResult result = index_->search({u"tere"_s, {}, false});
        QCOMPARE(result.hits.size(), 1);
        const VerseRecord& verse = *result.hits.first().verse;
        QCOMPARE(verse.folio, u"1r"_s);
        // The witness's laisse and the reference number are kept apart, the reference zero-padded.
        QCOMPARE(verse.laisse, u"1"_s);
        QCOMPARE(verse.reference, u"001"_s);
        QCOMPARE(verse.referenceVerse, u"1"_s);
        QCOMPARE(verse.verse, u"1"_s);
    }

    // A hit points into the index's records; the result keeps them alive, so
    // it can be read after a new index replaced the one that answered it.
    void resultOutlivesItsIndex() {
        std::unique_ptr<SearchIndex> index = IndexBuilder::buildNow(*fixture_.data);
        QVERIFY(index);
        const SearchResult result = index->search({u"tere"_s, {}, false});
        // The index is gone before the result is read; the hit's verse and its spans must still be
        // readable.
        index.reset();
        QCOMPARE(result.hits.size(), 1);
        QCOMPARE(result.hits.first().verse->witness, u"P"_s);
        QCOMPARE(SearchIndex::spans(result.hits.first()).size(), 1);
    }

    // The line of three fields is logged, not dropped silently.
    void shortLineLogged() {
        // QTest fails the case if an ignored message never comes, so this proves the short line is
        // reported again on each reading.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(u"C/Texte.txt:2: fewer than four fields"_s));
        // The index holds exactly the records a fresh reading gives.
        QCOMPARE(ReadVerseRecords(*fixture_.data).size(), index_->verseCount());
    }

    // Each record keeps its own folio, laisse and reference, in the order
    // hits are listed: by reference laisse, witness, verse.
    void recordsInSearchOrder() {
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(u"C/Texte.txt:2: fewer than four fields"_s));
        QStringList got;
        for (const VerseRecord& r : ReadVerseRecords(*fixture_.data))
            got << QStringList{r.witness, r.folio, r.laisse, r.reference, r.verse}.join(u' ');
        QCOMPARE(got, (QStringList{u"P 1r 1 001 1"_s,  u"P 1r 1 001 2"_s,  u"T 2v 2 001 3"_s,
                                   u"T 2v 2 001 4"_s,  u"C 3r 1 001 1"_s,  u"V4 5r 1 001 1"_s,
                                   u"O 4r 1 001 1"_s,  u"O 4r 1 001 2"_s,  u"P 1v 2 002 3"_s,
                                   u"P 1v 2 002 4"_s,  u"T 2v 1 002 1"_s,  u"T 2v 1 002 2"_s,
                                   u"C 3r 2 002 3"_s,  u"C 3r 2 002 4"_s,  u"O 4r 2 002 3"_s,
                                   u"O 4r 2 002 4"_s}));
    }

    // Each query term costs a pass over the verses it and its neighbours
    // match, and a prefix* stands for every word it begins: a query past
    // either bound is refused with a message that says which, before any
    // verse is looked at; one within them is answered.
    void boundedQueries_data() {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("error");
        // Builds count words joined by glue, the word's %1 taking 0 to count - 1.
        const auto joined = [](int count, const QString& word, const QString& glue) {
            QStringList words;
            for (int i = 0; i < count; ++i)
                words.append(word.arg(i));
            return words.join(glue);
        };
        // Expected messages come from the same constants and helpers the index uses, so no row
        // hardcodes the bounds.
        const int max = SearchIndex::MaxTerms;
        const QString tooMany = QueryTooLargeMessage(max);
        const QString tooWide = PrefixesTooWideMessage(SearchIndex::MaxPrefixExpansions);
        // Exactly MaxTerms words is still answered; one more is refused.
        QTest::newRow("words at the bound, OR") << joined(max, u"a%1"_s, u" OR "_s) << QString();
        QTest::newRow("one word past it, OR") << joined(max + 1, u"a%1"_s, u" OR "_s) << tooMany;
        QTest::newRow("1,000 ORs") << joined(1000, u"a%1"_s, u" OR "_s) << tooMany;
        QTest::newRow("3,000 ORs") << joined(3000, u"a%1"_s, u" OR "_s) << tooMany;
        // With 2000 prefixes of every word the width message is given, not the term-count one.
        QTest::newRow("2,000 prefix* AND") << joined(2000, u"a*"_s, u" AND "_s) << tooWide;
        // Each a1234* is narrow, so here the number of terms is what refuses it.
        QTest::newRow("2,000 narrow prefix* AND")
            << joined(2000, u"a1234*"_s, u" AND "_s) << tooMany;
        QTest::newRow("a phrase past the bound")
            << u"\""_s + joined(max + 1, u"a%1"_s, u" "_s) + u"\""_s << tooMany;
        QTest::newRow("a prefix of every word") << u"a*"_s << tooWide;
        // Each of a1* to a5* matches 1 + 10 + 100 + 1000 = 1111 words, 5555 together; a12* below
        // matches only 1 + 10 + 100 = 111 and is answered.
        QTest::newRow("prefixes together past the bound") << u"a1* OR a2* OR a3* OR a4* OR a5*"_s << tooWide;
        QTest::newRow("a narrower prefix") << u"a12*"_s << QString();
    }
    void boundedQueries() {
        QFETCH(QString, query);
        QFETCH(QString, error);
        // Words a0 ... a5999, one verse each: more than a prefix may expand to.
        static const std::unique_ptr<SearchIndex> wide = [] {
            QList<VerseRecord> verses;
            for (int i = 0; i < 6000; ++i)
                verses.append({u"P"_s, 0, u"1r"_s, u"1"_s, u"001"_s, {}, QString::number(i + 1),
                               u"a%1 verse"_s.arg(i)});
            return SearchIndex::build(verses);
        }();
        QVERIFY(wide);
        // Both spelling settings must give the same message or the same non-empty answer.
        for (const bool spelling : {false, true}) {
            const SearchResult result = wide->search({query, {}, spelling});
            QCOMPARE(result.error, error);
            if (!error.isEmpty())
                QCOMPARE(result.hits.size(), 0);
            else
                QVERIFY(!result.hits.isEmpty());
        }
    }

    // A build asked to stop gives no index, whether through its progress or
    // through the stop request it asks far more often.
    void stopped() {
        // The progress callback answers false once the build reports 40 percent, so no index comes
        // back.
        const auto index =
            IndexBuilder::buildNow(*fixture_.data, [](int percent) { return percent < 40; });
        QVERIFY(!index);
        int asks = 0;
        // No progress callback; the stop request answers true from its second call on.
        QVERIFY(!IndexBuilder::buildNow(*fixture_.data, {}, [&] { return ++asks > 1; }));
    }
};

QTEST_GUILESS_MAIN(SearchIndexTest)
#include "tst_searchindex.moc"

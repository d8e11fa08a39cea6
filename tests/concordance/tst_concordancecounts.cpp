/*
 * Builds a search index once from the shared fixture, then checks the counts that sit above a
 * concordance and the tables it exports. Each query runs through BuildConcordance with two words
 * of context. CountConcordance tallies the selected lines per witness and per spelling, and
 * CountsText renders each tally as "name count" pairs joined by ", ". The table tests check that
 * KwicTableText and WriteKwicTable give the same CSV or TSV text, and that writing to a device
 * that was never opened fails with an error message. initTestCase must succeed first, because
 * every other slot reads index_.
 */
#include "concordance/ConcordanceCounts.h"
#include "concordance/ConcordanceSort.h"
#include "concordance/ConcordanceTable.h"
#include "search/IndexBuilder.h"
#include "search/SearchFixture.h"

#include <QBuffer>
#include <QTest>

using namespace corvane;
using namespace Qt::Literals::StringLiterals;

// The counts above a concordance, per witness and per spelling, on the
// search's fixture; the CSV and TSV tables.
class ConcordanceCountsTest : public QObject {
    Q_OBJECT

    test::SearchFixture fixture_;
    std::unique_ptr<SearchIndex> index_;

    // Searches the index built in initTestCase and keeps two words of context on each side, as the
    // "espée tint" and "a son" fields of the table rows show.
    [[nodiscard]] Concordance concordance(const QString& text, bool spelling) const {
        SearchQuery query;
        query.text = text;
        query.spelling = spelling;
        return BuildConcordance(index_->search(query), 2);
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(fixture_.data);
        // If initTestCase fails, QtTest skips the remaining slots, so no test reaches a null
        // index_.
        index_ = IndexBuilder::buildNow(*fixture_.data);
        QVERIFY(index_);
    }

    void counts_data() {
        QTest::addColumn<QString>("query");
        QTest::addColumn<bool>("spelling");
        QTest::addColumn<QString>("perWitness");
        QTest::addColumn<QString>("perSpelling");
        // With spelling on, the six occurrences (P 3 + T 2 + V4 1) split into rolant 5 and rollant
        // 1. With spelling off, the rollant line in T is no longer found, so T drops to 1 and only
        // "rolant 5" remains.
        QTest::newRow("capitals and markings are one spelling, doubled l another")
            << u"rolant"_s << true << u"P 3, T 2, V4 1"_s << u"rolant 5, rollant 1"_s;
        QTest::newRow("without the spelling folds")
            << u"rolant"_s << false << u"P 3, T 1, V4 1"_s << u"rolant 5"_s;
        // Equal counts are ordered by code point: "espee" comes before "espée", which comes before
        // "éspée", because 'e' (U+0065) is lower than 'é' (U+00E9).
        QTest::newRow("accents are spellings; ties in code-point order")
            << u"espee"_s << false << u"P 1, T 2"_s << u"espee 1, espée 1, éspée 1"_s;
        QTest::newRow("witnesses in registry order")
            << u"vasal"_s << true << u"C 1, O 1"_s << u"vassal 2"_s;
        QTest::newRow("a phrase counted as written")
            << u"\"de sa gent\""_s << false << u"P 1, T 1"_s << u"de sa gent 2"_s;
        // An empty concordance renders both tallies as empty text.
        QTest::newRow("nothing found") << u"durendal"_s << false << QString() << QString();
    }

    void counts() {
        QFETCH(QString, query);
        QFETCH(bool, spelling);
        QFETCH(QString, perWitness);
        QFETCH(QString, perSpelling);
        const Concordance found = concordance(query, spelling);
        // An empty witness list keeps every line, so these counts cover the whole result.
        const KwicCounts counts = CountConcordance(found.lines, found.linesOf({}));
        QCOMPARE(CountsText(counts.perWitness), perWitness);
        QCOMPARE(CountsText(counts.perSpelling), perSpelling);
    }

    // Counts follow the lines kept by the witness filter.
    void countsOfFilteredLines() {
        const Concordance found = concordance(u"rolant"_s, true);
        // Keeping only T leaves its two lines, one of each spelling. Of the five rolant found
        // overall, just one is T's.
        const KwicCounts counts = CountConcordance(found.lines, found.linesOf({u"T"_s}));
        QCOMPARE(counts.perWitness, (QList<KwicCount>{{u"T"_s, 2}}));
        QCOMPARE(counts.perSpelling, (QList<KwicCount>{{u"rolant"_s, 1}, {u"rollant"_s, 1}}));
    }

    void table_data() {
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("text");
        // The CSV lines end in CR LF. The folio holds a comma and quotes, so it is wrapped in
        // quotes and its inner quotes are doubled: 1r, col. "b" becomes "1r, col. ""b""". The TSV
        // lines end in LF and write the same field unchanged.
        QTest::newRow("csv") << int(KwicTableFormat::Csv)
                             << u"witness,folio,laisse,reference,reference_verse,verse,left,match,"
                                u"right\r\n"
                                u"P,\"1r, col. \"\"b\"\"\",1,001,2,2,espée tint,l'escu,a son\r\n"
                                u"T,2v,1,002,2,2,espee tint,l'escu,al col\r\n"_s;
        QTest::newRow("tsv") << int(KwicTableFormat::Tsv)
                             << u"witness\tfolio\tlaisse\treference\treference_verse\tverse\tleft\t"
                                u"match\tright\n"
                                u"P\t1r, col. \"b\"\t1\t001\t2\t2\tespée tint\tl'escu\ta son\n"
                                u"T\t2v\t1\t002\t2\t2\tespee tint\tl'escu\tal col\n"_s;
    }

    // A field with a comma or quotes is quoted in CSV and left as it is in TSV.
    void table() {
        QFETCH(int, format);
        QFETCH(QString, text);
        // The quoted phrase finds the two "l'escu" lines. The first line is then pointed at a
        // local copy of its verse that carries a folio needing quotes, which leaves the shared
        // record untouched. The copy lives to the end of this test.
        Concordance found = concordance(u"\"l escu\""_s, false);
        QCOMPARE(found.lines.size(), 2);
        VerseRecord folio = *found.lines.first().verse;
        folio.folio = u"1r, col. \"b\""_s;
        found.lines.first().verse = &folio;
        // The data column stores the format as an int, so it is cast back to the enum here.
        const auto chosen = KwicTableFormat(format);
        QCOMPARE(KwicTableText(found.lines, found.linesOf({}), chosen), text);

        QBuffer buffer;
        QVERIFY(buffer.open(QIODevice::WriteOnly));
        QString error;
        // Writing through a device must give byte for byte the text returned by KwicTableText,
        // read back as UTF-8.
        QVERIFY(WriteKwicTable(buffer, found.lines, found.linesOf({}), chosen, &error));
        QCOMPARE(QString::fromUtf8(buffer.data()), text);
        // A device that takes nothing is reported, not taken for success.
        QBuffer closed;
        // The buffer was never opened, so the write must return false and fill in error.
        QVERIFY(!WriteKwicTable(closed, found.lines, found.linesOf({}), chosen, &error));
        QVERIFY(!error.isEmpty());
    }
};

QTEST_GUILESS_MAIN(ConcordanceCountsTest)
#include "tst_concordancecounts.moc"

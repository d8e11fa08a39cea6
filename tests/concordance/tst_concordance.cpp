/*
 * Builds keyword-in-context lines from KwicFixture's search index and checks each line's witness,
 * verse, left words, match and right words. Queries go through the fixture's concordance(), which
 * runs the search and hands the hits and the context width to BuildConcordance; SortedLines then
 * gives indices into the lines for a named KwicSort. Further tests cover spelling folds, filtering
 * lines by witness, matches that fall outside a verse's words, code point comparison of strings
 * and the round trip between sort names and KwicSort values.
 */
#include "KwicFixture.h"
#include "concordance/ConcordanceSort.h"

#include <QTest>

using namespace corvane;
using namespace Qt::Literals::StringLiterals;

// Keyword in context: the lines a search gives, their words and match, and
// every sort order on a small invented text.
class ConcordanceTest : public QObject {
    Q_OBJECT

    test::KwicFixture fixture_;

private Q_SLOTS:
    void lines_data() {
        QTest::addColumn<QString>("query");
        QTest::addColumn<int>("context");
        QTest::addColumn<QString>("sort");
        QTest::addColumn<QStringList>("expected");

        // Search order: reference laisse, then witness order, then verse. T 2 gives two lines for
        // its two occurrences, the left context is empty at a verse's start and the right one at
        // its end, and the apostrophe makes "l" a word of its own.
        const QStringList byPlace{
            u"P 1:  | Rolant | fiert l"_s,          u"P 2: Li quens | Rolant | chevalche par"_s,
            u"T 1: li quens | Rolant | "_s,          u"T 2: Ço dist | Rolant | li ber"_s,
            u"T 2: li ber | Rolant | "_s,            u"O 2:  | Rolant | prent l"_s,
            u"P 3:  | Rolant | ot duel"_s};
        QTest::newRow("place: start, middle, end, twice, capitals, markings")
            << u"rolant"_s << 2 << u"place"_s << byPlace;
        // The same word joined by OR must not double the lines: each occurrence is listed once.
        QTest::newRow("a repeated phrase is one occurrence")
            << u"rolant OR rolant"_s << 2 << u"place"_s << byPlace;
        // Empty left words sort first, and fiert, ot and prent order the three verse openings; "Li
        // quens" before "li quens" breaks the tie on quens.
        QTest::newRow("left1, ties broken by left2 then left3, then right1")
            << u"rolant"_s << 2 << u"left1"_s
            << QStringList{u"P 1:  | Rolant | fiert l"_s,    u"P 3:  | Rolant | ot duel"_s,
                           u"O 2:  | Rolant | prent l"_s,    u"T 2: li ber | Rolant | "_s,
                           u"T 2: Ço dist | Rolant | li ber"_s,
                           u"P 2: Li quens | Rolant | chevalche par"_s,
                           u"T 1: li quens | Rolant | "_s};
        QTest::newRow("left2")
            << u"rolant"_s << 2 << u"left2"_s
            << QStringList{u"P 1:  | Rolant | fiert l"_s,    u"P 3:  | Rolant | ot duel"_s,
                           u"O 2:  | Rolant | prent l"_s,    u"T 2: Ço dist | Rolant | li ber"_s,
                           u"P 2: Li quens | Rolant | chevalche par"_s,
                           u"T 1: li quens | Rolant | "_s,   u"T 2: li ber | Rolant | "_s};
        // Verses ending on the match have no right word and come first; the rest follow by their
        // first right word: chevalche, fiert, li, ot, prent.
        QTest::newRow("right1, end of verse first")
            << u"rolant"_s << 2 << u"right1"_s
            << QStringList{u"T 2: li ber | Rolant | "_s,     u"T 1: li quens | Rolant | "_s,
                           u"P 2: Li quens | Rolant | chevalche par"_s,
                           u"P 1:  | Rolant | fiert l"_s,    u"T 2: Ço dist | Rolant | li ber"_s,
                           u"P 3:  | Rolant | ot duel"_s,    u"O 2:  | Rolant | prent l"_s};
        // With a context of 1, each side shows at most one word.
        QTest::newRow("right2")
            << u"rolant"_s << 1 << u"right2"_s
            << QStringList{u"T 2: ber | Rolant | "_s,    u"T 1: quens | Rolant | "_s,
                           u"T 2: dist | Rolant | li"_s, u"P 3:  | Rolant | ot"_s,
                           u"P 1:  | Rolant | fiert"_s,  u"O 2:  | Rolant | prent"_s,
                           u"P 2: quens | Rolant | chevalche"_s};
        // With a context of 0 no words are shown; lines go by the witnesses' order numbers (P 0, T
        // 1, O 6), then by place.
        QTest::newRow("witness, registry order, then place")
            << u"rolant"_s << 0 << u"witness"_s
            << QStringList{u"P 1:  | Rolant | "_s, u"P 2:  | Rolant | "_s, u"P 3:  | Rolant | "_s,
                           u"T 1:  | Rolant | "_s, u"T 2:  | Rolant | "_s, u"T 2:  | Rolant | "_s,
                           u"O 2:  | Rolant | "_s};
        // A three-word phrase is one match, shown with the verse's capitals, and the context
        // counts words outside it.
        QTest::newRow("phrase over several words, at a verse's start and end")
            << u"\"li quens rolant\""_s << 3 << u"place"_s
            << QStringList{u"P 2:  | Li quens Rolant | chevalche par la"_s,
                           u"T 1: grant ire chevalche | li quens Rolant | "_s};
        // The match is shown as written with its apostrophe, while the query gives its two words
        // apart.
        QTest::newRow("phrase across an apostrophe; the apostrophe cuts words")
            << u"\"l escu\""_s << 5 << u"right1"_s
            << QStringList{u"O 2: Rolant prent | l'escu | "_s,
                           u"P 1: Rolant fiert | l'escu | del paien"_s};
        // The =12= marking between duel and de neither breaks the phrase nor shows in the match.
        QTest::newRow("phrase across a verse number marking")
            << u"\"duel de\""_s << 2 << u"place"_s
            << QStringList{u"P 3: Rolant ot | duel de | sa gent"_s};
        // A context wider than the verse just gives every word on that side.
        QTest::newRow("context larger than the verse")
            << u"escu"_s << 40 << u"place"_s
            << QStringList{u"P 1: Rolant fiert l | escu | del paien"_s,
                           u"O 2: Rolant prent l | escu | "_s};
        QTest::newRow("no hit") << u"durendal"_s << 5 << u"place"_s << QStringList{};
    }

    // SortedLines returns indices into concordance.lines, not copies, so each is looked up before
    // it is shown.
    void lines() {
        QFETCH(QString, query);
        QFETCH(int, context);
        QFETCH(QString, sort);
        QFETCH(QStringList, expected);
        const Concordance concordance = fixture_.concordance(query, context);
        const std::optional<KwicSort> order = KwicSortNamed(sort);
        QVERIFY(order);
        QStringList shown;
        for (const qsizetype i : SortedLines(concordance.lines, *order))
            shown.append(test::KwicFixture::shown(concordance.lines.at(i)));
        QCOMPARE(shown, expected);
    }

    // The spelling folds bring in "Rollant", shown as written.
    void spellingVariantsAsWritten() {
        // With spelling folds on, O's first verse adds Rollant: 8 lines instead of 7, read in
        // search order without sorting.
        const Concordance concordance = fixture_.concordance(u"rolant"_s, 1, true);
        QStringList matches;
        for (const KwicLine& line : concordance.lines)
            matches.append(line.verse->witness + u':' + line.match);
        QCOMPARE(matches, (QStringList{u"P:Rolant"_s, u"P:Rolant"_s, u"T:Rolant"_s, u"T:Rolant"_s,
                                       u"T:Rolant"_s, u"O:Rollant"_s, u"O:Rolant"_s,
                                       u"P:Rolant"_s}));
    }

    void witnessFilter() {
        const Concordance concordance = fixture_.concordance(u"rolant"_s, 1);
        // Sigla match regardless of case, so "t" finds T; the indices are T's three lines and O's
        // one, in search order, leaving out P's lines at 0, 1 and 6.
        QCOMPARE(concordance.linesOf({u"t"_s, u"O"_s}), (QList<qsizetype>{2, 3, 4, 5}));
        // An empty filter keeps every line, while an unknown siglum keeps none.
        QCOMPARE(concordance.linesOf({}).size(), concordance.lines.size());
        QCOMPARE(concordance.linesOf({u"V4"_s}), QList<qsizetype>{});
    }

    // A match the verse's words cannot hold is said and skipped, the others kept.
    void runOutsideTheVerse() {
        VerseRecord verse;
        verse.witness = u"P"_s;
        verse.verse = u"9"_s;
        verse.text = u"trois mots seuls"_s;
        SearchResult result;
        // Each run is a first word and a count: 2+2 runs past the 3 words, 0+0 holds no word, and
        // only 1+1 gives "mots".
        result.hits.append({&verse, MatchedRuns{{2, 2}, {1, 1}, {0, 0}}});
        // Each skipped run must give exactly this warning; ignoreMessage also fails the test if it
        // is never emitted.
        QTest::ignoreMessage(QtWarningMsg, "skipped a match of words 2+2 in \"P\" verse \"9\", "
                                           "which has 3 words");
        QTest::ignoreMessage(QtWarningMsg, "skipped a match of words 0+0 in \"P\" verse \"9\", "
                                           "which has 3 words");
        const Concordance concordance = BuildConcordance(result, 5);
        QCOMPARE(concordance.lines.size(), 1);
        QCOMPARE(test::KwicFixture::shown(concordance.lines.first()),
                 u"P 9: trois | mots | seuls"_s);
    }

    // CompareCodePoints gives -1, 0 or 1, with a shorter prefix or the empty string first.
    void codePointOrder_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("order");
        QTest::newRow("letters") << u"chevalier"_s << u"chevaliers"_s << -1;
        QTest::newRow("nothing first") << QString() << u"a"_s << -1;
        QTest::newRow("equal") << u"ber"_s << u"ber"_s << 0;
        // é is U+00E9, above f at U+0066, so accented letters sort after every plain one.
        QTest::newRow("accented after plain") << u"é"_s << u"f"_s << 1;
        // U+1D4D0 is a surrogate pair in UTF-16 whose first unit lies below 0xFFFD, yet as a code
        // point it is larger: the comparison goes by code points, not by UTF-16 units.
        QTest::newRow("beyond U+FFFF after U+FFFD") << u"\U0001D4D0"_s << u"\uFFFD"_s << 1;
        QTest::newRow("U+FFFD before beyond") << u"\uFFFD"_s << u"\U0001D4D0"_s << -1;
    }

    void codePointOrder() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, order);
        QCOMPARE(CompareCodePoints(a, b), order);
    }

    // Every sort's name must give that sort back; names are read regardless of case, and an
    // unknown name gives no sort.
    void sortNames() {
        for (const KwicSort sort : KwicSorts())
            QCOMPARE(KwicSortNamed(KwicSortName(sort)), std::optional<KwicSort>(sort));
        QCOMPARE(KwicSortNamed(u"RIGHT1"), std::optional<KwicSort>(KwicSort::Right1));
        QCOMPARE(KwicSortNamed(u"middle"), std::nullopt);
    }
};

QTEST_GUILESS_MAIN(ConcordanceTest)
#include "tst_concordance.moc"

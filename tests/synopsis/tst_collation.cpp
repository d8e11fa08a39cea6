/*
 * Tests the two steps of collation from data tables. VerseAlignment::align is fed verses given as
 * lists of word ids, and CompareWords is fed two VerseWords. Each test turns the result into one
 * short string, with rows joined by '|' and pieces written as "kind:base/other", and compares it
 * whole with the expected string, so a failure shows the full layout at once.
 */
#include "synopsis/VerseAlignment.h"
#include "synopsis/WordVariants.h"

#include <QTest>

using namespace corvane;
using namespace Qt::Literals::StringLiterals;

// Lets the vector of verse lists serve as a QTest column and pass through QFETCH.
Q_DECLARE_METATYPE(std::vector<VerseAlignment::Verses>)

namespace {

// Gives the names used in the expected strings. The return after the switch is reached only for a
// value that is none of the three kinds.
QString kindName(WordPiece::Kind kind) {
    switch (kind) {
    case WordPiece::Kind::Same:
        return u"same"_s;
    case WordPiece::Kind::Orthographic:
        return u"orthographic"_s;
    case WordPiece::Kind::Substantive:
        return u"substantive"_s;
    }
    return {};
}

} // namespace

// The two steps of the collation: verses aligned into rows, words of two
// aligned verses compared.
class TestCollation : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each verse is a bag of word ids; the first witness is the base.
    void verseRows_data() {
        QTest::addColumn<std::vector<VerseAlignment::Verses>>("witnesses");
        QTest::addColumn<QString>("rows");
        using V = VerseAlignment::Verses;
        // A row has one cell per witness, holding the verse's index in that witness or '-' where
        // it has none. Here both verses match, giving the rows "0 0" and "1 1".
        QTest::newRow("alike") << std::vector<V>{{{1, 2}, {3, 4}}, {{1, 2}, {3, 4}}}
                               << u"0 0|1 1"_s;
        // The added verse {7, 8, 9} shares no id with either base verse, so it takes a row of its
        // own with a gap in the base.
        QTest::newRow("added verse")
            << std::vector<V>{{{1, 2}, {3, 4}}, {{1, 2}, {7, 8, 9}, {3, 4}}} << u"0 0|- 1|1 2"_s;
        QTest::newRow("lacking verse")
            << std::vector<V>{{{1, 2}, {3, 4}, {5, 6}}, {{1, 2}, {5, 6}}} << u"0 0|1 -|2 1"_s;
        // Although {8, 9} shares no word id with {3, 4}, the expected rows keep the two together
        // in the base's second row instead of giving each a row with a gap.
        QTest::newRow("reworded verse stays beside its counterpart")
            << std::vector<V>{{{1, 2}, {3, 4}, {5, 6}}, {{1, 2}, {8, 9}, {5, 6}}}
            << u"0 0|1 1|2 2"_s;
        // With the verses swapped, only one pair can stay matched in order. The other witness's
        // first verse and the base's second verse each take a row with a gap: "- 0|0 1|1 -".
        QTest::newRow("verses in another order")
            << std::vector<V>{{{1, 2, 3}, {4, 5, 6}}, {{4, 5, 6}, {1, 2, 3}}} << u"- 0|0 1|1 -"_s;
        QTest::newRow("two witnesses add the same verse: one row")
            << std::vector<V>{{{1, 2}, {3, 4}}, {{1, 2}, {7, 8}, {3, 4}}, {{1, 2}, {7, 8}, {3, 4}}}
            << u"0 0 0|- 1 1|1 2 2"_s;
        // An empty base gives every verse of the other witness its own row, with '-' in the base
        // column.
        QTest::newRow("empty base") << std::vector<V>{{}, {{1}, {2}}} << u"- 0|- 1"_s;
    }
    void verseRows() {
        QFETCH(std::vector<VerseAlignment::Verses>, witnesses);
        QFETCH(QString, rows);
        QStringList got;
        for (const auto& row : VerseAlignment::align(witnesses)) {
            QStringList cells;
            // A negative cell marks a gap.
            for (const qsizetype cell : row)
                cells.append(cell < 0 ? u"-"_s : QString::number(cell));
            got.append(cells.join(u' '));
        }
        QCOMPARE(got.join(u'|'), rows);
    }

    // Pieces "kind:base words/other words" of every stretch that differs.
    void wordDifferences_data() {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("other");
        QTest::addColumn<QString>("differences");
        QTest::newRow("identical")
            << u"Li quens s'en vait"_s << u"Li quens s'en vait"_s << QString();
        // Case, diacritics, the capital and backslash markings and some spellings count as
        // orthographic. A different, added or lacking word counts as substantive.
        QTest::newRow("case") << u"Rolant vait"_s << u"rolant vait"_s
                              << u"orthographic:Rolant/rolant"_s;
        QTest::newRow("diacritics")
            << u"li païen vait"_s << u"li paien vait"_s << u"orthographic:païen/paien"_s;
        QTest::newRow("capitals marking")
            << u"Rolant vait"_s << u"ROLANT vait"_s << u"orthographic:Rolant/ROLANT"_s;
        QTest::newRow("backslash marking")
            << u"Rolant vait"_s << u"Rol\\ant vait"_s << u"orthographic:Rolant/Rol\\ant"_s;
        QTest::newRow("u/v spelling")
            << u"chevalche"_s << u"cheualche"_s << u"orthographic:chevalche/cheualche"_s;
        QTest::newRow("doubled consonant")
            << u"Rollant vait"_s << u"Rolant vait"_s << u"orthographic:Rollant/Rolant"_s;
        QTest::newRow("qu/c spelling")
            << u"li quens"_s << u"li cuens"_s << u"orthographic:quens/cuens"_s;
        // One piece spans the two base words and the single word of the other verse.
        QTest::newRow("words cut otherwise")
            << u"en tant vait"_s << u"entant vait"_s << u"orthographic:en tant/entant"_s;
        QTest::newRow("other word")
            << u"dist au roi"_s << u"dist au duc"_s << u"substantive:roi/duc"_s;
        // An added word has an empty base side, because a count of 0 gives an empty span.
        QTest::newRow("added word")
            << u"dist au roi"_s << u"dist puis au roi"_s << u"substantive:/puis"_s;
        QTest::newRow("lacking word") << u"dist au roi"_s << u"dist roi"_s << u"substantive:au/"_s;
        // Differing neighbours stay apart when their kinds differ. "au roi" against "al duc" comes
        // back as one substantive piece of two words on each side.
        QTest::newRow("orthographic beside substantive")
            << u"Rolant dist au roi"_s << u"ROLANT dist al duc"_s
            << u"orthographic:Rolant/ROLANT substantive:au roi/al duc"_s;
        // Punctuation belongs to no word, so moving the comma and adding '!' yield no piece at
        // all.
        QTest::newRow("punctuation is no word")
            << u"merci, sire"_s << u"merci sire!"_s << QString();
    }
    void wordDifferences() {
        QFETCH(QString, base);
        QFETCH(QString, other);
        QFETCH(QString, differences);
        const VerseWords a(base);
        const VerseWords b(other);
        QStringList got;
        for (const WordPiece& piece : CompareWords(a, b)) {
            // Only the differing stretches are written, so an empty expected string means every
            // piece was Same.
            if (piece.kind == WordPiece::Kind::Same)
                continue;
            // WordsSpan turns a range of words into a span of the original text, which mid then
            // cuts out. The expected strings therefore show the markings and case as written.
            const TextSpan sa = WordsSpan(a, piece.baseFirst, piece.baseCount);
            const TextSpan sb = WordsSpan(b, piece.first, piece.count);
            got.append(kindName(piece.kind) + u':' + base.mid(sa.start, sa.length) + u'/' +
                       other.mid(sb.start, sb.length));
        }
        QCOMPARE(got.join(u' '), differences);
    }
};

QTEST_GUILESS_MAIN(TestCollation)
#include "tst_collation.moc"

/*
 * Tests the text-folding helpers on small tables. Markings are removed while each kept unit is
 * mapped back to its place, case and diacritics are folded together or apart, and a verse is cut
 * into words, each with its place in the original and its folded form. Word places are counted in
 * the unmodified original, so the markings count toward start and length.
 */
#include "text/Folding.h"

#include <QTest>

using namespace corvane;
using namespace Qt::Literals::StringLiterals;

using Origins = QList<qsizetype>;
// A word as (start, length, folded form) for compact tables.
using WordRow = std::tuple<qsizetype, qsizetype, QString>;
// Registers the list of tuples so it can serve as a QTest column.
Q_DECLARE_METATYPE(QList<WordRow>)

class FoldingTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each unit of the cleaned text points back at the unit it came from.
    void removeMarkingsMapped_data() {
        QTest::addColumn<QString>("original");
        QTest::addColumn<QString>("text");
        QTest::addColumn<Origins>("origin");
        QTest::newRow("nothing") << u"ab"_s << u"ab"_s << Origins{0, 1};
        // origin gives, for each unit of the cleaned text, its index in the original. In "a\b" the
        // b was at 2.
        QTest::newRow("backslash inside") << u"a\\b"_s << u"ab"_s << Origins{0, 2};
        QTest::newRow("digit and bar") << u"a1|b"_s << u"ab"_s << Origins{0, 3};
        // "=12=" and one of the spaces around it are dropped, so the b keeps its index 7.
        QTest::newRow("verse number") << u"a =12= b"_s << u"a b"_s << Origins{0, 1, 7};
        // The all-capitals word ended by a bar keeps only its first letter capital, with each
        // letter mapped to where it was. The bar at 2 is dropped.
        QTest::newRow("capital word") << u"AB|C"_s << u"Abc"_s << Origins{0, 1, 3};
        // Between the middle dots the capitals become lower case, and the dots themselves stay.
        QTest::newRow("dotted capitals") << u"·AB·"_s << u"·ab·"_s << Origins{0, 1, 2, 3};
        // A run of spaces shrinks to one, mapped to the first space of the run.
        QTest::newRow("spaces") << u"a   b"_s << u"a b"_s << Origins{0, 1, 4};
        QTest::newRow("empty") << QString() << QString() << Origins{};
    }

    void removeMarkingsMapped() {
        QFETCH(QString, original);
        QFETCH(QString, text);
        QFETCH(Origins, origin);
        const Folding::MappedText mapped = Folding::removeMarkingsMapped(original);
        QCOMPARE(mapped.text, text);
        QCOMPARE(mapped.origin, origin);
        // The unmapped form must give the same text.
        QCOMPARE(Folding::removeMarkings(original), text);
    }

    void foldCaseAndDiacritics_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("folded");
        QTest::newRow("plain") << u"rolant"_s << u"rolant"_s;
        QTest::newRow("capitals") << u"ROLANT Dist"_s << u"rolant dist"_s;
        QTest::newRow("acute and grave") << u"espée très"_s << u"espee tres"_s;
        QTest::newRow("capital with accent") << u"ÉCRIT Ça"_s << u"ecrit ca"_s;
        QTest::newRow("diaeresis") << u"Noël deüs"_s << u"noel deus"_s;
        QTest::newRow("circumflex and tilde") << u"chastêl Ñ"_s << u"chastel n"_s;
        // A letter followed by a combining accent folds the same way as the precomposed letter.
        QTest::newRow("decomposed input") << u"espe\u0301e"_s << u"espee"_s;
        QTest::newRow("two marks") << u"ǖ"_s << u"u"_s;
        QTest::newRow("ligatures") << u"cœur Ærc"_s << u"coeur aerc"_s;
        // Letters with no Unicode decomposition still fold to a plain form. ß becomes two letters,
        // so folding can change the length.
        QTest::newRow("letters without decomposition") << u"ø ł đ ß"_s << u"o l d ss"_s;
        QTest::newRow("long s") << u"ſire"_s << u"sire"_s;
        // A character outside the basic plane, a surrogate pair in QString, is left as it is.
        QTest::newRow("outside the basic plane") << u"a\U0001D49Cb"_s << u"a\U0001D49Cb"_s;
        QTest::newRow("punctuation kept") << u"a, b·"_s << u"a, b·"_s;
    }

    void foldCaseAndDiacritics() {
        QFETCH(QString, text);
        QFETCH(QString, folded);
        QCOMPARE(Folding::foldCaseAndDiacritics(text), folded);
    }

    void foldCaseAndDiacriticsSeparately() {
        // foldCase keeps the accents, and foldDiacritics keeps the case.
        QCOMPARE(Folding::foldCase(u"ÉSPÉE"), u"éspée"_s);
        QCOMPARE(Folding::foldDiacritics(u"ÉSPÉE"), u"ESPEE"_s);
    }

    void words_data() {
        QTest::addColumn<QString>("original");
        QTest::addColumn<QList<WordRow>>("words");
        QTest::newRow("two words")
            << u"li quens"_s << QList<WordRow>{{0, 2, u"li"_s}, {3, 5, u"quens"_s}};
        // Start and length are measured in the original, so markings inside a word widen it.
        // "Rol\ant" is 7 units long but folds to "rolant".
        QTest::newRow("backslash inside a word")
            << u"Rol\\ant dist"_s << QList<WordRow>{{0, 7, u"rolant"_s}, {8, 4, u"dist"_s}};
        // The bar after the word is not part of it, so "dist" starts at 8, after the bar and the
        // space.
        QTest::newRow("bar after a word")
            << u"Rolant| dist"_s << QList<WordRow>{{0, 6, u"rolant"_s}, {8, 4, u"dist"_s}};
        QTest::newRow("digit and bar inside a word")
            << u"ver1|se"_s << QList<WordRow>{{0, 7, u"verse"_s}};
        // "=3=" is dropped, leaving "a" at 0 and "b" at 4.
        QTest::newRow("verse number between words")
            << u"a=3=b"_s << QList<WordRow>{{0, 1, u"a"_s}, {4, 1, u"b"_s}};
        // Both the straight and the curly apostrophe cut words and belong to neither word.
        QTest::newRow("apostrophe separates")
            << u"qu'il l’ad"_s
            << QList<WordRow>{{0, 2, u"qu"_s}, {3, 2, u"il"_s}, {6, 1, u"l"_s}, {8, 2, u"ad"_s}};
        QTest::newRow("capital word and dots")
            << u"ROLANT ·AOI·"_s << QList<WordRow>{{0, 6, u"rolant"_s}, {8, 3, u"aoi"_s}};
        // "Espaigne" starts at 7, after "d'", and has length 8. The comma and the '!' fall outside
        // every word.
        QTest::newRow("accents folded, places kept")
            << u"Tere d'Espaigne, é!"_s
            << QList<WordRow>{
                   {0, 4, u"tere"_s}, {5, 1, u"d"_s}, {7, 8, u"espaigne"_s}, {17, 1, u"e"_s}};
        // The combining mark counts in the length: 6 units for five folded letters.
        QTest::newRow("decomposed accent stays in the word")
            << u"espe\u0301e"_s << QList<WordRow>{{0, 6, u"espee"_s}};
        QTest::newRow("digits are words")
            << u"vers 12"_s << QList<WordRow>{{0, 4, u"vers"_s}, {5, 2, u"12"_s}};
        // A combining mark with no letter before it makes no word and is skipped.
        QTest::newRow("combining mark alone is no word")
            << u"a \u0301 b"_s << QList<WordRow>{{0, 1, u"a"_s}, {4, 1, u"b"_s}};
        QTest::newRow("letters beyond ASCII only")
            << u"œuvre ÉTÉ"_s << QList<WordRow>{{0, 5, u"oeuvre"_s}, {6, 3, u"ete"_s}};
        QTest::newRow("only markings") << u"\\ | =4="_s << QList<WordRow>{};
        QTest::newRow("empty") << QString() << QList<WordRow>{};
    }

    void words() {
        QFETCH(QString, original);
        QFETCH(QList<WordRow>, words);
        QList<WordRow> found;
        for (const Folding::Word& word : Folding::words(original)) {
            found.append({word.start, word.length, word.folded});
            // With spelling off, the spelling field stays empty.
            QVERIFY(word.spelling.isEmpty());
        }
        QCOMPARE(found, words);
        // The places alone are those of the words.
        QList<TextSpan> places;
        for (const auto& [start, length, folded] : words)
            places.append({start, length});
        // wordPlaces must give the same spans as words, without the folded forms.
        QCOMPARE(Folding::wordPlaces(original), places);
    }

    void wordsWithSpelling() {
        // With Spelling::On each word also carries a spelling form. With WordEnd::Prefix the last
        // word is treated as one that may still continue.
        const QList<Folding::Word> found = Folding::words(
            u"Li cheualiers quens"_s, Folding::Spelling::On, Folding::WordEnd::Prefix);
        QCOMPARE(found.size(), 3);
        QCOMPARE(found.at(1).spelling, u"cheualiers"_s);
        // The last word is a prefix: "qu" may still be followed by a vowel.
        QCOMPARE(found.at(2).spelling, u"kens"_s);
        // Without Prefix, "cuens" gets the same spelling form as "quens" did above, so the two
        // readings are spelled alike.
        QCOMPARE(Folding::words(u"cuens"_s, Folding::Spelling::On).at(0).spelling, u"kens"_s);
    }
};

QTEST_GUILESS_MAIN(FoldingTest)
#include "tst_folding.moc"

/*
 * Checks Folding::spelling on table-driven cases: pairs of writings that must reach one form,
 * pairs that must stay apart, prefixes folded without the word-end folds, and words whose single
 * fold is already stable. Each _data slot fills columns that its test slot fetches by name, so the
 * name and type of each column must match between the two.
 */
#include "text/Folding.h"

#include <QTest>

using namespace corvane;
using namespace Qt::Literals::StringLiterals;

// Each fold of docs/spelling-folds.md on an invented pair of writings: both
// fold to the same form, and that form is a fixed point.
class SpellingFoldsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The third column is the form both writings must reach. It is written in folded spelling, so
    // the fixed-point check can reuse it; "vassal" and "vasal" both give "uasal" because the
    // doubled s collapses and v is written u.
    void pairs_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("folded");
        QTest::newRow("u/v") << u"cheualer"_s << u"chevaler"_s << u"cheualer"_s;
        QTest::newRow("i/j") << u"iurat"_s << u"jurat"_s << u"iurat"_s;
        QTest::newRow("i/y") << u"roy"_s << u"roi"_s << u"roi"_s;
        QTest::newRow("c/k") << u"kar"_s << u"car"_s << u"kar"_s;
        QTest::newRow("qu/c before a") << u"quar"_s << u"car"_s << u"kar"_s;
        QTest::newRow("qu/k before i") << u"qui"_s << u"ki"_s << u"ki"_s;
        QTest::newRow("qu/cu before e") << u"quens"_s << u"cuens"_s << u"kens"_s;
        QTest::newRow("c before e stays") << u"cest"_s << u"cest"_s << u"cest"_s;
        QTest::newRow("doubled consonant") << u"apellet"_s << u"apelet"_s << u"apelet"_s;
        QTest::newRow("doubled s") << u"vassal"_s << u"vasal"_s << u"uasal"_s;
        QTest::newRow("final z") << u"amiz"_s << u"amis"_s << u"amis"_s;
        QTest::newRow("final x") << u"chevax"_s << u"chevas"_s << u"cheuas"_s;
        QTest::newRow("initial h") << u"home"_s << u"ome"_s << u"ome"_s;
        // The first writing is lowercased here to "kheuallierz". The ll collapses and the final z
        // becomes s. The h stays because it is not initial, giving "kheualiers".
        QTest::newRow("folds together")
            << u"Kheuallierz"_s.toLower() << u"cheualiers"_s << u"kheualiers"_s;
    }

    void pairs() {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, folded);
        QCOMPARE(Folding::spelling(first), folded);
        // Only the folds-together row skips this check: its second writing "cheualiers" keeps c
        // before h, so it is not expected to reach "kheualiers".
        if (first != u"kheuallierz"_s)
            QCOMPARE(Folding::spelling(second), folded);
        // Folding the expected form again must leave it unchanged, so a fold cannot turn it into
        // some other form.
        QCOMPARE(Folding::spelling(folded), folded);
    }

    // Writings the folds must keep apart.
    void distinct_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("c before e is not k") << u"cest"_s << u"kest"_s;
        QTest::newRow("doubled vowel kept") << u"veer"_s << u"ver"_s;
        QTest::newRow("z inside a word") << u"lazare"_s << u"lasare"_s;
        QTest::newRow("h inside a word") << u"chaste"_s << u"caste"_s;
    }

    void distinct() {
        QFETCH(QString, first);
        QFETCH(QString, second);
        // On failure the message shows the first writing's fold, which the second one wrongly
        // matched.
        QVERIFY2(Folding::spelling(first) != Folding::spelling(second),
                 qPrintable(Folding::spelling(first)));
    }

    // A prefix gets no fold of a word's end, and a prefix cut after qu-/cu-
    // still finds both writings.
    void prefix_data() {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("folded");
        QTest::newRow("final z kept") << u"amiz"_s << u"amiz"_s;
        QTest::newRow("qu at the end") << u"qu"_s << u"k"_s;
        QTest::newRow("cu at the end") << u"cu"_s << u"k"_s;
        QTest::newRow("doubled consonant") << u"apell"_s << u"apel"_s;
    }

    void prefix() {
        QFETCH(QString, prefix);
        QFETCH(QString, folded);
        // With WordEnd::Prefix, "amiz" keeps its final z, while qu or cu at the cut still folds to
        // k.
        QCOMPARE(Folding::spelling(prefix, Folding::WordEnd::Prefix), folded);
    }

    // Folding twice gives what folding once does, for writings that pile the
    // folds onto one another.
    void fixedPoint_data() {
        QTest::addColumn<QString>("word");
        // Each word stacks several folds, for example a doubled h before a final z. QString()
        // checks that an empty input folds to itself.
        for (const QString& word : {u"hhaz"_s, u"cuueit"_s, u"kkuera"_s, u"asz"_s, u"axx"_s,
                                    u"qquuy"_s, u"h"_s, u"z"_s, QString()})
            QTest::newRow(qPrintable(word.isEmpty() ? u"empty"_s : word)) << word;
    }

    void fixedPoint() {
        QFETCH(QString, word);
        const QString once = Folding::spelling(word);
        QCOMPARE(Folding::spelling(once), once);
    }
};

QTEST_GUILESS_MAIN(SpellingFoldsTest)
#include "tst_spellingfolds.moc"

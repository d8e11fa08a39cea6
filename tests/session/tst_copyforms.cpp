/*
 * Checks the session's copy helpers on fixed rows and lines. CopyList appends the chosen rows of a
 * table to a list as tab-joined lines. Copy_RemoveMarking rewrites each line in place, dropping
 * verse numbers, bars and backslashes, merging spaces and recasing capital words.
 * Copy_ArrangeVerseNum keeps only each line's text cell and adds a line with the siglum and a
 * verse range.
 */
#include "session/CopyForms.h"

#include <QTest>

using namespace corvane;
using namespace Qt::Literals::StringLiterals;

class CopyFormsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void copyList_data() {
        QTest::addColumn<QList<int>>("selected");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("nothing") << QList<int>() << QStringList();
        QTest::newRow("one row") << QList<int>{1} << QStringList{u"1r\t1\t2\tb"_s};
        QTest::newRow("gaps") << QList<int>{0, 2, 3}
                              << QStringList{u"1r\t1\t1\ta"_s, u"1v\t2\t3\tc"_s, u"1v\t2\t4\t"_s};
        QTest::newRow("list order, not selection order")
            << QList<int>{3, 0} << QStringList{u"1r\t1\t1\ta"_s, u"1v\t2\t4\t"_s};
    }

    void copyList() {
        QFETCH(QList<int>, selected);
        QFETCH(QStringList, lines);
        const QList<QStringList> rows{{u"1r"_s, u"1"_s, u"1"_s, u"a"_s},
                                      {u"1r"_s, u"1"_s, u"2"_s, u"b"_s},
                                      {u"1v"_s, u"2"_s, u"3"_s, u"c"_s},
                                      {u"1v"_s, u"2"_s, u"4"_s, QString()}};
        // The existing "kept" entry checks that CopyList appends instead of replacing the list.
        QStringList result{u"kept"_s};
        CopyList(rows, selected, result);
        QCOMPARE(result, QStringList{u"kept"_s} + lines);
    }

    void removeMarking_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("expected");
        QTest::newRow("verse number, spaces merged") << u"Rolant =12= dist"_s << u"Rolant dist"_s;
        QTest::newRow("verse number between letters") << u"a=3=b"_s << u"a b"_s;
        QTest::newRow("no digits between equals") << u"a==b"_s << u"a==b"_s;
        // A digit followed by a bar is removed with the bar: "12|x" becomes "1x".
        QTest::newRow("digit and bar") << u"ver1|se 12|x"_s << u"verse 1x"_s;
        QTest::newRow("backslashes and bars") << u"a\\b|c\\\\"_s << u"abc"_s;
        // Verse numbers are removed before digit-and-bar pairs: "=1|2=" becomes "=2=", which is no
        // longer read as a verse number.
        QTest::newRow("steps in order") << u"=1|2="_s << u"=2="_s;
        QTest::newRow("dotted capitals") << u"le ·ABC· dist"_s << u"le ·abc· dist"_s;
        QTest::newRow("dots shared by two runs") << u"·AB·CD·"_s << u"·ab·cd·"_s;
        QTest::newRow("dotted mixed case") << u"·Abc·"_s << u"·Abc·"_s;
        QTest::newRow("capital word") << u"ROLANT dist"_s << u"Rolant dist"_s;
        QTest::newRow("two-letter word") << u"OR dist"_s << u"Or dist"_s;
        // A lone capital letter is left as it is: recasing needs two or more capitals.
        QTest::newRow("single capital") << u"A dist I"_s << u"A dist I"_s;
        QTest::newRow("mixed case") << u"McDONALD RoLANT"_s << u"McDONALD RoLANT"_s;
        QTest::newRow("capitals before small letters") << u"ABCdef"_s << u"ABCdef"_s;
        QTest::newRow("capitals after digits") << u"12AB AB12"_s << u"12AB AB12"_s;
        QTest::newRow("accented capital first") << u"ÉCRIT"_s << u"Écrit"_s;
        QTest::newRow("accented capitals inside") << u"NOËL DEÜS"_s << u"Noël Deüs"_s;
        // Only some accented capitals count as capitals here: Â stops CHÂTEAU from being recased.
        QTest::newRow("capital outside the set") << u"CHÂTEAU"_s << u"CHÂTEAU"_s;
        QTest::newRow("small accented letter") << u"ABé"_s << u"ABé"_s;
        QTest::newRow("twice in a line") << u"AOI. AOI!"_s << u"Aoi. Aoi!"_s;
        QTest::newRow("after its title case") << u"Rolant ROLANT"_s << u"Rolant Rolant"_s;
        QTest::newRow("after dotted capitals") << u"ABC·DEF·"_s << u"Abc·def·"_s;
        QTest::newRow("spaces merged, tabs kept") << u"a    b\t\tc"_s << u"a b\t\tc"_s;
        // "=4=" becomes a space and the spaces merge, "3|" disappears as a digit with a bar, and
        // the tabs between cells are kept.
        QTest::newRow("every cell")
            << u"1r|\t12\\\t3|\t=4= DEU   dist"_s << u"1r\t12\t\t Deu dist"_s;
        QTest::newRow("nothing to do") << u"li quens Rolant"_s << u"li quens Rolant"_s;
        QTest::newRow("empty") << QString() << QString();
    }

    void removeMarking() {
        QFETCH(QString, line);
        QFETCH(QString, expected);
        // Two copies of the line check that every line of the list is rewritten, not only the
        // first.
        QStringList lines{line, line};
        Copy_RemoveMarking(lines);
        QCOMPARE(lines, QStringList({expected, expected}));
    }

    // Every recasing removes its match, so even a long line of capital words
    // comes to an end with every word recased.
    void removeMarkingManyWords() {
        QStringList words;
        QStringList recased;
        for (int i = 0; i < 2000; ++i) {
            words.append(u"ÉCU·AB·"_s);
            recased.append(u"Écu·ab·"_s);
        }
        // About two thousand capital words in one line, each with a dotted pair of capitals.
        QStringList lines{words.join(u' ')};
        Copy_RemoveMarking(lines);
        QCOMPARE(lines, QStringList{recased.join(u' ')});
    }

    void arrangeVerseNum_data() {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("sigla");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("one line") << QStringList{u"12r\t3\t41\tCarles li reis"_s} << u"O"_s
                                  << QStringList{u"Carles li reis"_s, u"O 41-41"_s};
        QTest::newRow("range from first and last")
            << QStringList{u"1r\t1\t1\ta"_s, u"1r\t1\t5\tb"_s, u"1v\t2\t14\tc"_s} << u"P"_s
            << QStringList{u"a"_s, u"b"_s, u"c"_s, u"P 1-14"_s};
        // A verse cell is read by its leading digits, and as 0 if it has none: "7a" gives 7 and
        // "x" gives 0.
        QTest::newRow("verse cells read as numbers")
            << QStringList{u"1r\t1\t7a\ta"_s, u"1r\t1\tx\tb"_s} << u"T"_s
            << QStringList{u"a"_s, u"b"_s, u"T 7-0"_s};
        // Lines without a fourth cell give a null text line, and a missing verse cell counts as 0.
        QTest::newRow("short lines") << QStringList{u"1r\t1"_s, u""_s} << u"L"_s
                                     << QStringList{QString(), QString(), u"L 0-0"_s};
        // With no lines, no range line is added.
        QTest::newRow("no lines") << QStringList() << u"P"_s << QStringList();
    }

    void arrangeVerseNum() {
        QFETCH(QStringList, lines);
        QFETCH(QString, sigla);
        QFETCH(QStringList, expected);
        Copy_ArrangeVerseNum(lines, sigla);
        QCOMPARE(lines, expected);
    }
};

QTEST_GUILESS_MAIN(CopyFormsTest)
#include "tst_copyforms.moc"

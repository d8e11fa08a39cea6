// The search hits' Text column: a verse wider than the column is cut before
// its first matched word, so the word found is always in view.
#include "gui/ElideAround.h"

#include <QApplication>
#include <QTest>

using namespace corvane;
using namespace Qt::Literals::StringLiterals;

class SearchResultsTreeTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void matchedWordInView_data() {
        QTest::addColumn<QString>("verse");
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("widthInChars"); // of the column, in widths of "n"
        QTest::addColumn<bool>("cut");
        const QString longVerse = u"Li quens Rollanz chevalchet par les puis e par les vals "
                                  u"e par les destreiz passages de la grant terre d'Espaigne"_s;
        QTest::newRow("fits whole") << u"Li quens Rollanz"_s << u"Rollanz"_s << 60 << false;
        QTest::newRow("word near the start") << longVerse << u"Rollanz"_s << 30 << false;
        QTest::newRow("word at the end") << longVerse << u"d'Espaigne"_s << 30 << true;
        QTest::newRow("word in the middle") << longVerse << u"destreiz"_s << 24 << true;
        QTest::newRow("word wider than the room") << longVerse << u"passages"_s << 6 << true;
    }
    void matchedWordInView() {
        QFETCH(QString, verse);
        QFETCH(QString, word);
        QFETCH(int, widthInChars);
        QFETCH(bool, cut);
        const QFontMetrics metrics(QApplication::font());
        const int width = widthInChars * metrics.horizontalAdvance(u"n"_s);
        const qsizetype at = verse.indexOf(word);
        QVERIFY(at >= 0);
        // A second match after the first, and one before it.
        const qsizetype later = verse.lastIndexOf(u"par"_s);
        QList<QPoint> spans{QPoint(int(at), int(word.size()))};
        if (later > at)
            spans.append(QPoint(int(later), 3));

        const ElidedText shown = elideAround(verse, spans, metrics, width);
        const QString& text = shown.text;
        for (QPoint& span : spans)
            span.rx() += shown.shift;
        QCOMPARE(text.startsWith(QChar(0x2026)), cut);
        QCOMPARE(text.endsWith(verse.mid(at)), true);
        QVERIFY(!spans.isEmpty());
        QCOMPARE(text.mid(spans.first().x(), spans.first().y()), word);
        if (later > at)
            QCOMPARE(text.mid(spans.at(1).x(), 3), u"par"_s);
        // The word ends within the column unless it is wider by itself.
        const double end = metrics.horizontalAdvance(text.left(spans.first().x() + word.size()));
        if (metrics.horizontalAdvance(QString(QChar(0x2026)) + word) <= width)
            QVERIFY2(end <= width, qPrintable(u"%1 > %2"_s.arg(end).arg(width)));
        // A cut begins at a word.
        if (cut && spans.first().x() > 1)
            QVERIFY(text.at(1) != u' ' && verse.at(verse.size() - text.size()) == u' ');
    }
};

QTEST_MAIN(SearchResultsTreeTest)
#include "tst_searchresultstree.moc"

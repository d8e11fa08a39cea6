// A search hit's verse cut to its cell's width so that its matched word shows.
#include "gui/ElideAround.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QTest>

using namespace corvane;
using namespace Qt::Literals::StringLiterals;

class ElideAroundTest : public QObject {
    Q_OBJECT

    static QString verse() {
        return u"Grant fu la noise vers Port Orfrei s'en va contençon et Aiglemor broche"_s;
    }

private Q_SLOTS:
    // width in characters of the verse's average width; word: the matched
    // word; cut: whether words before it are left out.
    void elide_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("widthInChars");
        QTest::addColumn<bool>("cut");
        QTest::newRow("room for all") << verse() << u"Aiglemor"_s << 200 << false;
        QTest::newRow("word at the start") << verse() << u"Grant"_s << 20 << false;
        QTest::newRow("word near the end") << verse() << u"Aiglemor"_s << 30 << true;
        QTest::newRow("word just past the edge") << verse() << u"contençon"_s << 48 << true;
        QTest::newRow("nothing matched") << verse() << QString() << 20 << false;
    }
    void elide() {
        QFETCH(QString, text);
        QFETCH(QString, word);
        QFETCH(int, widthInChars);
        QFETCH(bool, cut);
        const QFontMetrics metrics(QGuiApplication::font());
        const int width = metrics.averageCharWidth() * widthInChars;
        QList<QPoint> spans;
        if (!word.isEmpty())
            spans.append(QPoint(int(text.indexOf(word)), int(word.size())));
        const ElidedText shown = elideAround(text, spans, metrics, width);
        QCOMPARE(shown.text.startsWith(QChar(0x2026)), cut);
        if (!cut) {
            QCOMPARE(shown.text, text);
            QCOMPARE(shown.shift, 0);
            return;
        }
        // The word stands where the moved span says, whole within the width,
        // after the ellipsis and whole words of the verse.
        const QPoint span = spans.constFirst() + QPoint(shown.shift, 0);
        QCOMPARE(shown.text.mid(span.x(), span.y()), word);
        QVERIFY(metrics.horizontalAdvance(shown.text.left(span.x() + span.y())) <= width);
        QVERIFY(text.endsWith(shown.text.mid(1)));
        const qsizetype start = text.size() - (shown.text.size() - 1);
        QVERIFY(start == 0 || text.at(start - 1).isSpace());
    }
};

QTEST_MAIN(ElideAroundTest)
#include "tst_elidearound.moc"

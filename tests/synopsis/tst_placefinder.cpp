#include "correspondence/Correspondance.h"
#include "support/DataFixture.h"
#include "synopsis/PlaceFinder.h"

#include <QTemporaryDir>
#include <QTest>

using namespace corvane;
using namespace Qt::Literals::StringLiterals;

// How far the place is carried from table to table.
class TestPlaceFinder : public QObject {
    Q_OBJECT

    // Tables from their texts, "name:content" each.
    static QList<Correspondance> tables(const QStringList& files) {
        QTemporaryDir dir;
        QList<Correspondance> loaded;
        for (const QString& file : files) {
            const QString name = file.section(u':', 0, 0);
            const QString path =
                test::writeFile(dir.path(), name + u".txt"_s, file.section(u':', 1).toUtf8());
            Correspondance table(name);
            if (!table.additem(path))
                qFatal("cannot load %s", qPrintable(path));
            loaded.append(table);
        }
        return loaded;
    }

private Q_SLOTS:
    // Answers "witness hops laisses" for every witness reached, in order.
    void reach_data() {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("witness");
        QTest::addColumn<int>("laisse");
        QTest::addColumn<QString>("reached");
        QTest::newRow("one table")
            << QStringList{u"PT:P=001\tT=002\n"_s} << u"P"_s << 1 << u"P 0 1|T 1 2"_s;
        QTest::newRow("through a shared witness")
            << QStringList{u"PT:P=001\tT=002\n"_s, u"TO:T=002\tO=005\n"_s} << u"P"_s << 1
            << u"P 0 1|T 1 2|O 2 5"_s;
        QTest::newRow("two shared witnesses in a chain")
            << QStringList{u"PT:P=001\tT=002\n"_s, u"TV:T=002\tV4=003\n"_s, u"VO:V4=003\tO=004\n"_s}
            << u"P"_s << 1 << u"P 0 1|T 1 2|V4 2 3|O 3 4"_s;
        QTest::newRow("backwards through the chain")
            << QStringList{u"PT:P=001\tT=002\n"_s, u"TO:T=002\tO=005\n"_s} << u"o"_s << 5
            << u"o 0 5|T 1 2|P 2 1"_s;
        // P 3 stands beside T 3 and 4; T 4 beside P 5 in another row: the
        // place does not widen to P 5.
        QTest::newRow("no drift back to the start")
            << QStringList{u"PT:P=003\tT=003\nP=003\tT=004\nP=005\tT=004\n"_s} << u"P"_s << 3
            << u"P 0 3|T 1 3,4"_s;
        QTest::newRow("the nearer table wins")
            << QStringList{u"PT:P=001\tT=002\tO=0\n"_s, u"TO:T=002\tO=007\n"_s} << u"P"_s << 1
            << u"P 0 1|T 1 2|O 1 "_s;
        QTest::newRow("several rows, several laisses")
            << QStringList{u"PT:P=001\tT=001\nP=001\tT=002\n"_s,
                           u"TO:T=001\tO=001\nT=002\tO=002\n"_s}
            << u"P"_s << 1 << u"P 0 1|T 1 1,2|O 2 1,2"_s;
        QTest::newRow("not in any table")
            << QStringList{u"PT:P=001\tT=002\n"_s} << u"P"_s << 9 << u"P 0 9"_s;
    }
    void reach() {
        QFETCH(QStringList, files);
        QFETCH(QString, witness);
        QFETCH(int, laisse);
        QFETCH(QString, reached);
        const QList<Correspondance> loaded = tables(files);
        QStringList got;
        for (const PlaceFinder::Link& link : PlaceFinder(loaded).find(witness, laisse)) {
            QStringList numbers;
            for (const qint64 n : link.references)
                numbers.append(QString::number(n));
            got.append(link.witness + u' ' + QString::number(link.hops) + u' ' +
                       numbers.join(u','));
        }
        QCOMPARE(got.join(u'|'), reached);
    }

    // A table whose answer is too large to follow is passed over, and what it
    // would have said is handed back once, however often it was asked: here
    // P 001 stands in 320 rows of 320 columns, and the place is carried on
    // through the other table alone.
    void answerTooLargeIsSaid() {
        QString wide;
        QString row = u"P=001"_s;
        for (int column = 1; column < 320; ++column)
            row += u"\tc%1=1"_s.arg(column);
        for (int line = 0; line < 320; ++line)
            wide += row + u'\n';
        const QList<Correspondance> loaded = tables({u"Wide:"_s + wide, u"PT:P=001\tT=002\n"_s});
        QStringList cut;
        const QList<PlaceFinder::Link> links = PlaceFinder(loaded).find(u"P"_s, 1, &cut);
        QCOMPARE(links.size(), 2);
        QCOMPARE(links.at(1).witness, u"T"_s);
        // The message the table gives in place of its text answer.
        QCOMPARE(cut, QStringList{loaded.at(0).getCorrespondance(u"P"_s, u"001"_s)});
        QVERIFY(cut.first().startsWith(u"Too large to show: P 001 stands in 320 rows"_s));
    }
};

QTEST_GUILESS_MAIN(TestPlaceFinder)
#include "tst_placefinder.moc"

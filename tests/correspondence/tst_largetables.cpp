// Tables far larger than a reader's: many columns, one entry repeated on
// thousands of lines. Their answers are the answers of the small tables, and
// an answer too large to show is not built but said to be so.

#include "base/NumberText.h"
#include "correspondence/Correspondance.h"
#include "support/DataFixture.h"

#include <QTemporaryDir>
#include <QTest>

using namespace corvane;
using namespace Qt::Literals::StringLiterals;

namespace {

Correspondance load(const QByteArray& content) {
    QTemporaryDir dir;
    Correspondance table(u"T"_s);
    if (!dir.isValid() || !table.additem(test::writeFile(dir.path(), u"T.txt"_s, content)))
        qFatal("cannot load the table");
    return table;
}

// rows identical lines, each naming the columns c0, c1, ... with laisse 1.
QByteArray identicalRows(qint64 rows, qint64 columns) {
    QByteArray line;
    for (qint64 column = 0; column < columns; ++column)
        line += "c" + QByteArray::number(column) + "=1\t";
    line += '\n';
    return line.repeated(rows);
}

// Line n names a new column cn with laisse 1, beside P 001.
QByteArray newColumnEachLine(qint64 lines) {
    QByteArray content;
    for (qint64 n = 0; n < lines; ++n)
        content += "c" + QByteArray::number(n) + "=1\tP=001\n";
    return content;
}

// Line r: P 001, 002, 003 in turn, beside T r+1.
QByteArray interleaved(qint64 lines) {
    QByteArray content;
    for (qint64 r = 0; r < lines; ++r)
        content += "P=" + QByteArray::number(r % 3 + 1) + "\tT=" + QByteArray::number(r + 1) + '\n';
    return content;
}

// The answer's text for a table whose column named[k] holds laisse 001 in
// the rows held[k] and nothing in the others, asked for `rows` rows.
QString expectedText(const QStringList& named, const QList<QList<bool>>& held) {
    QStringList lines;
    for (qsizetype k = 0; k < named.size(); ++k) {
        QStringList groups;
        for (const bool has : held.at(k))
            groups.append(has ? u"001"_s : QString());
        lines.append(named.at(k) + u'\t' + groups.join(u','));
    }
    return lines.join(u'\r');
}

} // namespace

class TestLargeTables : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void answerSize_data() {
        QTest::addColumn<qint64>("rows");
        QTest::addColumn<qint64>("columns");
        QTest::addColumn<bool>("cut");
        QTest::newRow("1000 rows x 100 columns, at the limit") << 1000LL << 100LL << false;
        QTest::newRow("1001 rows x 100 columns") << 1001LL << 100LL << true;
        QTest::newRow("317 rows x 317 columns") << 317LL << 317LL << true;
        QTest::newRow("100000 rows x 1 column, at the limit") << 100'000LL << 1LL << false;
        QTest::newRow("1 row x 100001 columns") << 1LL << 100'001LL << true;
    }

    // Every row holds c0's laisse 1: the answer has rows x columns groups.
    void answerSize() {
        QFETCH(qint64, rows);
        QFETCH(qint64, columns);
        QFETCH(bool, cut);
        const Correspondance table = load(identicalRows(rows, columns));
        QCOMPARE(table.Items.size(), columns);

        QString tooLarge;
        const QList<CorrespondenceLine> lines = table.query(u"c0"_s, u"1"_s, &tooLarge);
        if (cut) {
            const QString message =
                u"Too large to show: c0 1 stands in %1 rows of table T, "
                u"which has %2 columns (more than 100000 groups of laisses)."_s.arg(rows)
                    .arg(columns);
            QCOMPARE(tooLarge, message);
            QCOMPARE(lines.size(), 0);
            QCOMPARE(table.getCorrespondance(u"c0"_s, u"1"_s), message);
            return;
        }
        QCOMPARE(tooLarge, QString());
        QCOMPARE(lines.size(), columns);
        const QList<QStringList> groups(rows, QStringList{u"001"_s});
        for (qint64 column = 0; column < columns; ++column) {
            QCOMPARE(lines.at(column).column, u"c%1"_s.arg(column));
            QCOMPARE(lines.at(column).groups, groups);
        }
    }

    void newColumnOnEveryLine_data() {
        QTest::addColumn<qint64>("lines");
        QTest::addColumn<QString>("column");
        QTest::addColumn<qint64>("row"); // -1: every row
        QTest::newRow("c1500 of 2000: one row") << 2000LL << u"c1500"_s << 1500LL;
        QTest::newRow("C0 of 2000: one row, other letter case") << 2000LL << u"C0"_s << 0LL;
        QTest::newRow("P of 300: every row") << 300LL << u"P"_s << -1LL;
    }

    // Columns in the order their names first appear: c0, P, c1, c2, ...
    void newColumnOnEveryLine() {
        QFETCH(qint64, lines);
        QFETCH(QString, column);
        QFETCH(qint64, row);
        const Correspondance table = load(newColumnEachLine(lines));
        QCOMPARE(table.Items.size(), lines + 1);

        const qint64 rows = row < 0 ? lines : 1;
        QStringList named{u"c0"_s, u"P"_s};
        QList<QList<bool>> held{QList<bool>(rows, false), QList<bool>(rows, true)};
        held[0][0] = row <= 0;
        for (qint64 n = 1; n < lines; ++n) {
            named.append(u"c%1"_s.arg(n));
            held.append(QList<bool>(rows, false));
            if (row < 0 || row == n)
                held.last()[row < 0 ? n : 0] = true;
        }
        const QString laisse = column == u"P"_s ? u"001"_s : u"1"_s;
        QCOMPARE(table.getCorrespondance(column, laisse), expectedText(named, held));
    }

    void repeatsInterleaved_data() {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("laisse");
        QTest::addColumn<QString>("result");
        QStringList p2;
        QStringList t2;
        for (qint64 r = 1; r < 3000; r += 3) {
            p2.append(u"002"_s);
            t2.append(Format000(r + 1));
        }
        QTest::newRow("P 2: every third row, in file order")
            << u"P"_s << u"2"_s << u"P\t"_s + p2.join(u',') + u"\rT\t"_s + t2.join(u',');
        QTest::newRow("T 2998: the last row of P 1") << u"T"_s << u"2998"_s << u"P\t001\rT\t2998"_s;
        QTest::newRow("P 002: not the text 2") << u"P"_s << u"002"_s << u"None"_s;
    }

    // 3000 lines, P 1, 2, 3 in turn: each laisse of P has 999 repeats.
    void repeatsInterleaved() {
        QFETCH(QString, column);
        QFETCH(QString, laisse);
        QFETCH(QString, result);
        const Correspondance table = load(interleaved(3000));
        QCOMPARE(table.getCorrespondance(column, laisse), result);
    }
};

QTEST_GUILESS_MAIN(TestLargeTables)
#include "tst_largetables.moc"

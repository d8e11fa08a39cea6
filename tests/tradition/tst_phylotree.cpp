#include "TreeSplits.h"
#include "tradition/DistanceMatrix.h"
#include "tradition/TraditionExport.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace corvane;
using namespace Qt::Literals::StringLiterals;

using Rows = QList<QList<double>>;

namespace {

// The worked example of neighbour-joining (five taxa a to e) as textbooks
// give it; its tree, derived by hand: a:2 and b:3 join, that node 3 from the
// node of c (4), which is 2 from the node of d (2) and e (1).
const Rows FiveTaxa{{0, 5, 9, 9, 8}, {5, 0, 10, 10, 9}, {9, 10, 0, 8, 7},
                    {9, 10, 8, 0, 3}, {8, 9, 7, 3, 0}};
const QStringList FiveNames{u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s};

// The path lengths of a tree drawn by hand: A:1 and B:2 meet 3 from the
// centre, C:1.5 and D:2.5 meet 1 from it, E:0.5 and F:4 meet 2 from it. On
// such (additive) distances neighbour-joining gives the tree back exactly.
const Rows SixTaxa{{0, 3, 6.5, 7.5, 6.5, 10},  {3, 0, 7.5, 8.5, 7.5, 11},
                   {6.5, 7.5, 0, 4, 5, 8.5},   {7.5, 8.5, 4, 0, 6, 9.5},
                   {6.5, 7.5, 5, 6, 0, 4.5},   {10, 11, 8.5, 9.5, 4.5, 0}};
const QStringList SixNames{u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"E"_s, u"F"_s};

// The UPGMA worked example (the five 5S rRNA sequences a to e): a and b
// join at 8.5, e at 11, c and d at 14, both groups at 16.5.
const Rows UpgmaTaxa{{0, 17, 21, 31, 23}, {17, 0, 30, 34, 21}, {21, 30, 0, 28, 39},
                     {31, 34, 28, 0, 43}, {23, 21, 39, 43, 0}};

// A matrix with no structure and no ties, for the peer comparison.
DistanceMatrix noisyMatrix(int n) {
    QStringList names;
    Rows rows(n, QList<double>(n, 0));
    quint32 seed = 12345;
    for (int i = 0; i < n; ++i) {
        names.append(u"W%1"_s.arg(i + 1));
        for (int j = i + 1; j < n; ++j) {
            seed = seed * 1103515245u + 12345u;
            rows[i][j] = rows[j][i] = 0.05 + double((seed >> 8) % 90001) / 100000.0;
        }
    }
    return DistanceMatrix(names, rows);
}

} // namespace

class TestPhyloTree : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void neighbourJoining_data() {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<Rows>("rows");
        QTest::addColumn<QString>("splits");
        QTest::newRow("five taxa worked example")
            << FiveNames << FiveTaxa
            << u"b=3.0000 b,c,d,e=2.0000 c=4.0000 c,d,e=3.0000 d=2.0000 d,e=2.0000 e=1.0000"_s;
        QTest::newRow("additive six taxa")
            << SixNames << SixTaxa
            << u"B=2.0000 B,C,D,E,F=1.0000 C=1.5000 C,D=1.0000 C,D,E,F=3.0000 D=2.5000 "
               u"E=0.5000 E,F=2.0000 F=4.0000"_s;
        QTest::newRow("three taxa meet at one node")
            << QStringList{u"x"_s, u"y"_s, u"z"_s} << Rows{{0, 3, 4}, {3, 0, 5}, {4, 5, 0}}
            << u"y=2.0000 y,z=1.0000 z=3.0000"_s;
        QTest::newRow("two taxa: half the distance each")
            << QStringList{u"x"_s, u"y"_s} << Rows{{0, 0.5}, {0.5, 0}} << u"y=0.5000"_s;
    }
    void neighbourJoining() {
        QFETCH(QStringList, names);
        QFETCH(Rows, rows);
        QFETCH(QString, splits);
        QCOMPARE(test::SplitsText(test::Splits(NeighbourJoining(DistanceMatrix(names, rows)))),
                 splits);
    }

    void upgmaWorkedExample() {
        const PhyloTree tree = Upgma(DistanceMatrix(FiveNames, UpgmaTaxa));
        QCOMPARE(tree.newick(), u"(((a:8.500000,b:8.500000):2.500000,e:11.000000):5.500000,"
                                u"(c:14.000000,d:14.000000):2.500000);"_s);
        QCOMPARE(tree.depth(), 16.5);
    }

    void newickQuotesNamesThatNeedIt() {
        const PhyloTree tree =
            Upgma(DistanceMatrix({u"V 4"_s, u"O'x"_s}, Rows{{0, 1}, {1, 0}}));
        QCOMPARE(tree.newick(), u"('V 4':0.500000,'O''x':0.500000);"_s);
        QCOMPARE(test::ParseNewick(tree.newick()).nodes.at(2).name, u"O'x"_s);
    }

    // PHYLIP's neighbor on the matrix as we export it: the same tree, branch
    // lengths within 1e-4 (neighbor writes five decimals).
    void peerNeighbor_data() {
        QTest::addColumn<int>("taxa");
        QTest::addColumn<bool>("upgma");
        QTest::newRow("nj 7") << 7 << false;
        QTest::newRow("nj 12") << 12 << false;
        QTest::newRow("upgma 7") << 7 << true;
        QTest::newRow("upgma 12") << 12 << true;
    }
    void peerNeighbor() {
        QFETCH(int, taxa);
        QFETCH(bool, upgma);
        QString program = QStandardPaths::findExecutable(u"neighbor"_s, {u"/usr/lib/phylip/bin"_s});
        if (program.isEmpty())
            QSKIP("PHYLIP's neighbor is not installed (Debian package phylip)");
        const DistanceMatrix matrix = noisyMatrix(taxa);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QFile infile(dir.filePath(u"infile"_s));
        QVERIFY(infile.open(QIODevice::WriteOnly));
        infile.write(TraditionExport::phylip(matrix).toUtf8());
        infile.close();
        QProcess neighbor;
        neighbor.setWorkingDirectory(dir.path());
        neighbor.start(program, {});
        neighbor.write(upgma ? "N\nY\n" : "Y\n");
        neighbor.closeWriteChannel();
        QVERIFY(neighbor.waitForFinished(60000));
        QFile outtree(dir.filePath(u"outtree"_s));
        QVERIFY2(outtree.open(QIODevice::ReadOnly), neighbor.readAll().constData());
        const QMap<QString, double> theirs =
            test::Splits(test::ParseNewick(QString::fromUtf8(outtree.readAll())));
        const QMap<QString, double> ours =
            test::Splits(upgma ? Upgma(matrix) : NeighbourJoining(matrix));
        QCOMPARE(ours.keys(), theirs.keys());
        for (auto it = ours.cbegin(); it != ours.cend(); ++it)
            QVERIFY2(qAbs(it.value() - theirs.value(it.key())) < 1e-4,
                     qPrintable(u"%1: %2 against %3"_s.arg(it.key())
                                    .arg(it.value())
                                    .arg(theirs.value(it.key()))));
    }
};

QTEST_GUILESS_MAIN(TestPhyloTree)
#include "tst_phylotree.moc"

/*
 * Checks that a laisse counted twice in the reference edition is split by reference. The two-place
 * data set is written and loaded once. Each data row then asks BuildSynopsis for a place, either
 * by reference number or by the witness's own laisse number, and compares the chosen reference
 * with the laisses and references shown for P and T. References 5 and 6 both lead to T's laisse 1,
 * yet each synopsis must name only the reference asked for.
 */
#include "SynopsisFixture.h"
#include "startup/LoadedData.h"
#include "synopsis/SynopsisBuilder.h"

#include <QTemporaryDir>
#include <QTest>

using namespace corvane;
using namespace Qt::Literals::StringLiterals;

// A laisse that stands for two places of the reference edition (T 1 for
// references 5 and 6): asked for by either reference number, the synopsis
// shows that place, never its neighbour.
class TestTwoPlaces : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    std::shared_ptr<const LoadedData> data_;

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        test::writeTwoPlaceDataSet(dir_.path());
        data_ =
            LoadedData::load(dir_.filePath(u"Data"_s), [](const QString& m) { qWarning() << m; });
        QVERIFY(data_);
    }

    void eachReferenceIsItsOwnPlace_data() {
        QTest::addColumn<QString>("witness");
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("reference");
        QTest::addColumn<QString>("place");
        QTest::addColumn<QStringList>("laissesOfP");
        QTest::addColumn<QStringList>("laissesOfT");
        // Reference 5 must land on 005 alone, even though T's laisse 1 also stands for 006.
        QTest::newRow("T, reference 5: the first of its two places")
            << u"T"_s << u"5"_s << true << u"005"_s << QStringList{u"5"_s} << QStringList{u"1"_s};
        QTest::newRow("T, reference 6: the second")
            << u"T"_s << u"6"_s << true << u"006"_s << QStringList{u"6"_s} << QStringList{u"1"_s};
        QTest::newRow("T, reference 7: a laisse of one place")
            << u"T"_s << u"7"_s << true << u"007"_s << QStringList{u"7"_s} << QStringList{u"2"_s};
        // Asked by T's own laisse 2, which stands for one reference only, the place is 007.
        QTest::newRow("T, own laisse 2")
            << u"T"_s << u"2"_s << false << u"007"_s << QStringList{u"7"_s} << QStringList{u"2"_s};
        QTest::newRow("P, reference 5")
            << u"P"_s << u"5"_s << true << u"005"_s << QStringList{u"5"_s} << QStringList{u"1"_s};
        // By P's own laisse 6 the place is 006, and T is shown through its laisse 1.
        QTest::newRow("P, own laisse 6")
            << u"P"_s << u"6"_s << false << u"006"_s << QStringList{u"6"_s} << QStringList{u"1"_s};
    }
    void eachReferenceIsItsOwnPlace() {
        QFETCH(QString, witness);
        QFETCH(QString, number);
        QFETCH(bool, reference);
        QFETCH(QString, place);
        QFETCH(QStringList, laissesOfP);
        QFETCH(QStringList, laissesOfT);
        // Every row asks by laisse, and the bool field says whether the number is a reference
        // number or the witness's own.
        const SynopsisOutcome outcome = BuildSynopsis(
            *data_, {witness, number, SynopsisRequest::By::Laisse, reference, {}, {}});
        QVERIFY2(outcome.synopsis, qPrintable(outcome.error));
        const Synopsis& synopsis = *outcome.synopsis;
        QCOMPARE(synopsis.reference, place);
        const SynopsisColumn& p = synopsis.columns.at(synopsis.columnOf(u"P"));
        const SynopsisColumn& t = synopsis.columns.at(synopsis.columnOf(u"T"));
        QCOMPARE(p.laisses, laissesOfP);
        QCOMPARE(t.laisses, laissesOfT);
        // Both columns list exactly the one reference, never the neighbour that shares T's laisse
        // 1.
        QCOMPARE(p.references, QStringList{place});
        QCOMPARE(t.references, QStringList{place});
    }
};

QTEST_GUILESS_MAIN(TestTwoPlaces)
#include "tst_twoplaces.moc"

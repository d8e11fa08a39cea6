/*
 * Writes the fixture tradition to a temporary directory, loads it with LoadedData::load, and
 * collates all four witnesses once in initTestCase into table_, which most other slots read.
 * Counts are summed over place positions with sum() and picked out by PairIndex. Other slots
 * collate their own small data sets or subsets, derive DistanceMatrix distances, and check error
 * messages, stopping through the progress callback, and reuse through TraditionCache. initTestCase
 * runs before the other slots, so table_ is set when they read it.
 */
#include "TraditionFixture.h"
#include "support/DataFixture.h"
#include "startup/LoadedData.h"
#include "tradition/TraditionAnalysis.h"

#include <QTemporaryDir>
#include <QTest>

using namespace corvane;
using namespace Qt::Literals::StringLiterals;

// The counts of every pair of an invented tradition whose agreements are
// known by construction (see TraditionFixture.h), and the distances made
// from them.
class TestAgreement : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    std::shared_ptr<const LoadedData> data_;
    // Holds the full collation of P, T, L and O. It stays empty if initTestCase fails.
    std::optional<AgreementTable> table_;

    // Lists the five counts in the fixed order that the expected strings use.
    static QString counts(const PairCounts& p) {
        return u"%1 %2 %3 %4 %5"_s.arg(p.shared)
            .arg(p.substantive)
            .arg(p.orthographic)
            .arg(p.firstOnly)
            .arg(p.secondOnly);
    }

    std::optional<AgreementTable> collate(TraditionRange range, QString* error) {
        return CollateTradition(*data_, range, error);
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        test::writeCountsDataSet(dir_.path());
        // Load messages are ignored.
        data_ = LoadedData::load(dir_.filePath(u"Data"_s), [](const QString&) {});
        QVERIFY(data_);
        QString error;
        // The witnesses are asked for in the order O, L, T, P. The check below shows the table
        // lists them as P, T, L, O whatever the order asked.
        table_ = collate({1, 0, {u"O"_s, u"L"_s, u"T"_s, u"P"_s}}, &error);
        QVERIFY2(table_, qPrintable(error));
        QCOMPARE(table_->witnesses, (QStringList{u"P"_s, u"T"_s, u"L"_s, u"O"_s}));
        QCOMPARE(table_->references, (QList<qint64>{1, 2, 3}));
        QCOMPARE(table_->skipped, QStringList());
    }

    // "shared substantive orthographic firstOnly secondOnly" over laisses
    // [from, to] of the reference numbering.
    void pairCounts_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("expected");
        // Laisse 1: T spells the first verse otherwise, adds a verse, reads
        // "duc" for "roi"; O lacks the second verse; L has a lacuna.
        QTest::newRow("P T, spelling, added verse, reading") << u"P"_s << u"T"_s << 1 << 1 << u"3 1 1 0 1"_s;
        QTest::newRow("P O, lacking verse") << u"P"_s << u"O"_s << 1 << 1 << u"2 0 0 1 0"_s;
        // T against O: they share the first and last verse, one spelled otherwise and one reading
        // duc for roi. T's quens verse and its added verse count as firstOnly, giving 2.
        QTest::newRow("T O, both kinds") << u"T"_s << u"O"_s << 1 << 1 << u"2 1 1 2 0"_s;
        QTest::newRow("P L, lacuna: no unit shared") << u"P"_s << u"L"_s << 1 << 1 << u"0 0 0 3 0"_s;
        // O's two verses at the lacuna count as secondOnly because L is the first witness.
        QTest::newRow("L O, lacuna on the first side") << u"L"_s << u"O"_s << 1 << 1 << u"0 0 0 0 2"_s;
        // Laisses 2 and 3: T and L each have one laisse for both; O's laisses
        // stand in the other order and it lacks laisse 3.
        QTest::newRow("T L, laisse for two places counted once")
            << u"T"_s << u"L"_s << 2 << 3 << u"3 1 0 0 0"_s;
        QTest::newRow("P T, laisse for two places beside two laisses")
            << u"P"_s << u"T"_s << 2 << 3 << u"3 0 0 0 0"_s;
        QTest::newRow("P O, transposed laisse found at its place")
            << u"P"_s << u"O"_s << 2 << 2 << u"2 0 0 0 0"_s;
        // O reads P's laisse 2, so it agrees with L's first two verses except for L's "grant". L's
        // third verse has no match in O, so firstOnly is 1.
        QTest::newRow("L O, laisse 3 lacking in O") << u"L"_s << u"O"_s << 2 << 3 << u"2 1 0 1 0"_s;
        // Laisse 1 gives 3 shared and laisses 2 to 3 give 3 more, for 6 shared. All the
        // differences come from laisse 1.
        QTest::newRow("P T, whole range") << u"P"_s << u"T"_s << 1 << 3 << u"6 1 1 0 1"_s;
    }
    void pairCounts() {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, expected);
        const qsizetype a = table_->witnesses.indexOf(first);
        const qsizetype b = table_->witnesses.indexOf(second);
        // The range is half-open over positions: it runs from the position of `from` up to, not
        // including, the position of laisse to + 1.
        const QList<PairCounts> sums =
            table_->sum(table_->positionOf(from), table_->positionOf(to + 1));
        // PairIndex maps the two witness indices, out of the table's witness count, to that pair's
        // entry in the summed list.
        QCOMPARE(counts(sums.at(PairIndex(a, b, table_->witnesses.size()))), expected);
    }

    // One verse read by two witnesses: how the unit they share is counted.
    void verseReadings_data() {
        QTest::addColumn<QByteArray>("first");
        QTest::addColumn<QByteArray>("second");
        QTest::addColumn<QString>("expected"); // shared substantive orthographic
        QTest::newRow("alike") << "Rolant chevalche par la terre"_ba
                               << "Rolant chevalche par la terre"_ba << u"1 0 0"_s;
        // A change only in capitals counts as orthographic, not substantive.
        QTest::newRow("capitals") << "Rolant chevalche par la terre"_ba
                                  << "ROLANT chevalche par la terre"_ba << u"1 0 1"_s;
        QTest::newRow("spelling") << "Rolant chevalche par la terre"_ba
                                  << "Rollant cheualche par la tere"_ba << u"1 0 1"_s;
        // Words joined or cut apart differently also count as orthographic.
        QTest::newRow("words cut otherwise") << "Il en tant fu dolenz"_ba
                                             << "Il entant fu dolenz"_ba << u"1 0 1"_s;
        QTest::newRow("cut otherwise and spelled otherwise") << "Il en tant fu dolenz"_ba
                                                             << "Il entant fu dolens"_ba
                                                             << u"1 0 1"_s;
        QTest::newRow("another word") << "Puis dist au roi: Sire, merci"_ba
                                      << "Puis dist au duc: Sire, merci"_ba << u"1 1 0"_s;
        QTest::newRow("a word more") << "Carles li reis en ad ire"_ba
                                     << "Carles li reis en ad grant ire"_ba << u"1 1 0"_s;
        QTest::newRow("a word less, the rest spelled otherwise")
            << "Li quens s'en vait a grant dolor"_ba << "Li cuens s'en vait a dolor"_ba
            << u"1 1 0"_s;
        // The same words in a different order count as substantive.
        QTest::newRow("same words, other order") << "Mult fu dolenz li emperere"_ba
                                                 << "Li emperere fu mult dolenz"_ba
                                                 << u"1 1 0"_s;
    }
    void verseReadings() {
        QFETCH(QByteArray, first);
        QFETCH(QByteArray, second);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // Each row builds its own two-witness data set of one laisse with one verse.
        test::writeFixtureWitness(dir.path(), u"P"_s, {{1, {1}, {first}}});
        test::writeFixtureWitness(dir.path(), u"T"_s, {{1, {1}, {second}}});
        test::writeFile(dir.path(), u"Data/Correspondances/PT.txt"_s, "P=001\tT=001\n");
        const auto data = LoadedData::load(dir.filePath(u"Data"_s), [](const QString&) {});
        QVERIFY(data);
        QString error;
        const auto table = CollateTradition(*data, {1, 0, {u"P"_s, u"T"_s}}, &error);
        QVERIFY2(table, qPrintable(error));
        // With two witnesses there is a single pair, so its counts are at index 0.
        const PairCounts pair = table->total().at(0);
        QCOMPARE(u"%1 %2 %3"_s.arg(pair.shared).arg(pair.substantive).arg(pair.orthographic),
                 expected);
    }

    // The same tradition copied along the poem counts every copy alike, every
    // pair, every place: a line of a laisse standing for two places is
    // counted once in its copy, and what is kept of it is let go after its
    // last place without touching the next copy's counts.
    void copiesCountAlike_data() {
        QTest::addColumn<int>("copies");
        QTest::newRow("two") << 2;
        // Forty copies give 120 places.
        QTest::newRow("forty, past the sweeps of the pairs counted") << 40;
    }
    void copiesCountAlike() {
        QFETCH(int, copies);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        test::writeCountsDataSet(dir.path(), copies);
        const auto data = LoadedData::load(dir.filePath(u"Data"_s), [](const QString&) {});
        QVERIFY(data);
        QString error;
        const auto table = CollateTradition(*data, {1, 0, {u"O"_s, u"L"_s, u"T"_s, u"P"_s}}, &error);
        QVERIFY2(table, qPrintable(error));
        // table_ holds a single copy, so its place count is the length of one copy.
        const qsizetype places = table_->places.size();
        QCOMPARE(table->places.size(), copies * places);
        QCOMPARE(table->skipped, QStringList());
        const auto listed = [](const QList<PairCounts>& pairs) {
            QStringList out;
            for (const PairCounts& p : pairs)
                out.append(counts(p));
            return out;
        };
        // Each place of copy k must give the same counts for every pair as the matching place of
        // the single copy.
        for (int k = 0; k < copies; ++k)
            for (qsizetype place = 0; place < places; ++place)
                QCOMPARE(listed(table->sum(k * places + place, k * places + place + 1)),
                         listed(table_->sum(place, place + 1)));
    }

    // A pair's counts do not depend on the other witnesses chosen, nor on
    // which witness the place is looked up through (L's one laisse stands
    // for two places).
    void pairCountsWithoutTheOthers_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("L O") << u"L"_s << u"O"_s;
        QTest::newRow("T L") << u"T"_s << u"L"_s;
        QTest::newRow("P O") << u"P"_s << u"O"_s;
    }
    void pairCountsWithoutTheOthers() {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QString error;
        // A two-witness collation has one pair, which is compared with that pair's entry in the
        // full four-witness table.
        const auto pair = collate({1, 0, {first, second}}, &error);
        QVERIFY2(pair, qPrintable(error));
        const QStringList& w = table_->witnesses;
        QCOMPARE(counts(pair->total().at(0)),
                 counts(table_->total().at(PairIndex(w.indexOf(first), w.indexOf(second), w.size()))));
    }

    // Distance = differing / shared; a pair under the threshold has none.
    void distances_data() {
        QTest::addColumn<bool>("orthographic");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<double>("expected"); // -1: too few shared places
        // P and T share 6 units and differ substantively in 1, so the distance is 1/6. Counting
        // the orthographic difference too gives 2/6.
        QTest::newRow("substantive") << false << 1 << u"P"_s << u"T"_s << 1.0 / 6;
        QTest::newRow("with orthographic") << true << 1 << u"P"_s << u"T"_s << 2.0 / 6;
        // P and O share 4 units, two in laisse 1 and two in laisse 2, with no difference, so the
        // distance is 0.
        QTest::newRow("agreeing") << false << 1 << u"P"_s << u"O"_s << 0.0;
        // A minimum equal to the 6 shared units still gives a distance. A minimum of 7 leaves the
        // pair without one, which the test reads as -1.
        QTest::newRow("at the threshold") << false << 6 << u"P"_s << u"T"_s << 1.0 / 6;
        QTest::newRow("below the threshold") << false << 7 << u"P"_s << u"T"_s << -1.0;
        // T and L share the 3 units of one laisse with one substantive difference: 1/3.
        QTest::newRow("L shares 3 units with T") << false << 3 << u"T"_s << u"L"_s << 1.0 / 3;
    }
    void distances() {
        QFETCH(bool, orthographic);
        QFETCH(int, minimum);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(double, expected);
        const DistanceMatrix matrix(table_->witnesses, table_->total(), {orthographic, minimum});
        const std::optional<double> d =
            matrix.at(table_->witnesses.indexOf(first), table_->witnesses.indexOf(second));
        // A missing distance is compared as -1.0, the marker used in the data.
        QCOMPARE(d.value_or(-1.0), expected);
    }

    // The tree leaves out the witness lacking distances, never invents one.
    void completedMatrixLeavesOutWitnessLackingDistances() {
        // With a minimum of 4, L has no distance: it shares 3 units with T and fewer with P and O.
        // P, T and O share at least 4 units with each other.
        const DistanceMatrix matrix(table_->witnesses, table_->total(), {false, 4});
        QStringList leftOut;
        const DistanceMatrix complete = matrix.completed(&leftOut);
        QCOMPARE(leftOut, QStringList{u"L"_s});
        QCOMPARE(complete.witnesses(), (QStringList{u"P"_s, u"T"_s, u"O"_s}));
        QVERIFY(complete.complete());
    }

    void badRequests_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QStringList>("witnesses");
        QTest::addColumn<QString>("error");
        // The messages are compared word for word.
        QTest::newRow("unknown siglum") << 1 << 0 << QStringList{u"P"_s, u"X9"_s}
                                        << u"There is no witness X9."_s;
        QTest::newRow("one witness") << 1 << 0 << QStringList{u"P"_s}
                                     << u"At least two witnesses are needed to compare them."_s;
        QTest::newRow("range backwards") << 3 << 2 << QStringList{u"P"_s, u"T"_s}
                                         << u"The range 3 to 2 holds no laisse."_s;
        QTest::newRow("range beyond the poem") << 50 << 60 << QStringList{u"P"_s, u"T"_s}
                                               << u"No witness has a laisse in the range."_s;
    }
    void badRequests() {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QStringList, witnesses);
        QFETCH(QString, error);
        QString got;
        QVERIFY(!collate({from, to, witnesses}, &got));
        QCOMPARE(got, error);
    }

    void noSharedPlaceIsAnError() {
        QString error;
        // L has a lacuna at laisse 1, so P and L share no place in the range 1 to 1.
        QVERIFY(!AnalyseTradition(*data_, {{1, 1, {u"P"_s, u"L"_s}}, {}, {}, 20}, &error));
        QCOMPARE(error, u"No two of the witnesses share a place in the range."_s);
    }

    void stopAskedThroughProgress() {
        QString error;
        int calls = 0;
        // The callback returns true on its first call and false on its second, so collation stops
        // with "Stopped.".
        QVERIFY(!CollateTradition(*data_, {1, 0, {u"P"_s, u"T"_s}}, &error,
                                  [&](qsizetype, qsizetype) { return ++calls < 2; }));
        QCOMPARE(error, u"Stopped."_s);
    }

    void cacheGivesTheSameCollationBack() {
        TraditionCache cache;
        QString error;
        const TraditionRequest request{{1, 3, {u"P"_s, u"T"_s, u"O"_s}}, {}, {}, 20};
        // The first analysis fills the cache.
        const auto first = AnalyseTradition(*data_, request, &error, {}, &cache);
        QVERIFY(first);
        int calls = 0;
        // This callback would return true, so only the zero call count below shows that collation
        // did not run again.
        const auto second = AnalyseTradition(*data_, request, &error,
                                             [&](qsizetype, qsizetype) { return ++calls > 0; },
                                             &cache);
        QVERIFY(second);
        QCOMPARE(calls, 0);
        // Both results point to the same table object held by the cache.
        QCOMPARE(second->table.get(), first->table.get());
    }
};

QTEST_GUILESS_MAIN(TestAgreement)
#include "tst_agreement.moc"

#include "TraditionFixture.h"
#include "startup/LoadedData.h"
#include "tradition/TraditionAnalysis.h"

#include <QTemporaryDir>
#include <QTest>

using namespace corvane;
using namespace Qt::Literals::StringLiterals;

// The nearest witness along the poem, on a tradition in which O follows
// group A (P, T) for laisses 1 to 40 and group B (L, C) after.
class TestNearestWindows : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    std::shared_ptr<const LoadedData> data_;
    std::shared_ptr<const AgreementTable> table_;

    TraditionResult analyse(qint64 window) {
        TraditionRequest request;
        request.range = {1, 0, {u"P"_s, u"T"_s, u"L"_s, u"C"_s, u"O"_s}};
        request.window = window;
        return Derive(table_, request);
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        test::writeContaminatedDataSet(dir_.path());
        data_ = LoadedData::load(dir_.filePath(u"Data"_s), [](const QString&) {});
        QVERIFY(data_);
        QString error;
        auto table = CollateTradition(*data_, {1, 0, {u"P"_s, u"T"_s, u"L"_s, u"C"_s, u"O"_s}},
                                      &error);
        QVERIFY2(table, qPrintable(error));
        QCOMPARE(table->places.size(), 80);
        table_ = std::make_shared<const AgreementTable>(std::move(*table));
    }

    // O's nearest witness is in group A up to a point, in group B from it
    // on, switching once, within one window of laisse 40.
    void stripSwitchesNearTheChange_data() {
        QTest::addColumn<int>("window");
        QTest::newRow("default window") << int(DefaultWindowLaisses);
        QTest::newRow("narrow") << 6;
        QTest::newRow("wide") << 30;
    }
    void stripSwitchesNearTheChange() {
        QFETCH(int, window);
        const TraditionResult result = analyse(window);
        const QStringList& w = result.table->witnesses;
        const qsizetype o = w.indexOf(u"O"_s);
        QCOMPARE(result.windows.size(), 80);
        qint64 switchAt = 0;
        for (const NearestWindow& at : result.windows) {
            const NearestWindow::Nearest& n = at.nearest.at(o);
            QVERIFY(n.witness >= 0);
            const bool groupB = w.at(n.witness) == u"L"_s || w.at(n.witness) == u"C"_s;
            if (groupB && switchAt == 0)
                switchAt = at.reference;
            QVERIFY2(groupB == (switchAt != 0),
                     qPrintable(u"back to group A at laisse %1"_s.arg(at.reference)));
            QCOMPARE(at.last - at.first + 1, qsizetype(window));
        }
        QVERIFY2(switchAt != 0 && qAbs(switchAt - 40) <= window,
                 qPrintable(u"switched at laisse %1"_s.arg(switchAt)));
    }

    // The other witnesses keep their group all along; both distances are
    // told: in the window and over the whole range.
    void stableWitnessesAndBothDistances() {
        const TraditionResult result = analyse(DefaultWindowLaisses);
        const QStringList& w = result.table->witnesses;
        auto nearestOf = [&](const NearestWindow& at, const QString& siglum) {
            const qsizetype n = at.nearest.at(w.indexOf(siglum)).witness;
            return n < 0 ? QString() : w.at(n);
        };
        for (const NearestWindow& at : result.windows) {
            QVERIFY2((QStringList{u"T"_s, u"O"_s}.contains(nearestOf(at, u"P"_s))),
                     qPrintable(nearestOf(at, u"P"_s)));
            QVERIFY2((QStringList{u"C"_s, u"O"_s}.contains(nearestOf(at, u"L"_s))),
                     qPrintable(nearestOf(at, u"L"_s)));
        }
        const NearestWindow& first = result.windows.constFirst();
        const NearestWindow::Nearest& o = first.nearest.at(w.indexOf(u"O"_s));
        QVERIFY(o.overall.has_value());
        const qsizetype a = w.indexOf(u"O"_s);
        QCOMPARE(*o.overall, *result.matrix.at(a, o.witness));
        QVERIFY(o.distance < *o.overall); // close here, farther over the poem
    }
};

QTEST_GUILESS_MAIN(TestNearestWindows)
#include "tst_nearestwindows.moc"

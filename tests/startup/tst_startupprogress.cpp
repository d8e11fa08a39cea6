// Start-up's progress reports, and a stop asked for in the middle of it:
// each phase counts up to its total, the whole only grows, and a stopped
// start leaves no data.

#include "StartupMachine.h"
#include "startup/ThisApp.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace corvane;
using corvane::test::Machine;

// Runs ThisApp's start-up against a Machine holding a data archive and checks the StartupProgress
// reports sent to its progress sink, then checks describeStartupProgress text and StartupTotal's
// combined value. The helpers in the anonymous namespace filter reports by phase, check that a
// phase's done counts rise to its total, count the files of the small data set and find a phase's
// first report. The stop test calls requestStop from inside the sink at a chosen report, then
// expects Quit, no data file, and a second ThisApp that starts Ready. The metatype declarations
// let phases and reports be columns of data-driven tests.
Q_DECLARE_METATYPE(StartupPhase)
Q_DECLARE_METATYPE(StartupProgress)

namespace {

// The reports of one phase, in the order they came.
QList<StartupProgress> ofPhase(const QList<StartupProgress>& reports, StartupPhase phase) {
    // Reports keep their arrival order, which checkCountsUp relies on; a phase that never reported
    // gives an empty list.
    QList<StartupProgress> found;
    for (const StartupProgress& report : reports)
        if (report.phase == phase)
            found << report;
    return found;
}

// Each report within bounds, done never going back, the last at the total.
void checkCountsUp(const QList<StartupProgress>& reports, qsizetype total) {
    // An empty phase fails here, before constLast is called on it below.
    QVERIFY(!reports.isEmpty());
    // Starting at zero makes a negative first count fail; equal counts in a row pass. Example of
    // 12: 0, 3, 3, 12 passes; 0, 5, 4 fails at 4.
    qsizetype done = 0;
    for (const StartupProgress& report : reports) {
        QCOMPARE(report.total, total);
        QVERIFY2(report.done >= done && report.done <= total,
                 qPrintable(describeStartupProgress(report)));
        done = report.done;
    }
    // A phase that stops short of its total fails even when every step was in bounds.
    QCOMPARE(reports.constLast().done, total);
}

// The expected extraction total: writes the small data set to a throwaway folder and counts its
// files in all subfolders. That is 35: five for each of the six witnesses with a text, four for
// V7, and PTL.txt.
qsizetype filesOfSmallDataSet() {
    QTemporaryDir tree;
    test::writeSmallDataSet(tree.path());
    qsizetype count = 0;
    for (QDirIterator it(tree.path(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();
         it.next())
        ++count;
    return count;
}

// Returns -1 when the phase never reported, which makes the order check that uses it fail.
qsizetype firstOf(const QList<StartupProgress>& reports, StartupPhase phase) {
    for (qsizetype i = 0; i < reports.size(); ++i)
        if (reports.at(i).phase == phase)
            return i;
    return -1;
}

} // namespace

class TestStartupProgress : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void phasesCountUpToTheirTotals() {
        Machine machine;
        machine.writeDataArchive();
        ThisApp app;
        QList<StartupProgress> reports; // the sink is called one thread at a time
        app.setProgressSink([&](const StartupProgress& report) { reports << report; });
        // Ready is the outcome of a start-up that ran to its end; Quit is the stopped outcome
        // checked in the next test.
        QCOMPARE(app.OpenThis(machine.paths, machine.sink()), StartupOutcome::Ready);
        app.Close();

        // The first report of all is extraction at zero, named after the archive; its total is
        // taken from the report itself and checked against the file count further down.
        QCOMPARE(reports.constFirst(),
                 (StartupProgress{StartupPhase::Extracting, 0, reports.constFirst().total,
                                  QStringLiteral("Data.zip")}));
        // Every extracting report must repeat the total of the first one, and that total must
        // equal the number of files in the small data set.
        const QList<StartupProgress> extracting = ofPhase(reports, StartupPhase::Extracting);
        checkCountsUp(extracting, extracting.constFirst().total);
        QCOMPARE(extracting.constFirst().total, filesOfSmallDataSet());
        // Totals of 7 and 1 match the seven sigla and the single table file of the small data set.
        checkCountsUp(ofPhase(reports, StartupPhase::LoadingWitnesses), 7);
        checkCountsUp(ofPhase(reports, StartupPhase::LoadingTables), 1);
        // The tables are read once every file is out.
        QVERIFY(firstOf(reports, StartupPhase::LoadingTables) >
                reports.lastIndexOf(extracting.constLast()));
        // Witnesses load in the order Sigla() gives, so the first witness report names P.
        QCOMPARE(ofPhase(reports, StartupPhase::LoadingWitnesses).constFirst().name, u"P");
    }

    // A done of -1 selects the extracting report whose done equals its total, the end of
    // extraction, since that total is not fixed in this table.
    void stopLeavesNoExtractedData_data() {
        QTest::addColumn<StartupPhase>("phase");
        QTest::addColumn<qsizetype>("done");
        QTest::newRow("first file out") << StartupPhase::Extracting << qsizetype(1);
        QTest::newRow("extraction over") << StartupPhase::Extracting << qsizetype(-1);
        QTest::newRow("second witness") << StartupPhase::LoadingWitnesses << qsizetype(1);
        QTest::newRow("tables") << StartupPhase::LoadingTables << qsizetype(0);
    }

    void stopLeavesNoExtractedData() {
        QFETCH(StartupPhase, phase);
        QFETCH(qsizetype, done);
        Machine machine;
        machine.writeDataArchive();
        ThisApp app;
        // Only the first matching report calls requestStop; the captured app is the one whose
        // OpenThis is still running. For the row "extraction over", done is -1, so the match is
        // the Extracting report with done equal to total.
        app.setProgressSink([&](const StartupProgress& report) {
            if (report.phase == phase &&
                (report.done == done || (done < 0 && report.done == report.total)))
                app.requestStop();
        });
        // Whichever phase the stop came in, the outcome is Quit, with no message sent to the
        // machine, no loaded data and no data file left behind.
        QCOMPARE(app.OpenThis(machine.paths, machine.sink()), StartupOutcome::Quit);
        QCOMPARE(app.stopRequested(), true);
        QCOMPARE(machine.messages, QStringList());
        QVERIFY(!app.data());
        QCOMPARE(QFileInfo::exists(machine.data()), false);
        app.Close(); // nothing more to do

        // The next start is a fresh one, as after any quit.
        ThisApp next;
        // A new ThisApp on the same paths starts Ready without messages, so a stopped start leaves
        // nothing that hinders the next one.
        QCOMPARE(next.OpenThis(machine.paths, machine.sink()), StartupOutcome::Ready);
        QCOMPARE(machine.messages, QStringList());
        next.Close();
        QCOMPARE(QFileInfo::exists(machine.data()), false);
    }

    void describesWhatIsDone_data() {
        QTest::addColumn<StartupProgress>("progress");
        QTest::addColumn<QString>("text");
        QTest::newRow("extracting")
            << StartupProgress{StartupPhase::Extracting, 3, 12, QStringLiteral("Data.zip")}
            << QStringLiteral("Extracting Data.zip… 3 of 12 files");
        // A single witness is counted from one. Done 5 of 7 is read as the sixth witness being
        // loaded, "(6 of 7)". With done at the total and no name, the finished form is used
        // instead.
        QTest::newRow("a witness")
            << StartupProgress{StartupPhase::LoadingWitnesses, 5, 7, QStringLiteral("V4")}
            << QStringLiteral("Loading witness V4… (6 of 7)");
        QTest::newRow("all witnesses")
            << StartupProgress{StartupPhase::LoadingWitnesses, 7, 7, QString()}
            << QStringLiteral("Witnesses loaded: 7 of 7");
        // Table loading is described without any count.
        QTest::newRow("tables") << StartupProgress{StartupPhase::LoadingTables, 0, 1, QString()}
                                << QStringLiteral("Loading the correspondence tables…");
    }

    void describesWhatIsDone() {
        QFETCH(StartupProgress, progress);
        QFETCH(QString, text);
        QCOMPARE(describeStartupProgress(progress), text);
    }

    // The one bar over the whole start-up, report after report.
    void wholeNeverGoesBack_data() {
        using P = StartupPhase;
        QTest::addColumn<QList<StartupProgress>>("reports");
        QTest::addColumn<QList<int>>("wholes");
        // The expected wholes give shares out of 1000: extraction 500, witnesses 400, tables 100.
        // Trace: 3/12 of 500 is 125; extraction done makes 500; 1/7 of 400 adds 57 for 557; a
        // table done adds 100 for 657; all witnesses bring the rest, 343, for 1000.
        QTest::newRow("overlapping phases")
            << QList<StartupProgress>{{P::Extracting, 3, 12, {}},
                                      {P::LoadingWitnesses, 0, 7, {}},
                                      {P::Extracting, 12, 12, {}},
                                      {P::LoadingWitnesses, 1, 7, {}},
                                      {P::LoadingTables, 0, 1, {}},
                                      {P::LoadingTables, 1, 1, {}},
                                      {P::LoadingWitnesses, 7, 7, {}}}
            << QList<int>{125, 125, 500, 557, 557, 657, 1000};
        // 5 of 10 gives 250. The later 4 of 10 would lower it, so the whole stays at 250.
        QTest::newRow("a count that goes back")
            << QList<StartupProgress>{{P::Extracting, 5, 10, {}}, {P::Extracting, 4, 10, {}}}
            << QList<int>{250, 250};
        // 20 of 10 is capped at extraction's 500. A zero total and a negative done add nothing.
        QTest::newRow("past the total, and no total")
            << QList<StartupProgress>{{P::Extracting, 20, 10, {}},
                                      {P::LoadingWitnesses, 3, 0, {}},
                                      {P::LoadingWitnesses, -1, 7, {}}}
            << QList<int>{500, 500, 500};
        QTest::newRow("nothing done yet")
            << QList<StartupProgress>{{P::Extracting, 0, 12, {}}} << QList<int>{0};
    }

    void wholeNeverGoesBack() {
        QFETCH(QList<StartupProgress>, reports);
        QFETCH(QList<int>, wholes);
        // add returns the whole after each report, and value() must equal the last one.
        StartupTotal total;
        QList<int> seen;
        for (const StartupProgress& report : reports)
            seen << total.add(report);
        QCOMPARE(seen, wholes);
        QCOMPARE(total.value(), wholes.constLast());
    }
};

QTEST_GUILESS_MAIN(TestStartupProgress)
#include "tst_startupprogress.moc"

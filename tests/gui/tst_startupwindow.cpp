// Start-up seen from the window's side: the progress window appears only once
// start-up has taken longer than its delay, start-up's messages are shown on
// the user-interface thread in their order, and Stop ends start-up early
// without leaving extracted data.

#include "../startup/StartupMachine.h"
#include "gui/StartupProgressWindow.h"
#include "gui/StartupRunner.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <algorithm>

using namespace corvane;
using corvane::test::Machine;

class TestStartupWindow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void appearsOnlyAfterTheDelay_data() {
        QTest::addColumn<qint64>("now");
        QTest::addColumn<bool>("report"); // a report, or the timer at the delay
        QTest::addColumn<bool>("visible");
        QTest::newRow("at once") << qint64(0) << true << false;
        QTest::newRow("just before") << qint64(499) << true << false;
        QTest::newRow("at the delay") << qint64(500) << true << true;
        QTest::newRow("long after") << qint64(20000) << true << true;
        QTest::newRow("timer, early") << qint64(499) << false << false;
        QTest::newRow("timer, due") << qint64(500) << false << true;
    }

    void appearsOnlyAfterTheDelay() {
        QFETCH(qint64, now);
        QFETCH(bool, report);
        QFETCH(bool, visible);
        // The window takes a delay of 500 ms and a clock it reads instead of the real time, so
        // each row sets the clock by hand: 499 keeps it hidden and 500 shows it. The rows check
        // that a report and an explicit showIfDue apply the same rule.
        StartupProgressWindow window(500, [&now] { return now; });
        if (report)
            window.report({StartupPhase::Extracting, 3, 12, QStringLiteral("Data.zip")});
        else
            window.showIfDue();
        QCOMPARE(window.isVisible(), visible);
        if (report) {
            // The label is built from the phase, the file name and the count of files done out of
            // the total in the report.
            QCOMPARE(window.label()->text(), QStringLiteral("Extracting Data.zip… 3 of 12 files"));
            QCOMPARE(window.bar()->maximum(), StartupTotal::Range);
            // Extracting fills the first half of the whole scale in proportion to its files,
            // evaluated left to right in integers: with a Range of 1000 this would be 500, then
            // 1500, then 125.
            QCOMPARE(window.bar()->value(), StartupTotal::Range / 2 * 3 / 12);
        }
    }

    // Nothing else is on the screen yet: the window stands in its middle.
    void appearsInTheMiddleOfTheScreen() {
        // A delay of 0 with no clock given makes the window due at once.
        StartupProgressWindow window(0);
        window.showIfDue();
        QVERIFY(window.isVisible());
        const QRect available = window.screen()->availableGeometry();
        QVERIFY(available.contains(window.frameGeometry()));
        // Within the frame the window system adds, which is not known before
        // the window is shown.
        const QPoint offset = window.frameGeometry().center() - available.center();
        // Four pixels of slack each way absorb rounding of the centre and the frame added on
        // showing.
        QVERIFY2(std::abs(offset.x()) <= 4 && std::abs(offset.y()) <= 4,
                 qPrintable(QStringLiteral("%1,%2").arg(offset.x()).arg(offset.y())));
    }

    void stopAndCloseAskToStop() {
        StartupProgressWindow window(0);
        window.showIfDue();
        QSignalSpy stop(&window, &StartupProgressWindow::stopRequested);
        // Both the Stop button and closing the window only ask to stop, each emitting
        // stopRequested once.
        window.stopButton()->click();
        QCOMPARE(stop.count(), 1);
        window.close();
        QCOMPARE(stop.count(), 2);
        // Closing does not hide it: the window stays until start-up itself ends it.
        QCOMPARE(window.isVisible(), true); // it goes with start-up
    }

    // A message start-up has to show is never covered by the progress window:
    // it steps aside while the message is up, and comes back after.
    void progressStepsAsideForAMessage() {
        ThisApp app;
        int windows = 0;
        bool covered = false;
        bool paused = false;
        // The sink runs while a message is up, so it records what the progress window is doing at
        // that very moment: how many exist, whether any is visible, and whether it is paused.
        StartupRunner runner(
            app,
            [&](const QString&) {
                for (QWidget* widget : QApplication::topLevelWidgets())
                    if (auto* progress = qobject_cast<StartupProgressWindow*>(widget)) {
                        ++windows;
                        covered = covered || progress->isVisible();
                        paused = progress->paused();
                    }
            },
            0);
        bool shownBefore = false;
        // Fires at 100 ms, while the body is still sleeping for 300 ms, to confirm the window was
        // up before the message came. This can only happen if run keeps this thread's events
        // turning while the body works.
        QTimer::singleShot(100, [&] {
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (auto* progress = qobject_cast<StartupProgressWindow*>(widget))
                    shownBefore = shownBefore || progress->isVisible();
        });
        const StartupOutcome outcome = runner.run([](ThisApp&, const MessageSink& showMessage) {
            QThread::msleep(300); // past the delay: the window is up
            showMessage(QStringLiteral("a message"));
            return StartupOutcome::DataMissing;
        });
        QCOMPARE(outcome, StartupOutcome::DataMissing);
        QVERIFY(shownBefore);
        // Exactly one progress window existed during the message; it was paused and hidden rather
        // than destroyed.
        QCOMPARE(windows, 1);
        QVERIFY(paused);
        QVERIFY(!covered);
    }

    void messagesAreShownHereInOrder() {
        ThisApp app;
        QStringList shown;
        bool elsewhere = false;
        StartupRunner runner(app, [&](const QString& message) {
            // Every message, not just the last, must arrive on the application's thread.
            elsewhere = elsewhere || QThread::currentThread() != qApp->thread();
            shown << message;
        });
        const StartupOutcome outcome = runner.run([](ThisApp&, const MessageSink& showMessage) {
            showMessage(QStringLiteral("one"));
            showMessage(QStringLiteral("two"));
            return StartupOutcome::DataMissing;
        });
        QCOMPARE(outcome, StartupOutcome::DataMissing);
        QCOMPARE(shown, (QStringList{QStringLiteral("one"), QStringLiteral("two")}));
        QCOMPARE(elsewhere, false);
    }

    void realStartShowsProgressAndLoads() {
        Machine machine;
        machine.writeDataArchive();
        ThisApp app;
        // Machine writes a real data archive and its sink collects every message, so an empty list
        // below means start-up complained of nothing.
        StartupRunner runner(app, machine.sink(), 0);
        bool appeared = false;
        QList<int> values; // the bar's, on the whole scale
        // The progress window only exists once started is emitted, so the bar's value is watched
        // from that point on.
        connect(&runner, &StartupRunner::started, this, [&] {
            QProgressBar* bar = runner.progressWindow()->bar();
            connect(bar, &QProgressBar::valueChanged, this, [&, bar](int value) {
                appeared = appeared || runner.progressWindow()->isVisible();
                // Values on any other maximum are left out, so only the whole scale is checked for
                // order.
                if (bar->maximum() == StartupTotal::Range)
                    values << value;
            });
        });
        const StartupOutcome outcome =
            runner.run([&machine](ThisApp& a, const MessageSink& showMessage) {
                return a.OpenThis(machine.paths, showMessage);
            });
        QCOMPARE(outcome, StartupOutcome::Ready);
        QCOMPARE(machine.messages, QStringList());
        // The fixture archive holds seven witnesses.
        QCOMPARE(app.data()->ManuscriptDic.size(), 7);
        QCOMPARE(appeared, true);
        // Extraction, witnesses and tables overlap; the bar still only grows.
        QVERIFY(!values.isEmpty());
        QVERIFY2(std::is_sorted(values.cbegin(), values.cend()),
                 qPrintable(QDebug::toString(values)));
        QCOMPARE(values.constLast(), StartupTotal::Range);
        app.Close();
        // Closing the app removes the extracted data again.
        QCOMPARE(QFileInfo::exists(machine.data()), false);
    }

    void stopEndsStartupWithoutData_data() {
        QTest::addColumn<bool>("realStart");
        QTest::newRow("while extracting") << true;
        QTest::newRow("after the last step") << false;
    }

    void stopEndsStartupWithoutData() {
        QFETCH(bool, realStart);
        Machine machine;
        machine.writeDataArchive();
        ThisApp app;
        StartupRunner runner(app, machine.sink(), 0);
        connect(&runner, &StartupRunner::started, this, [&runner] {
            // Stop is clicked through a zero-delay timer on this thread, so it lands while run is
            // already waiting on the body.
            QTimer::singleShot(0, runner.progressWindow()->stopButton(), &QPushButton::click);
        });
        const StartupOutcome outcome = runner.run([&](ThisApp& a, const MessageSink& showMessage) {
            const auto waitForStop = [&a] {
                while (!a.stopRequested())
                    QThread::msleep(1);
            };
            // Holding the first progress report makes Stop land mid-extraction; the other row lets
            // OpenThis finish, then waits, and its message after Stop must not reach the sink.
            if (realStart) {
                // Held at its first report until Stop is pressed.
                a.setProgressSink([&](const StartupProgress&) { waitForStop(); });
                return a.OpenThis(machine.paths, showMessage);
            }
            const StartupOutcome done = a.OpenThis(machine.paths, showMessage);
            waitForStop();
            showMessage(QStringLiteral("not shown once stopping"));
            return done;
        });
        // Both rows end as Quit, with no message shown and no extracted data left on disk.
        QCOMPARE(outcome, StartupOutcome::Quit);
        QCOMPARE(machine.messages, QStringList());
        QCOMPARE(QFileInfo::exists(machine.data()), false);
    }
};

QTEST_MAIN(TestStartupWindow)
#include "tst_startupwindow.moc"

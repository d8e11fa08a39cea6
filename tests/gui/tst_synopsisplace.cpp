/*
 * Loads a data set in which one laisse of T stands for two reference places, opens the main window
 * on it, and checks the synoptic view against that place. Before each test, init writes the data
 * set into the same temporary folder, loads it into the shared app and builds a fresh window;
 * cleanup destroys the window. One test sets the witness and edition menus, looks up a place and
 * may pick a correspondence row, then compares the view's synopsis with one built directly for the
 * place the session shows. The other activates a cell and checks what the session opens and
 * whether it can go back.
 */
#include "WindowDriver.h"
#include "gui/SynopsisWindow.h"
#include "startup/ThisApp.h"
#include "synopsis/SynopsisFixture.h"
#include "synopsis/SynopsisJson.h"

#include <QDir>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace corvane;
using namespace Qt::Literals::StringLiterals;

// The synoptic view follows the place the main window shows, also where a
// laisse stands for two places (T 1 for references 5 and 6), and shows what
// `corvane-cli synopsis --reference` shows for that place.
class TestSynopsisPlace : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // The app outlives each window and is reloaded by every init, so rows share no window state.
    ThisApp app_;
    std::unique_ptr<MainWindow> window_;

private Q_SLOTS:
    void init() {
        QVERIFY(dir_.isValid());
        test::writeTwoPlaceDataSet(dir_.path());
        app_.PreferenceFolder = dir_.filePath(u"Preferences"_s);
        QDir().mkpath(app_.PreferenceFolder);
        (void)app_.LoadData(dir_.filePath(u"Data"_s), [](const QString& m) { qWarning() << m; });
        MainWindowOptions options;
        // Notes go to the temporary folder, so no real notes file is touched.
        options.notesPath = dir_.filePath(u"notes.sqlite"_s);
        window_ = std::make_unique<MainWindow>(app_, options);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }
    void cleanup() { window_.reset(); }

    void showsThePlaceShown_data() {
        QTest::addColumn<int>("edition");
        QTest::addColumn<QString>("witness");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("pick"); // the list row of this witness, picked after
        QTest::addColumn<QString>("shownWitness");
        QTest::addColumn<QString>("place");
        QTest::addColumn<QStringList>("laissesOfP");
        // The row names tie edition index 1 to reference numbering and 0 to the witness's own
        // numbering. For example, T laisse 2 in its own numbering is reference 007, which P holds
        // as laisse 7.
        QTest::newRow("T by reference 5") << 1 << u"T"_s << u"5"_s << QString() << u"T"_s
                                          << u"005"_s << QStringList{u"5"_s};
        QTest::newRow("T by reference 6") << 1 << u"T"_s << u"6"_s << QString() << u"T"_s
                                          << u"006"_s << QStringList{u"6"_s};
        QTest::newRow("T laisse 2, own numbering") << 0 << u"T"_s << u"2"_s << QString() << u"T"_s
                                                   << u"007"_s << QStringList{u"7"_s};
        QTest::newRow("P 5, then T's row") << 0 << u"P"_s << u"5"_s << u"T"_s << u"T"_s
                                           << u"005"_s << QStringList{u"5"_s};
        QTest::newRow("P 6, then T's row") << 1 << u"P"_s << u"6"_s << u"T"_s << u"T"_s
                                           << u"006"_s << QStringList{u"6"_s};
    }
    void showsThePlaceShown() {
        QFETCH(int, edition);
        QFETCH(QString, witness);
        QFETCH(QString, typed);
        QFETCH(QString, pick);
        QFETCH(QString, shownWitness);
        QFETCH(QString, place);
        QFETCH(QStringList, laissesOfP);
        window_->manuscriptPU()->setCurrentIndex(window_->manuscriptPU()->findText(witness));
        window_->editionPU()->setCurrentIndex(edition);
        test::lookUp(*window_, typed);
        if (!pick.isEmpty()) {
            // Column 0 of the first correspondence list holds the sigla; the picked witness's
            // index there is the row clicked.
            const QStringList sigla = test::column(window_->correspondanceLB(0), 0);
            QVERIFY2(sigla.contains(pick), qPrintable(sigla.join(u' ')));
            test::clickRow(window_->correspondanceLB(0), int(sigla.indexOf(pick)));
        }
        QCOMPARE(window_->session().textSigla(), shownWitness);

        window_->openSynopsis();
        SynopsisWindow* view = window_->synopsisWindow();
        // The synopsis is built asynchronously, so the test waits up to ten seconds for it to
        // exist.
        QTRY_VERIFY_WITH_TIMEOUT(view->synopsis().has_value(), 10000);
        const Synopsis& shown = *view->synopsis();
        QCOMPARE(shown.reference, place);
        QCOMPARE(shown.columns.at(shown.columnOf(u"P")).laisses, laissesOfP);

        const SynopsisOutcome asked = BuildSynopsis(
            *app_.data(), {shownWitness, place, SynopsisRequest::By::Laisse, true, {}, {}});
        QVERIFY(asked.synopsis);
        QCOMPARE(SynopsisToJson(shown), SynopsisToJson(*asked.synopsis));
    }

    // A verse's cell opens that verse in the main window, whichever witness
    // holds it, and joins the history; a gap opens nothing.
    void opensACell_data() {
        QTest::addColumn<bool>("doubleClick"); // else Return
        QTest::addColumn<QString>("witness");
        QTest::addColumn<QString>("laisse");
        QTest::newRow("T, double click") << true << u"T"_s << u"1"_s;
        QTest::newRow("T, Return") << false << u"T"_s << u"1"_s;
        QTest::newRow("C, a gap") << true << u"C"_s << QString();
    }
    void opensACell() {
        QFETCH(bool, doubleClick);
        QFETCH(QString, witness);
        QFETCH(QString, laisse);
        test::lookUp(*window_, u"5"_s);
        QCOMPARE(window_->session().textSigla(), u"P"_s);
        window_->openSynopsis();
        SynopsisWindow* view = window_->synopsisWindow();
        QTRY_VERIFY_WITH_TIMEOUT(view->synopsis().has_value(), 10000);
        QTableWidget* table = view->table();
        const int column = int(view->synopsis()->columnOf(witness));
        QVERIFY(column >= 0);
        // The first row gives this column's line index, or a negative value where the witness has
        // a gap.
        const qsizetype line = view->synopsis()->rows.at(0).at(column);
        const QString verse =
            line < 0 ? QString() : view->synopsis()->columns.at(column).lines.at(line).verse;
        table->setCurrentCell(0, column);
        if (doubleClick) {
            const QPoint centre = table->visualItemRect(table->item(0, column)).center();
            // The first click, then the second as the window system sends it.
            QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, centre);
            // mouseDClick alone sends only the double-click event, so a single click first gives
            // the same press sequence the window system would.
            QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, centre);
        } else {
            QTest::keyClick(table, Qt::Key_Return);
        }
        const ReadingSession& session = window_->session();
        QCOMPARE(verse.isEmpty(), laisse.isEmpty());
        // A gap opens nothing: P stays shown and the history has no place to go back to.
        if (verse.isEmpty()) {
            QCOMPARE(session.textSigla(), u"P"_s);
            QVERIFY(!session.canGoBack());
            return;
        }
        QCOMPARE(session.textSigla(), witness);
        QCOMPARE(session.textLaisse(), laisse);
        QCOMPARE(session.textSelection().size(), 1);
        // The one selected row's third cell must hold the verse of the cell that was activated.
        QCOMPARE(session.textRows().at(session.textSelection().constFirst()).at(2), verse);
        QVERIFY(session.canGoBack());
    }
};

QTEST_MAIN(TestSynopsisPlace)
#include "tst_synopsisplace.moc"

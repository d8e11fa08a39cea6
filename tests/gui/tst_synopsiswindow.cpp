/*
 * Drives the synoptic view end to end over the synopsis fixture data. Before each test, init
 * writes that data into the test object's temporary folder, loads it into the app with its
 * preferences kept in the same folder, and opens and exposes a main window whose notes database
 * also lives there. Each test looks up a place in the main window and opens the synoptic view, by
 * its shortcut or by openSynopsis. It then waits up to ten seconds for the synopsis to be computed
 * before checking the table, how the view follows later lookups and choices, or what writeSynopsis
 * puts in a file. cleanup destroys the window, so each test starts with a new one.
 */
#include "WindowDriver.h"
#include "gui/MainMenuBar.h"
#include "gui/SynopsisWindow.h"
#include "startup/ThisApp.h"
#include "synopsis/SynopsisFixture.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace corvane;
using namespace Qt::Literals::StringLiterals;

// The synoptic view opened from the real window over the invented synopsis
// data (P 1 = T 1 = O 3 through T; V4 without text; L, C, V7 without laisse).
class TestSynopsisWindow : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // Shared by all tests: init points its preference folder into dir_ and reloads the data before
    // each window is built.
    ThisApp app_;
    // Built anew in each init and reset in cleanup, so no view or choice carries over from one
    // test to the next.
    std::unique_ptr<MainWindow> window_;

    // Gives each column's heading cut to its first line, the siglum: "O\nlaisse 3 (ref. 003)\nfol.
    // 1r" gives "O". Every column is assumed to have a header item.
    static QStringList headings(const QTableWidget* table) {
        QStringList texts;
        for (int c = 0; c < table->columnCount(); ++c)
            texts.append(table->horizontalHeaderItem(c)->text().section(u'\n', 0, 0));
        return texts;
    }
    // Returns the full multi-line heading of the column whose first line is the siglum. If no
    // column has it, the result is empty, so the comparison that follows fails instead of
    // crashing.
    static QString heading(const QTableWidget* table, const QString& siglum) {
        for (int c = 0; c < table->columnCount(); ++c)
            if (table->horizontalHeaderItem(c)->text().section(u'\n', 0, 0) == siglum)
                return table->horizontalHeaderItem(c)->text();
        return {};
    }
private Q_SLOTS:
    void init() {
        QVERIFY(dir_.isValid());
        test::writeSynopsisDataSet(dir_.path());
        app_.PreferenceFolder = dir_.filePath(u"Preferences"_s);
        QDir().mkpath(app_.PreferenceFolder);
        (void)app_.LoadData(dir_.filePath(u"Data"_s), [](const QString& m) { qWarning() << m; });
        MainWindowOptions options;
        options.notesPath = dir_.filePath(u"notes.sqlite"_s); // not the user's own
        window_ = std::make_unique<MainWindow>(app_, options);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }
    void cleanup() { window_.reset(); }

    void everyCorrespondingWitnessHasItsColumn() {
        test::lookUp(*window_, u"1"_s); // P, laisse, own numbering
        QCOMPARE(window_->session().CurrentSigla(), u"P"_s);
        // The shortcut is sent to the main window and must both create and show the synoptic view.
        QTest::keySequence(window_.get(), QKeySequence(u"Ctrl+Shift+Y"_s));
        SynopsisWindow* view = window_->synopsisWindow();
        QVERIFY(view);
        QVERIFY(view->isVisible());
        // The synopsis is filled in after the view appears, so the test polls for up to 10 s
        // before it reads the table.
        QTRY_VERIFY_WITH_TIMEOUT(view->synopsis().has_value(), 10000);

        const QTableWidget* table = view->table();
        // The witness looked up comes first. L, C and V7 still get columns even though they have
        // no laisse at this place.
        QCOMPARE(headings(table),
                 (QStringList{u"P"_s, u"T"_s, u"L"_s, u"C"_s, u"V7"_s, u"V4"_s, u"O"_s}));
        QCOMPARE(heading(table, u"O"_s), u"O\nlaisse 3 (ref. 003)\nfol. 1r"_s);
        QCOMPARE(heading(table, u"L"_s), u"L\nno laisse here"_s);
        QCOMPARE(heading(table, u"V4"_s), u"V4\nlaisse 2 (ref. 002)\ntext not available"_s);
        // T's verse of its own stands on a row where P and O have gaps.
        QCOMPARE(table->rowCount(), 4);
        // Column 1 is T's, by the headings above. Its verse 3 has no counterpart, so on that row
        // P's column 0 and O's column 6 stay empty.
        QCOMPARE(table->item(2, 1)->text(), u"3  Uns chevaliers i vint poignant"_s);
        QCOMPARE(table->item(2, 0)->text(), QString());
        QCOMPARE(table->item(2, 6)->text(), QString());
        // O's verse 2 stands on the last row, in column 6.
        QCOMPARE(table->item(3, 6)->text(), u"2  Puis dist au roi: Sire, merci"_s);
    }

    void followsNewLookupsAndChoices() {
        test::lookUp(*window_, u"1"_s);
        window_->openSynopsis();
        SynopsisWindow* view = window_->synopsisWindow();
        QTRY_VERIFY_WITH_TIMEOUT(view->synopsis().has_value(), 10000);
        QCOMPARE(view->synopsis()->witness, u"P"_s);

        // O, laisse 3: the same place, now looked up in O and compared with O.
        window_->manuscriptPU()->setCurrentIndex(6);
        test::lookUp(*window_, u"3"_s);
        // The view that is already open follows the new lookup without being reopened; both its
        // witness and its base become O.
        QTRY_COMPARE_WITH_TIMEOUT(view->synopsis()->witness, u"O"_s, 10000);
        QCOMPARE(view->synopsis()->base, u"O"_s);

        // Hiding T and taking P as the base.
        view->showBox(1)->setChecked(false);
        view->baseMenu()->setCurrentIndex(view->baseMenu()->findText(u"P"_s));
        QTRY_COMPARE_WITH_TIMEOUT(view->synopsis()->base, u"P"_s, 10000);
        // columnOf gives -1 for a witness that has no column.
        QTRY_COMPARE_WITH_TIMEOUT(view->synopsis()->columnOf(u"T"), qsizetype(-1), 10000);
        // The base witness takes the first column.
        QCOMPARE(headings(view->table()).first(), u"P"_s);
    }

    // Each row pairs a file name with the text the written file must begin with; only the file's
    // extension differs from row to row.
    void exportWritesTheChosenForm_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("start");
        QTest::newRow("tei") << u"s.xml"_s << u"<?xml"_s;
        QTest::newRow("html") << u"s.html"_s << u"<!DOCTYPE html>"_s;
        QTest::newRow("json") << u"s.json"_s << u"{\"place\""_s;
    }
    void exportWritesTheChosenForm() {
        QFETCH(QString, file);
        QFETCH(QString, start);
        test::lookUp(*window_, u"1"_s);
        window_->openSynopsis();
        SynopsisWindow* view = window_->synopsisWindow();
        QTRY_VERIFY_WITH_TIMEOUT(view->synopsis().has_value(), 10000);
        QString error;
        const QString path = dir_.filePath(file);
        // writeSynopsis signals failure by returning false and filling error, which is printed if
        // this check fails.
        QVERIFY2(view->writeSynopsis(path, &error), qPrintable(error));
        QFile written(path);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QVERIFY(QString::fromUtf8(written.readAll()).startsWith(start));
        // A path inside folders that do not exist fails, and the error message begins with "Cannot
        // write".
        QVERIFY(!view->writeSynopsis(dir_.filePath(u"missing/folder/s.xml"_s), &error));
        QVERIFY(error.startsWith(u"Cannot write"_s));
    }
};

QTEST_MAIN(TestSynopsisWindow)
#include "tst_synopsiswindow.moc"

/*
 * Drives the main window's reading controls and checks both the widgets and the window's session:
 * a lookup by laisse or verse number, stepping with the previous and next buttons, and choosing a
 * witness from the menu or from a correspondence list. It also covers sorting by headings, which
 * control receives Return, the copy button's menu and the Edit menu, and a window opened with no
 * data set. Every test opens a fresh window from a WindowFixture and acts through the WindowDriver
 * helpers (typeSearch, lookUp, clickRow, clickHeading, column). Rows are compared as the text list
 * shows them, four columns per verse.
 */
#include "WindowDriver.h"
#include "WindowFixture.h"
#include "gui/MainMenuBar.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QToolButton>

using namespace corvane;
using namespace corvane::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// Witness P's first laisse as the text list shows it. The second column is the laisse number, the
// third the verse number and the last the verse text.
const QList<QStringList> PLaisse1{{u"1r"_s, u"1"_s, u"1"_s, u"Verse 1 of P"_s},
                                  {u"1r"_s, u"1"_s, u"2"_s, u"Verse 2 of P"_s}};
// Verse numbers run on across laisses, so laisse 2 holds verses 3 and 4.
const QList<QStringList> PLaisse2{{u"1r"_s, u"2"_s, u"3"_s, u"Verse 3 of P"_s},
                                  {u"1r"_s, u"2"_s, u"4"_s, u"Verse 4 of P"_s}};

} // namespace

class MainWindowReadingTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Windows are closed during the tests; without this, closing the last one could end the
    // application before later tests open theirs.
    void initTestCase() { QGuiApplication::setQuitOnLastWindowClosed(false); }

    // Three ways to start a lookup. The key column is unused when okButton is true, so that row
    // passes 0.
    void lookupShowsLaisse_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("okButton");
        QTest::newRow("Return") << int(Qt::Key_Return) << false;
        QTest::newRow("Enter") << int(Qt::Key_Enter) << false;
        QTest::newRow("OK button") << 0 << true;
    }
    void lookupShowsLaisse() {
        QFETCH(int, key);
        QFETCH(bool, okButton);
        WindowFixture fixture;
        auto window = fixture.open();
        typeSearch(*window, u"2"_s);
        if (okButton)
            QTest::mouseClick(window->searchBT(), Qt::LeftButton);
        else
            QTest::keyClick(window->searchTF(), Qt::Key(key));
        // A laisse lookup shows its rows but selects none; a verse lookup selects its verse, as
        // the next test shows.
        QCOMPARE(window->mainLB()->shownRows(), PLaisse2);
        QCOMPARE(window->mainLB()->selectedRows(), QList<int>{});
        // The key was the search's: nothing was typed into the field.
        QCOMPARE(window->searchTF()->text(), u"2"_s);
        QCOMPARE(window->session().CurrentLaisseNum(), 2);
    }

    void verseLookupSelectsTheVerseRow() {
        WindowFixture fixture;
        auto window = fixture.open();
        // Row 1 of the laisse/verse menu makes the number a verse number. Verse 4 is the second
        // row of laisse 2, so row 1 is selected both in the list and in the session.
        window->laisseVersePU()->setCurrentIndex(1);
        lookUp(*window, u"4"_s);
        QCOMPARE(window->mainLB()->shownRows(), PLaisse2);
        QCOMPARE(window->mainLB()->selectedRows(), QList<int>{1});
        QCOMPARE(window->session().textSelection(), QList<int>{1});
    }

    void previousAndNextStepAndReportMissingLaisses() {
        WindowFixture fixture;
        auto window = fixture.open();
        lookUp(*window, u"1"_s);
        QPushButton* previous = window->prevNextLaisse(0);
        QPushButton* next = window->prevNextLaisse(1);

        // Laisse 2 is the last one here. One more step empties the list and names laisse 3 in the
        // status line, so the buttons step past the range instead of stopping at its end.
        QTest::mouseClick(next, Qt::LeftButton);
        QCOMPARE(window->mainLB()->shownRows(), PLaisse2);
        QTest::mouseClick(next, Qt::LeftButton);
        QCOMPARE(window->mainLB()->topLevelItemCount(), 0);
        QCOMPARE(window->statusST()->text(), u"Laisse 3 does not exist."_s);
        // From the missing laisse 3, one step back shows laisse 2 again.
        QTest::mouseClick(previous, Qt::LeftButton);
        QCOMPARE(window->mainLB()->shownRows(), PLaisse2);
        QTest::mouseClick(previous, Qt::LeftButton);
        // Laisse 2 to 1, then to 0, which is also reported as missing.
        QTest::mouseClick(previous, Qt::LeftButton);
        QCOMPARE(window->mainLB()->topLevelItemCount(), 0);
        QCOMPARE(window->statusST()->text(), u"Laisse 0 does not exist."_s);
    }

    // Positions 3 to 5 of the witness menu, each row named after the siglum found there.
    void choosingAnUnreadableWitnessShowsItsDescription_data() {
        QTest::addColumn<int>("position");
        QTest::newRow("C") << 3;
        QTest::newRow("V7") << 4;
        QTest::newRow("V4") << 5;
    }
    void choosingAnUnreadableWitnessShowsItsDescription() {
        QFETCH(int, position);
        WindowFixture fixture;
        auto window = fixture.open();
        // T is chosen first, so the test can show that the unreadable choice leaves the session's
        // witness alone.
        window->manuscriptPU()->setCurrentIndex(1); // T
        QCOMPARE(window->session().CurrentSigla(), u"T"_s);
        const QString siglum = window->manuscriptPU()->itemText(position);

        // Choosing such a witness puts its description from the application's DescriptionDic in
        // the status line. It also clears the menu to no selection, index -1 with empty text.
        window->manuscriptPU()->setCurrentIndex(position);
        QCOMPARE(window->statusST()->text(), fixture.app.data()->DescriptionDic.value(siglum));
        QCOMPARE(window->manuscriptPU()->currentIndex(), -1);
        QCOMPARE(window->manuscriptPU()->currentText(), QString());
        QCOMPARE(window->session().CurrentSigla(), u"T"_s);
        // With no witness chosen, a lookup does nothing.
        lookUp(*window, u"1"_s);
        QCOMPARE(window->mainLB()->topLevelItemCount(), 0);
    }

    void aCorrespondenceRowShowsTheOtherWitness() {
        WindowFixture fixture;
        auto window = fixture.open();
        lookUp(*window, u"1"_s);
        CorrespondanceLB* list = window->correspondanceLB(0);
        // The first correspondence list's label joins the sigla it lists, P, T and L in that
        // order.
        QCOMPARE(window->msST(0)->text(), u"PTL"_s);
        QCOMPARE(column(list, 0), (QStringList{u"P"_s, u"T"_s, u"L"_s}));
        QCOMPARE(window->msST(1)->text(), u"名称未設定"_s);

        // Row 1 is T. Clicking it makes T the session's witness, shows T's laisse 1 and keeps the
        // row selected.
        clickRow(list, 1);
        QCOMPARE(window->session().CurrentSigla(), u"T"_s);
        QCOMPARE(window->statusST()->text(), u"This is the text of ms. T"_s);
        QCOMPARE(column(window->mainLB(), 3), (QStringList{u"Verse 1 of T"_s, u"Verse 2 of T"_s}));
        QCOMPARE(list->selectedRows(), QList<int>{1});
        // The buttons now step through T; the lists stay.
        QTest::mouseClick(window->prevNextLaisse(1), Qt::LeftButton);
        // Next now steps through T's laisses; the correspondence list keeps its three rows.
        QCOMPARE(column(window->mainLB(), 3), (QStringList{u"Verse 3 of T"_s, u"Verse 4 of T"_s}));
        QCOMPARE(column(list, 0), (QStringList{u"P"_s, u"T"_s, u"L"_s}));
    }

    void aSortedCorrespondenceListStillShowsTheClickedWitness() {
        WindowFixture fixture;
        auto window = fixture.open();
        lookUp(*window, u"1"_s);
        CorrespondanceLB* list = window->correspondanceLB(0);
        // A fresh list shows no sort indicator and keeps the tables' order, P, T, L.
        QVERIFY(!list->header()->isSortIndicatorShown());

        // The first heading click sorts ascending, the second descending.
        clickHeading(list, 0);
        QCOMPARE(column(list, 0), (QStringList{u"L"_s, u"P"_s, u"T"_s}));
        clickHeading(list, 0);
        QCOMPARE(column(list, 0), (QStringList{u"T"_s, u"P"_s, u"L"_s}));

        clickRow(list, 2); // L, at the bottom now
        QCOMPARE(window->session().CurrentSigla(), u"L"_s);
        QCOMPARE(column(window->mainLB(), 3), (QStringList{u"Verse 1 of L"_s, u"Verse 2 of L"_s}));
        // The session stores 2, which here is L's place both in the sorted view and in the tables'
        // order.
        QCOMPARE(window->session().list(0).selected, 2);

        // A new lookup shows the rows in the tables' order again.
        window->manuscriptPU()->setCurrentIndex(0);
        lookUp(*window, u"1"_s);
        // The new lookup drops the sort, so the rows and the indicator return to their unsorted
        // state.
        QCOMPARE(column(list, 0), (QStringList{u"P"_s, u"T"_s, u"L"_s}));
        QVERIFY(!list->header()->isSortIndicatorShown());
    }

    void aHeadingClickNeverReordersTheTextList() {
        WindowFixture fixture;
        auto window = fixture.open();
        lookUp(*window, u"1"_s);
        const QList<QStringList> before = window->mainLB()->shownRows();
        // Each column, from last to first, is clicked twice to try both orders, and after each
        // pair the rows must be unchanged.
        for (int column = 3; column >= 0; --column) {
            clickHeading(window->mainLB(), column);
            clickHeading(window->mainLB(), column);
            QCOMPARE(window->mainLB()->shownRows(), before);
        }
        // The text list never shows a sort indicator, whatever heading was clicked.
        QVERIFY(!window->mainLB()->header()->isSortIndicatorShown());
    }

    // Return presses OK only in the number field and on the OK button itself.
    void returnBelongsToTheFocusedControl_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("presses");
        // Each named control must take Return without pressing OK; only the OK button itself
        // counts one press.
        for (const char* name :
             {"ManuscriptPU", "EditionPU", "LaisseVersePU", "StatusST", "MainLB",
              "CorrespondanceLB(2)", "SizePU", "FontPU", "PrevNextLaisse(1)", "CopyBT"})
            QTest::newRow(name) << QString::fromLatin1(name) << 0;
        QTest::newRow("SearchBT") << u"SearchBT"_s << 1;
    }
    void returnBelongsToTheFocusedControl() {
        QFETCH(QString, focus);
        QFETCH(int, presses);
        WindowFixture fixture;
        auto window = fixture.open();
        // Laisse 1 is shown and 2 is typed but not looked up, so the current laisse tells whether
        // Return started a lookup.
        lookUp(*window, u"1"_s);
        typeSearch(*window, u"2"_s);
        // Rows name widgets by object name, so each row name must match a child's objectName; the
        // QVERIFY fails when none does.
        auto* target = window->findChild<QWidget*>(focus);
        QVERIFY(target);
        QSignalSpy pressed(window->searchBT(), &QPushButton::clicked);
        target->setFocus();
        QTest::keyClick(target, Qt::Key_Return);
        QCOMPARE(pressed.count(), presses);
        // One press means the lookup of 2 ran; none means laisse 1 is still shown.
        QCOMPARE(window->session().CurrentLaisseNum(), presses ? 2 : 1);
        // The number field's Return looks up, without pressing the button.
        QTest::keyClick(window->searchTF(), Qt::Key_Return);
        // The spy count is unchanged, while the laisse now becomes 2.
        QCOMPARE(pressed.count(), presses);
        QCOMPARE(window->session().CurrentLaisseNum(), 2);
    }

    // form is the position of the item in the copy button's menu, and the row names carry that
    // item's text. The middle item, position 1, is not checked here.
    void copyMenuPutsTheSelectionOnTheClipboard_data() {
        QTest::addColumn<int>("form");
        QTest::addColumn<QString>("expected");
        // Row data joins a verse's four columns with tabs and the verses with newlines.
        QTest::newRow("1: Row data.") << 0 << u"1r\t1\t1\tVerse 1 of P\n1r\t1\t2\tVerse 2 of P"_s;
        // The citation form lists the verse texts, then the siglum with the verse range, P 1-2 for
        // verses 1 and 2.
        QTest::newRow("3: Arrange for citation.") << 2 << u"Verse 1 of P\nVerse 2 of P\nP 1-2"_s;
    }
    void copyMenuPutsTheSelectionOnTheClipboard() {
        QFETCH(int, form);
        QFETCH(QString, expected);
        WindowFixture fixture;
        auto window = fixture.open();
        lookUp(*window, u"1"_s);
        const QList<QAction*> items = window->copyBT()->menu()->actions();
        QCOMPARE(items.size(), 3);

        // A known clipboard text shows that copying with no selection leaves the clipboard as it
        // was.
        QGuiApplication::clipboard()->setText(u"before"_s);
        items.at(form)->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), u"before"_s); // nothing selected

        clickRow(window->mainLB(), 0);
        // Shift-clicking the second row extends the selection to both rows, which the session
        // records as 0 and 1.
        clickRow(window->mainLB(), 1, Qt::ShiftModifier);
        QCOMPARE(window->session().textSelection(), (QList<int>{0, 1}));
        items.at(form)->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), expected);
    }

    void editMenuActsOnTheFocusedField() {
        WindowFixture fixture;
        auto window = fixture.open();
        // The Edit actions follow the focused widget, and the window must be active for the field
        // to take the focus.
        QApplication::setActiveWindow(window.get());
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        const MainMenuBar* menu = window->mainMenuBar();
        QLineEdit* field = window->searchTF();
        typeSearch(*window, u"12abc"_s);
        field->setFocus();
        QVERIFY(field->hasFocus());

        menu->EditSelectAll()->trigger();
        QCOMPARE(field->selectedText(), u"12abc"_s);
        menu->EditCopy()->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), u"12abc"_s);
        // Cutting the whole text also empties the session's search text, so the session follows
        // the field's contents.
        menu->EditCut()->trigger();
        QCOMPARE(field->text(), QString());
        QCOMPARE(window->session().searchText(), QString());
        // Two pastes of the copied text double it; one undo removes only the second paste.
        menu->EditPaste()->trigger();
        menu->EditPaste()->trigger();
        QCOMPARE(field->text(), u"12abc12abc"_s);
        menu->EditUndo()->trigger();
        QCOMPARE(field->text(), u"12abc"_s);
        // Position 2, length 3 selects abc, so Clear leaves 12.
        field->setSelection(2, 3);
        menu->EditClear()->trigger();
        QCOMPARE(field->text(), u"12"_s);
        menu->EditClear()->trigger(); // no selection: nothing to clear
        QCOMPARE(field->text(), u"12"_s);

        // The size box's text is a field too.
        window->sizePU()->setFocus();
        // The clipboard's 12 comes from the size box, since the search field's last copy was
        // 12abc. The cut leaves the session's applied size at 0.
        menu->EditSelectAll()->trigger();
        menu->EditCut()->trigger();
        QCOMPARE(window->sizePU()->currentText(), QString());
        QCOMPARE(window->session().appliedSize(), 0.0);
        QCOMPARE(QGuiApplication::clipboard()->text(), u"12"_s);

        // In a list, Select All selects its rows; the other items leave it be.
        lookUp(*window, u"1"_s);
        window->mainLB()->setFocus();
        // Select All on the focused text list selects both of laisse 1's rows.
        menu->EditSelectAll()->trigger();
        QCOMPARE(window->session().textSelection(), (QList<int>{0, 1}));
        // Cut does not remove rows from the list: both rows remain after it.
        menu->EditCut()->trigger();
        QCOMPARE(window->mainLB()->topLevelItemCount(), 2);
    }

    // WindowFixture(false) gives the window no data set. Every control is then driven in turn, and
    // the window must stay empty, report the missing data and still close.
    void withoutRegistriesEveryActionIsSafe() {
        WindowFixture fixture(false);
        QCOMPARE(fixture.app.data(), nullptr);
        auto window = fixture.open();
        lookUp(*window, u"1"_s);
        QTest::mouseClick(window->searchBT(), Qt::LeftButton);
        QTest::mouseClick(window->prevNextLaisse(0), Qt::LeftButton);
        QTest::mouseClick(window->prevNextLaisse(1), Qt::LeftButton);
        // Every witness position from 6 down to 0 is chosen once.
        for (int position = 6; position >= 0; --position)
            window->manuscriptPU()->setCurrentIndex(position);
        window->laisseVersePU()->setCurrentIndex(1);
        lookUp(*window, u"3"_s);
        for (QAction* item : window->copyBT()->menu()->actions())
            item->trigger();
        window->sizePU()->setEditText(u"20"_s);
        // The font menu may be empty, so index 0 is only chosen when it exists.
        if (window->fontPU()->count() > 0)
            window->fontPU()->setCurrentIndex(0);
        QCOMPARE(window->mainLB()->topLevelItemCount(), 0);
        QCOMPARE(window->correspondanceLB(0)->topLevelItemCount(), 0);
        QVERIFY(window->statusST()->text().startsWith(u"No data set is loaded"_s));
        // close returns true only when the window accepted the close.
        QVERIFY(window->close());
    }
};

QTEST_MAIN(MainWindowReadingTest)
#include "tst_mainwindow_reading.moc"

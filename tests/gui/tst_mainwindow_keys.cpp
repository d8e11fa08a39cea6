// Reading from the keyboard, history and the location line on the real
// window: where the focus starts and returns, the keys for the laisse before
// and after, copying from the lists, Back and Forward, and reopening at the
// place last read.
#include "WindowDriver.h"
#include "WindowFixture.h"
#include "gui/NavigationBar.h"

#include <QAction>
#include <QClipboard>
#include <QLabel>

using namespace corvane;
using namespace corvane::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// The texts of column 2 of the main list, the Verse column, one per row; after looking up laisse 1
// it reads {"1", "2"}.
QStringList verses(const MainWindow& window) {
    return column(window.mainLB(), 2);
}

// The location line's text, which the history tests compare as whole sentences naming witness,
// laisse and verses.
QString location(const MainWindow& window) {
    return window.navigationBar()->locationLine()->text();
}

// Key clicks and focusWidget only reach the window once it is active; if activation times out the
// test only warns, and the focus comparisons that follow are what fail.
std::unique_ptr<MainWindow> activeWindow(WindowFixture& fixture) {
    auto window = fixture.open();
    QApplication::setActiveWindow(window.get());
    if (!QTest::qWaitForWindowActive(window.get()))
        qWarning("the window did not become active");
    return window;
}

} // namespace

class MainWindowKeysTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Tests close or destroy their windows; with quitting on the last window turned off, the
    // application stays up for the next test.
    void initTestCase() { QGuiApplication::setQuitOnLastWindowClosed(false); }

    // Focus starts in the search field and returns to it after each look-up with the text
    // selected, so typing 2 replaces 1 instead of making 12: laisse 1 shows verses 1–2 and laisse
    // 2 verses 3–4, whether Return or the OK button starts the look-up.
    void typingANumberReplacesTheLast() {
        WindowFixture fixture;
        auto window = activeWindow(fixture);
        QCOMPARE(QApplication::focusWidget(), window->searchTF());
        QTest::keyClicks(QApplication::focusWidget(), u"1"_s);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(verses(*window), (QStringList{u"1"_s, u"2"_s}));
        QCOMPARE(QApplication::focusWidget(), window->searchTF());
        QCOMPARE(window->searchTF()->selectedText(), u"1"_s);
        QTest::keyClicks(QApplication::focusWidget(), u"2"_s);
        QTest::mouseClick(window->searchBT(), Qt::LeftButton);
        QCOMPARE(verses(*window), (QStringList{u"3"_s, u"4"_s}));
        QCOMPARE(QApplication::focusWidget(), window->searchTF());

        // Ctrl+L from the list returns to the search field and selects the number last typed.
        window->mainLB()->setFocus();
        QTest::keyClick(window->mainLB(), Qt::Key_L, Qt::ControlModifier);
        QCOMPARE(QApplication::focusWidget(), window->searchTF());
        QCOMPARE(window->searchTF()->selectedText(), u"2"_s);
    }

    // From laisse 1, the keys for the next laisse show verses 3 and 4, and those for the laisse
    // before leave the list empty.
    void keysStepThroughLaisses_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("Page Down") << int(Qt::Key_PageDown) << 0 << QStringList{u"3"_s, u"4"_s};
        QTest::newRow("Alt+Down") << int(Qt::Key_Down) << int(Qt::AltModifier)
                                  << QStringList{u"3"_s, u"4"_s};
        QTest::newRow("Page Up") << int(Qt::Key_PageUp) << 0 << QStringList();
        QTest::newRow("Alt+Up") << int(Qt::Key_Up) << int(Qt::AltModifier) << QStringList();
    }
    void keysStepThroughLaisses() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QStringList, shown);
        WindowFixture fixture;
        auto window = activeWindow(fixture);
        lookUp(*window, u"1"_s);
        // Each key must work from the search field and from the list alike; laisse 1 is looked up
        // again on each pass, so both start from the same place.
        for (QWidget* focus :
             {static_cast<QWidget*>(window->searchTF()), static_cast<QWidget*>(window->mainLB())}) {
            lookUp(*window, u"1"_s);
            focus->setFocus();
            QTest::keyClick(focus, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
            QCOMPARE(verses(*window), shown);
        }
    }

    void copyKeyInTheLists() {
        WindowFixture fixture;
        auto window = activeWindow(fixture);
        lookUp(*window, u"1"_s);
        ListBox* text = window->mainLB();
        text->setFocus(Qt::TabFocusReason);
        // The arrow keys start at the first row.
        QTest::keyClick(text, Qt::Key_Down);
        // The session keeps the main list's selected rows as row indexes.
        QCOMPARE(window->session().textSelection(), QList<int>{0});
        QTest::keyClick(text, Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(window->session().textSelection(), (QList<int>{0, 1}));
        // Ctrl+C copies one line per selected row, with folio, laisse, verse and text separated by
        // tabs, and rows separated by a newline with none after the last.
        QTest::keyClick(text, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 u"1r\t1\t1\tVerse 1 of P\n1r\t1\t2\tVerse 2 of P"_s);

        ListBox* list = window->correspondanceLB(0);
        list->setFocus(Qt::TabFocusReason);
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(window->session().list(0).selected, 0);
        QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
        // The correspondence list copies its selected row the same way: the Ms., Dravelle and
        // electronic edition columns.
        QCOMPARE(QGuiApplication::clipboard()->text(), u"P\t001\t1"_s);
    }

    void everyControlIsNamedAndExplained() {
        WindowFixture fixture;
        auto window = fixture.open();
        const QList<QWidget*> controls =
            window->contentArea()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        // The content area has 29 direct children, and each must carry an accessible name and a
        // tooltip; a failure prints the control's object name.
        QCOMPARE(controls.size(), 29);
        for (const QWidget* control : controls) {
            QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(control->objectName()));
            QVERIFY2(!control->toolTip().isEmpty(), qPrintable(control->objectName()));
        }
        // Back and Forward are actions rather than children of the content area, so they are
        // checked on their own.
        for (const QAction* action :
             {window->navigationBar()->backAction(), window->navigationBar()->forwardAction()})
            QVERIFY(!action->toolTip().isEmpty());
    }

    void backAndForwardWithTheLocationLine() {
        WindowFixture fixture;
        auto window = activeWindow(fixture);
        // Before any look-up, the line says no laisse is shown and Back has no step to go to.
        QCOMPARE(location(*window), u"No laisse shown"_s);
        QVERIFY(!window->navigationBar()->backAction()->isEnabled());
        lookUp(*window, u"2"_s);
        QCOMPARE(location(*window), u"Witness P, laisse 2 (Dravelle 2), verses 3–4"_s);
        clickRow(window->correspondanceLB(0), 1); // T 002
        // Choosing witness T in the first correspondence list shows its laisse and records a step,
        // which enables Back.
        QCOMPARE(location(*window), u"Witness T, laisse 2 (Dravelle 2), verses 3–4"_s);
        QVERIFY(window->navigationBar()->backAction()->isEnabled());

        // Alt+Left goes back to witness P and clears the list's selection; Forward returns to T
        // with row 1 selected again.
        QTest::keyClick(window->mainLB(), Qt::Key_Left, Qt::AltModifier);
        QCOMPARE(location(*window), u"Witness P, laisse 2 (Dravelle 2), verses 3–4"_s);
        QCOMPARE(window->correspondanceLB(0)->selectedRows(), QList<int>());
        QVERIFY(window->navigationBar()->forwardAction()->isEnabled());
        window->navigationBar()->forwardAction()->trigger();
        QCOMPARE(location(*window), u"Witness T, laisse 2 (Dravelle 2), verses 3–4"_s);
        QCOMPARE(window->correspondanceLB(0)->selectedRows(), QList<int>{1});
        // Page Up keeps witness T and steps to laisse 1, verses 1–2.
        QTest::keyClick(window->searchTF(), Qt::Key_PageUp);
        QCOMPARE(location(*window), u"Witness T, laisse 1 (Dravelle 1), verses 1–2"_s);
    }

    // Closing writes History.txt to the preference folder and leaves the settings file at nine
    // lines. A new window on the same fixture reopens at witness T with its row selected, and its
    // history still holds the earlier step, so Back reaches witness P.
    void reopensAtThePlaceLastRead() {
        WindowFixture fixture;
        {
            auto window = fixture.open();
            lookUp(*window, u"2"_s);
            clickRow(window->correspondanceLB(0), 1);
            QVERIFY(window->close());
        }
        QVERIFY(QFile::exists(QDir(fixture.app.PreferenceFolder).filePath(u"History.txt"_s)));
        QFile settings(fixture.settingsFile());
        QVERIFY(settings.open(QIODevice::ReadOnly));
        QCOMPARE(settings.readAll().count('\n'), 9);

        auto window = fixture.open();
        QCOMPARE(location(*window), u"Witness T, laisse 2 (Dravelle 2), verses 3–4"_s);
        QCOMPARE(window->correspondanceLB(0)->selectedRows(), QList<int>{1});
        window->navigationBar()->backAction()->trigger();
        QCOMPARE(location(*window), u"Witness P, laisse 2 (Dravelle 2), verses 3–4"_s);
    }
};

QTEST_MAIN(MainWindowKeysTest)
#include "tst_mainwindow_keys.moc"

// The map and the synoptic view from the keyboard: Escape and Ctrl+W close
// them, the main window's shortcuts work from them, Tab follows the screen
// (as does it in the search panel), and the map's laisses are reached with
// the arrow keys and opened with Return or Space.
#include "WindowDriver.h"
#include "WindowFixture.h"
#include "gui/MainMenuBar.h"
#include "gui/MapView.h"
#include "gui/MapWindow.h"
#include "gui/SearchDock.h"
#include "gui/SearchField.h"
#include "gui/SynopsisWindow.h"
#include "gui/TraditionWindow.h"
#include "startup/WitnessRegistry.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

using namespace corvane;
using namespace Qt::Literals::StringLiterals;

namespace {

// Opens the named window from the File menu, active.
QWidget* openActive(MainWindow& window, const QString& name) {
    QWidget* tool = test::openTool(window, name);
    if (!tool)
        return nullptr;
    // The keys below must reach this window, not the main one.
    tool->activateWindow();
    if (!QTest::qWaitFor([tool] { return QApplication::activeWindow() == tool; }))
        qWarning("the window did not become active");
    return tool;
}

QRect globalRect(const QWidget* widget) {
    return {widget->mapToGlobal(QPoint(0, 0)), widget->size()};
}

Qt::Key keyNamed(const QString& name) {
    const QKeySequence sequence(name);
    return Qt::Key(sequence[0].key());
}

} // namespace

class ToolWindowKeysTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QGuiApplication::setQuitOnLastWindowClosed(false); }

    void closeKeys_data() {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QString>("keys");
        for (const QString& tool : {u"map"_s, u"synopsis"_s, u"tradition"_s})
            for (const QString& keys : {u"Esc"_s, u"Ctrl+W"_s})
                QTest::addRow("%s, %s", qPrintable(tool), qPrintable(keys)) << tool << keys;
    }
    void closeKeys() {
        QFETCH(QString, tool);
        QFETCH(QString, keys);
        test::WindowFixture fixture;
        auto window = fixture.open();
        QWidget* shown = openActive(*window, tool);
        QVERIFY(shown);
        QCOMPARE(QApplication::activeWindow(), shown);
        QTest::keySequence(shown, QKeySequence(keys));
        QTRY_VERIFY(!shown->isVisible());
        QVERIFY(window->isVisible());
        // And it opens again.
        QCOMPARE(openActive(*window, tool), shown);
        QVERIFY(shown->isVisible());
    }

    // The main window's shortcuts act from the map and the synoptic view.
    void mainShortcutsWork_data() {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("result"); // the widget that has the keyboard after
        QTest::newRow("map, find") << u"map"_s << u"Ctrl+F"_s << u"SearchQueryField"_s;
        QTest::newRow("synopsis, find") << u"synopsis"_s << u"Ctrl+F"_s << u"SearchQueryField"_s;
        QTest::newRow("map, synoptic view") << u"map"_s << u"Ctrl+Shift+Y"_s << u"SynopsisWindow"_s;
        QTest::newRow("synopsis, map") << u"synopsis"_s << u"Ctrl+M"_s << u"MapWindow"_s;
        QTest::newRow("tradition, find") << u"tradition"_s << u"Ctrl+F"_s << u"SearchQueryField"_s;
        QTest::newRow("tradition, map") << u"tradition"_s << u"Ctrl+M"_s << u"MapWindow"_s;
    }
    void mainShortcutsWork() {
        QFETCH(QString, tool);
        QFETCH(QString, keys);
        QFETCH(QString, result);
        test::WindowFixture fixture;
        auto window = fixture.open();
        QWidget* shown = openActive(*window, tool);
        QVERIFY(shown);
        QCOMPARE(QApplication::activeWindow(), shown);
        QTest::keySequence(shown, QKeySequence(keys));
        if (result == u"SearchQueryField") {
            QTRY_VERIFY(window->searchDock()->isVisible());
            QTRY_COMPARE(QApplication::focusWidget(), window->searchDock()->field());
            QTRY_COMPARE(QApplication::activeWindow(), window.get());
        } else {
            QTRY_VERIFY(QApplication::activeWindow());
            QTRY_COMPARE(QApplication::activeWindow()->objectName(), result);
        }
    }

    // Tab from the first control of each visits them in the order they
    // stand on the screen, top to bottom, left to right.
    void tabFollowsTheScreen_data() {
        QTest::addColumn<QString>("place");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("map") << u"map"_s
                             << QStringList{u"MapZoomOut"_s, u"MapZoomIn"_s, u"MapWhole"_s,
                                            u"MapExport"_s, u"MapView"_s};
        QStringList synopsis{u"SynopsisBase"_s};
        for (const QString& siglum : Sigla())
            synopsis.append(u"SynopsisShow"_s + siglum);
        synopsis +=
            {u"SynopsisImages"_s, u"SynopsisWrapButton"_s, u"SynopsisExport"_s, u"SynopsisTable"_s};
        QTest::newRow("synopsis") << u"synopsis"_s << synopsis;
        QTest::newRow("tradition")
            << u"tradition"_s << QStringList{u"TraditionFrom"_s,    u"TraditionTo"_s,
                                             u"TraditionMethod"_s,  u"TraditionWindowSize"_s,
                                             u"TraditionMinimum"_s, u"TraditionOrthographic"_s,
                                             u"TraditionMeasure"_s, u"TraditionShowOnMap"_s,
                                             u"TraditionExport"_s,  u"TraditionTreeArea"_s,
                                             u"TraditionMatrix"_s};
        QTest::newRow("search panel")
            << u"search"_s
            << QStringList{u"SearchScope"_s,     u"SearchQueryField"_s,    u"SearchSpelling"_s,
                           u"SearchWitnesses"_s, u"qt_tabwidget_tabbar"_s, u"SearchResults"_s};
        // In the notes scope the texts' own switches wait, their list gives way.
        QTest::newRow("search panel, notes")
            << u"search notes"_s
            << QStringList{u"SearchScope"_s, u"SearchQueryField"_s, u"NotesResults"_s};
    }
    void tabFollowsTheScreen() {
        QFETCH(QString, place);
        QFETCH(QStringList, order);
        test::WindowFixture fixture;
        auto window = fixture.open();
        QWidget* area = nullptr;
        if (place.startsWith(u"search")) {
            window->showSearch();
            area = window->searchDock();
            if (place == u"search notes")
                window->searchDock()->setScope(SearchDock::Scope::Notes);
        } else {
            area = openActive(*window, place);
        }
        QVERIFY(area);
        if (place == u"synopsis") {
            // Export is enabled, and so in the Tab order, once a synopsis is shown.
            window->searchTF()->setText(u"1"_s);
            QTest::keyClick(window->searchTF(), Qt::Key_Return);
            area = openActive(*window, place);
            QTRY_VERIFY(area->findChild<QWidget*>(u"SynopsisExport"_s)->isEnabled());
        }
        if (place == u"tradition") // Cancel is out of the Tab order once measured
            QTRY_VERIFY(!area->findChild<QWidget*>(u"TraditionCancel"_s)->isEnabled());
        QWidget* first = area->findChild<QWidget*>(order.constFirst());
        QVERIFY(first);
        first->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), first);
        QStringList visited{first->objectName()};
        QList<QWidget*> widgets{first};
        while (visited.size() < order.size() + 1) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* now = QApplication::focusWidget();
            if (!now || !area->isAncestorOf(now) || now == first)
                break; // left the window or the panel, or came round
            visited.append(now->objectName());
            widgets.append(now);
        }
        QCOMPARE(visited.join(u' '), order.join(u' '));
        for (qsizetype i = 1; i < widgets.size(); ++i) {
            const QRect before = globalRect(widgets.at(i - 1));
            const QRect after = globalRect(widgets.at(i));
            const bool sameRow = after.top() < before.bottom() && before.top() < after.bottom();
            QVERIFY2(sameRow ? after.left() >= before.right() : after.top() >= before.bottom(),
                     qPrintable(visited.at(i) + u" is not after "_s + visited.at(i - 1)));
        }
    }

    // The small data set's map: P and T have their laisses 1 and 2 at places
    // 0 and 1, L its laisse 1 at place 0 and its laisse 2 at places 2 and 3;
    // the other cells open nothing. Without a place looked up the keyboard
    // starts at P's laisse 1; with one, there.
    void mapFromTheKeyboard_data() {
        QTest::addColumn<QString>("lookUp"); // "witness laisse" or empty
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("opened"); // "siglum laisse"
        QTest::newRow("Return at the start") << QString() << QStringList{u"Return"_s} << u"P 1"_s;
        QTest::newRow("right") << QString() << QStringList{u"Right"_s, u"Return"_s} << u"P 2"_s;
        QTest::newRow("Space opens too")
            << QString() << QStringList{u"Right"_s, u"Space"_s} << u"P 2"_s;
        QTest::newRow("right past the last stays")
            << QString() << QStringList{u"Right"_s, u"Right"_s, u"Right"_s, u"Return"_s}
            << u"P 2"_s;
        QTest::newRow("left before the first stays")
            << QString() << QStringList{u"Left"_s, u"Return"_s} << u"P 1"_s;
        QTest::newRow("down") << QString() << QStringList{u"Down"_s, u"Return"_s} << u"T 1"_s;
        QTest::newRow("right, then down keeps the place")
            << QString() << QStringList{u"Right"_s, u"Down"_s, u"Return"_s} << u"T 2"_s;
        QTest::newRow("down twice, past L's lacuna")
            << QString() << QStringList{u"Down"_s, u"Down"_s, u"Right"_s, u"Return"_s} << u"L 2"_s;
        QTest::newRow("End of L") << QString()
                                  << QStringList{u"Down"_s, u"Down"_s, u"End"_s, u"Return"_s}
                                  << u"L 2"_s;
        QTest::newRow("Home of L after End")
            << QString() << QStringList{u"Down"_s, u"Down"_s, u"End"_s, u"Home"_s, u"Return"_s}
            << u"L 1"_s;
        QTest::newRow("up from the first band stays")
            << QString() << QStringList{u"Up"_s, u"Return"_s} << u"P 1"_s;
        QTest::newRow("down from the last band stays")
            << QString() << QStringList{u"Down"_s, u"Down"_s, u"Down"_s, u"Return"_s} << u"L 1"_s;
        QTest::newRow("from the place looked up")
            << u"1 2"_s << QStringList{u"Return"_s} << u"T 2"_s;
        QTest::newRow("up from the place looked up")
            << u"1 2"_s << QStringList{u"Up"_s, u"Left"_s, u"Return"_s} << u"P 1"_s;
    }
    void mapFromTheKeyboard() {
        QFETCH(QString, lookUp);
        QFETCH(QStringList, keys);
        QFETCH(QString, opened);
        test::WindowFixture fixture;
        auto window = fixture.open();
        if (!lookUp.isEmpty()) {
            window->manuscriptPU()->setCurrentIndex(lookUp.section(u' ', 0, 0).toInt());
            window->searchTF()->setText(lookUp.section(u' ', 1, 1));
            QTest::keyClick(window->searchTF(), Qt::Key_Return);
        }
        QWidget* tool = openActive(*window, u"map"_s);
        QVERIFY(tool);
        MapView* view = window->mapWindow()->view();
        QSignalSpy clicked(view, &MapView::laisseClicked);
        view->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(view->hasFocus());
        for (const QString& key : std::as_const(keys))
            QTest::keyClick(view, keyNamed(key));
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.at(0).at(0).toString() + u' ' +
                     QString::number(clicked.at(0).at(1).toLongLong()),
                 opened);
        // As a click would, it opens the laisse in the main window.
        QCOMPARE(window->session().CurrentSigla(), opened.section(u' ', 0, 0));
        QCOMPARE(view->marks().band, view->map()->bandIndex(opened.section(u' ', 0, 0)));
    }
};

QTEST_MAIN(ToolWindowKeysTest)
#include "tst_toolwindows_keys.moc"

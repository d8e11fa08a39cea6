// The map and the synoptic view on small screens (the virtual laptop of
// 1366 x 768, netbook of 800 x 600 and a screen of scale 2): each opens
// within the free area of the main window's screen with all its controls
// inside it, and the synopsis's verses wrap within the columns that share
// its width, whole, unless wrapping is turned off.
#include "ScreenFixture.h"
#include "WindowDriver.h"
#include "gui/MainMenuBar.h"
#include "gui/FacsimileDock.h"
#include "gui/MainWindow.h"
#include "gui/MapView.h"
#include "gui/MapWindow.h"
#include "gui/SearchDock.h"
#include "gui/SearchField.h"
#include "gui/SynopsisWindow.h"
#include "gui/TraditionWindow.h"
#include "gui/VerseCellDelegate.h"
#include "startup/ThisApp.h"
#include "support/DataFixture.h"
#include "synopsis/SynopsisFixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QScrollArea>
#include <QComboBox>
#include <QDir>
#include <QDockWidget>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace corvane;
using namespace corvane::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// The main window over a data set, its stored geometry on the screen named.
struct ScreenWindow {
    // Each fixture has its own folder, app and preferences, so each data row starts from scratch.
    QTemporaryDir dir;
    ThisApp app;
    std::unique_ptr<MainWindow> window;

    // Writes the synopsis data set or the small one. It then stores a 700 x 500 main-window
    // geometry, 20 pixels inside the named screen's free area, before MainWindow is constructed.
    ScreenWindow(const QString& screen, bool synopsisData) {
        if (synopsisData)
            writeSynopsisDataSet(dir.path());
        else
            writeSmallDataSet(dir.path());
        app.PreferenceFolder = dir.filePath(u"Preferences"_s);
        QDir().mkpath(app.PreferenceFolder);
        (void)app.LoadData(dir.filePath(u"Data"_s), [](const QString&) {});
        const QRect available = screenNamed(screen)->availableGeometry();
        writeGeometry(QDir(app.PreferenceFolder).filePath(u"Mainwindow.txt"_s),
                      QRect(available.topLeft() + QPoint(20, 20), QSize(700, 500)));
        window = std::make_unique<MainWindow>(app);
        window->show();
        // An unexposed window only produces a warning here; the test's own checks then fail.
        if (!QTest::qWaitForWindowExposed(window.get()))
            qWarning("the window was not exposed");
    }

    // Opens a tool by name through the shared driver. The result may be null, and callers check
    // for that.
    QWidget* open(const QString& tool) { return openTool(*window, tool); }
};

// Formats a rectangle for failure messages, such as "20,20 700x500".
QString describe(QRect r) {
    return u"%1,%2 %3x%4"_s.arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

class ToolWindowsFitTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        QGuiApplication::setQuitOnLastWindowClosed(false);
        // Every test depends on the virtual Laptop, Netbook and HiDpi screens, so a missing one
        // fails the run at once.
        QVERIFY(screenNamed(u"Laptop"_s) && screenNamed(u"Netbook"_s) && screenNamed(u"HiDpi"_s));
    }

    void opensWithinTheScreen_data() {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QString>("screen");
        // Adds nine rows, each of three tools on each of three screens, named like "map on
        // Netbook".
        for (const QString& tool : {u"map"_s, u"synopsis"_s, u"tradition"_s})
            for (const QString& screen : {u"Laptop"_s, u"Netbook"_s, u"HiDpi"_s})
                QTest::addRow("%s on %s", qPrintable(tool), qPrintable(screen)) << tool << screen;
    }
    void opensWithinTheScreen() {
        QFETCH(QString, tool);
        QFETCH(QString, screen);
        // Only the synopsis needs the synopsis data set; the other tools use the small one.
        ScreenWindow fixture(screen, tool == u"synopsis");
        QWidget* shown = fixture.open(tool);
        QVERIFY(shown);
        const QRect available = screenNamed(screen)->availableGeometry();
        // The frame, title bar included, must lie within the screen's free area.
        QVERIFY2(available.contains(shown->frameGeometry()),
                 qPrintable(describe(shown->frameGeometry()) + u" on "_s + describe(available)));
        // Every control is inside the window, at least its minimum size.
        const QList<QWidget*> controls = shown->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (QWidget* control : controls) {
            if (!control->isVisibleTo(shown) || control->isWindow() ||
                !(control->inherits("QAbstractButton") || control->inherits("QComboBox") ||
                  control->inherits("QAbstractScrollArea") || control->objectName().contains(u"Legend")))
                continue;
            // The control's rectangle, in the tool window's coordinates.
            const QRect inside(control->mapTo(shown, QPoint(0, 0)), control->size());
            QVERIFY2(shown->rect().contains(inside),
                     qPrintable(control->objectName() + u" at "_s + describe(inside) +
                                u" in "_s + describe(shown->rect())));
            // A scroll area may be narrower than its size hint because it scrolls; every other
            // control must get at least its hinted width.
            QVERIFY2(control->width() >= control->minimumSizeHint().width() ||
                         control->inherits("QAbstractScrollArea"),
                     qPrintable(control->objectName() + u" is squeezed"_s));
        }
        // Beyond fitting on the screen, the map's view must keep a usable height of more than 60
        // pixels.
        if (tool == u"map")
            QVERIFY(static_cast<MapWindow*>(shown)->view()->viewport()->height() > 60);
    }

    // Wrapped, the columns share the table's width (no sideways scrolling)
    // and each verse has the height it needs at its column's width; not
    // wrapped, each column is as wide as its widest verse on one line.
    void synopsisVersesWrap_data() {
        // On the netbook at least one verse must wrap; on the laptop wrapping is allowed but not
        // required.
        QTest::addColumn<QString>("screen");
        QTest::addColumn<bool>("someVerseWraps");
        QTest::newRow("laptop") << u"Laptop"_s << false;
        QTest::newRow("netbook") << u"Netbook"_s << true;
    }
    void synopsisVersesWrap() {
        QFETCH(QString, screen);
        QFETCH(bool, someVerseWraps);
        ScreenWindow fixture(screen, true);
        // Looking up 1 gives the synopsis a place to show.
        fixture.window->searchTF()->setText(u"1"_s);
        QTest::keyClick(fixture.window->searchTF(), Qt::Key_Return);
        auto* view = static_cast<SynopsisWindow*>(fixture.open(u"synopsis"_s));
        QVERIFY(view);
        QTRY_VERIFY_WITH_TIMEOUT(view->synopsis().has_value(), 10000);
        QTableWidget* table = view->table();
        // Wrapping is on by default.
        QVERIFY(view->wrapAction()->isChecked());
        QCoreApplication::processEvents();
        // After the pending layout work runs, the columns must share the table's width so that no
        // sideways scrolling remains.
        QTRY_COMPARE(table->horizontalScrollBar()->maximum(), 0);
        bool wrapped = false;
        const auto delegate = table->itemDelegate();
        for (int row = 0; row < table->rowCount(); ++row) {
            for (int column = 0; column < table->columnCount(); ++column) {
                const QModelIndex index = table->model()->index(row, column);
                // Cells without a verse are skipped.
                if (!index.data(VerseCellDelegate::VerseRole).isValid())
                    continue;
                QStyleOptionViewItem option;
                option.initFrom(table);
                option.features |= QStyleOptionViewItem::WrapText;
                // The delegate's size is asked for at the column's real width, once with WrapText
                // and once without. A taller wrapped size means that this verse wraps. The
                // rectangle's height of 1 leaves the delegate only the width to go by.
                option.rect = QRect(0, 0, table->columnWidth(column), 1);
                const QSize wrappedSize = delegate->sizeHint(option, index);
                option.features &= ~QStyleOptionViewItem::WrapText;
                const QSize lineSize = delegate->sizeHint(option, index);
                wrapped = wrapped || wrappedSize.height() > lineSize.height();
                // The row must be at least as high as the wrapped verse, or its last lines would
                // be cut.
                QVERIFY2(table->rowHeight(row) >= wrappedSize.height(),
                         qPrintable(u"row %1 column %2 is cut"_s.arg(row).arg(column)));
            }
        }
        if (someVerseWraps)
            QVERIFY(wrapped);
        // The headings wrap too, and the header is as high as the highest.
        QHeaderView* header = table->horizontalHeader();
        QFont bold = header->font();
        bold.setBold(true); // the base witness's heading
        for (int column = 0; column < table->columnCount(); ++column) {
            // Each heading is measured in bold, centred and word-wrapped at the column width less
            // 8 pixels, in an area tall enough that only the width limits it.
            const QRect room(0, 0, table->columnWidth(column) - 8, 10000);
            const int needed = QFontMetrics(bold)
                                   .boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap,
                                                 table->horizontalHeaderItem(column)->text())
                                   .height();
            // The header has a single height, so it must hold the tallest heading.
            QVERIFY2(header->height() >= needed,
                     qPrintable(u"heading %1 needs %2, has %3"_s.arg(column).arg(needed).arg(
                         header->height())));
        }

        // Turns wrapping off through the same action the user triggers.
        view->wrapAction()->trigger();
        QVERIFY(!view->wrapAction()->isChecked());
        for (int row = 0; row < table->rowCount(); ++row) {
            for (int column = 0; column < table->columnCount(); ++column) {
                const QModelIndex index = table->model()->index(row, column);
                if (!index.data(VerseCellDelegate::VerseRole).isValid())
                    continue;
                QStyleOptionViewItem option;
                option.initFrom(table);
                const QSize lineSize = delegate->sizeHint(option, index);
                // Unwrapped, each column must be as wide as its widest verse on one line, and each
                // row as high as that line.
                QVERIFY(table->columnWidth(column) >= lineSize.width());
                QVERIFY(table->rowHeight(row) >= lineSize.height());
            }
        }
    }

    // On a screen a little wider than the window, docking would make the
    // controls scroll sideways: a side panel (the search panel, the
    // facsimile) floats over the window's right side instead, on the screen;
    // the search panel with the keys in its field.
    void sidePanelFloatsRatherThanScroll_data() {
        QTest::addColumn<QString>("panel");
        QTest::newRow("search") << u"search"_s;
        QTest::newRow("facsimile") << u"facsimile"_s;
    }
    void sidePanelFloatsRatherThanScroll() {
        QFETCH(QString, panel);
        // The Medium screen is only a little wider than the window at design size, which is the
        // case this test covers.
        ScreenWindow fixture(u"Medium"_s, false);
        MainWindow& window = *fixture.window;
        const QRect available = screenNamed(u"Medium"_s)->availableGeometry();
        window.move(available.topLeft());
        // Grows the window by the difference between the design size and its central widget's
        // current size. For example, a 680 x 480 central widget and a 700 x 500 design size add 20
        // x 20.
        window.resize(window.size() + MainWindow::DesignSize - window.centralWidget()->size());
        QTRY_COMPARE(window.centralWidget()->size(), MainWindow::DesignSize);
        // Before any panel is shown, the window at design size must need no sideways scrolling.
        QTRY_VERIFY(!window.scrollArea()->horizontalScrollBar()->isVisible());
        // Recorded so the test can show that opening the panel does not widen the window.
        const int width = window.width();
        QDockWidget* dock = nullptr;
        if (panel == u"search") {
            window.showSearch();
            dock = window.searchDock();
        } else {
            window.showFacsimile();
            dock = window.facsimileDock();
        }
        QTRY_VERIFY(dock->isVisible());
        // The panel must float rather than dock, and its frame must stay inside the screen's free
        // area.
        QVERIFY(dock->isFloating());
        QVERIFY2(available.contains(dock->frameGeometry()), qPrintable(describe(dock->frameGeometry())));
        QCOMPARE(window.width(), width);
        QVERIFY(!window.scrollArea()->horizontalScrollBar()->isVisible());
        // Only the search panel is expected to take the keyboard, and it gives it to its query
        // field.
        if (panel == u"search")
            QTRY_COMPARE(QApplication::focusWidget(), window.searchDock()->field());
    }
};

QTEST_MAIN(ToolWindowsFitTest)
#include "tst_toolwindows_fit.moc"

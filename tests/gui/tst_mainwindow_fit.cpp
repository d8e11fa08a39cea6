// The window on screens smaller than its designed size (run on a virtual
// laptop screen of 1366 x 768, a netbook screen of 800 x 600 and a screen of
// scale 2 beside it): it opens within the screen's free area, a stored size
// included, and its controls never overlap and stay within reach.
#include "ScreenFixture.h"
#include "WindowDriver.h"
#include "WindowFixture.h"
#include "gui/SearchDock.h"

#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

using namespace corvane;
using namespace corvane::test;
using namespace Qt::Literals::StringLiterals;

namespace {

QList<QWidget*> controls(const MainWindow& window) {
    return window.contentArea()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
}

// The designed boxes of a caption and its neighbour share an edge strip of
// up to 2 pixels ("Edition" and "Laisse/Verse", a list and the title below
// it) where the caption draws no text.
bool designedEdge(const QWidget* a, const QWidget* b) {
    const QRect shared = a->geometry().intersected(b->geometry());
    return (a->inherits("QLabel") || b->inherits("QLabel")) &&
           std::min(shared.width(), shared.height()) <= 2;
}

} // namespace

class MainWindowFitTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        QGuiApplication::setQuitOnLastWindowClosed(false);
        QVERIFY(screenNamed(u"Laptop"_s) && screenNamed(u"Netbook"_s) && screenNamed(u"HiDpi"_s));
    }

    void opensWithinTheScreen_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QRect>("stored"); // null: no settings file
        QTest::newRow("first run on a laptop") << u"Laptop"_s << QRect();
        QTest::newRow("stored designed size on a laptop") << u"Laptop"_s << QRect(0, 0, 1404, 1040);
        QTest::newRow("stored designed size on a netbook")
            << u"Netbook"_s << QRect(1366, 0, 1404, 1040);
        QTest::newRow("stored size past the edge on a netbook")
            << u"Netbook"_s << QRect(1500, 300, 700, 500);
        QTest::newRow("stored designed size on a screen of scale 2")
            << u"HiDpi"_s << QRect(2200, 10, 1404, 1040);
    }
    void opensWithinTheScreen() {
        QFETCH(QString, screen);
        QFETCH(QRect, stored);
        WindowFixture fixture;
        if (!stored.isNull())
            writeGeometry(fixture.settingsFile(), stored);
        auto window = fixture.open();
        const QRect available = screenNamed(screen)->availableGeometry();
        QVERIFY2(available.contains(window->frameGeometry()),
                 qPrintable(u"%1,%2 %3x%4 on %5x%6"_s.arg(window->frameGeometry().x())
                                .arg(window->frameGeometry().y())
                                .arg(window->frameGeometry().width())
                                .arg(window->frameGeometry().height())
                                .arg(available.width())
                                .arg(available.height())));
        // Below the designed size the content keeps it and scrolls.
        QCOMPARE(window->contentArea()->size(), MainWindow::DesignSize);
    }

    // The search panel on a screen too narrow for the window and the panel
    // side by side: the window grows only to the screen's edge, the panel
    // stays on the screen at its width, and the controls scroll.
    void searchPanelStaysOnTheScreen_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QRect>("stored");
        QTest::newRow("laptop") << u"Laptop"_s << QRect(0, 0, 1404, 1040);
        QTest::newRow("netbook, window at the right edge")
            << u"Netbook"_s << QRect(1500, 100, 650, 480);
    }
    void searchPanelStaysOnTheScreen() {
        QFETCH(QString, screen);
        QFETCH(QRect, stored);
        WindowFixture fixture;
        writeGeometry(fixture.settingsFile(), stored);
        auto window = fixture.open();
        const QRect available = screenNamed(screen)->availableGeometry();
        const int width = window->width();
        window->showSearch();
        QTRY_VERIFY(window->searchDock()->isVisible());
        QTRY_VERIFY(available.contains(window->frameGeometry()));
        const QRect panel(window->searchDock()->mapToGlobal(QPoint(0, 0)),
                          window->searchDock()->size());
        QVERIFY(available.contains(panel));
        QVERIFY(panel.width() >= SearchDock::DockedWidth / 2);
        QVERIFY(window->scrollArea()->horizontalScrollBar()->isVisible());
        window->searchDock()->close();
        QTRY_COMPARE(window->width(), width);
    }

    // At any size no control covers another, and a click at a control's
    // centre (once scrolled into view) reaches that control.
    void controlsNeverOverlapAndStayUsable_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("1366 x 740") << QSize(1366, 740);
        QTest::newRow("800 x 600") << QSize(800, 600);
        QTest::newRow("1392 x 900") << QSize(1392, 900);
    }
    void controlsNeverOverlapAndStayUsable() {
        QFETCH(QSize, size);
        WindowFixture fixture;
        auto window = fixture.open();
        window->resize(size);
        QCoreApplication::processEvents();
        lookUp(*window, u"1"_s);
        const QList<QWidget*> all = controls(*window);
        QCOMPARE(all.size(), 29);
        for (QWidget* a : all)
            for (QWidget* b : all)
                if (a != b && a->geometry().intersects(b->geometry()) && !designedEdge(a, b))
                    QFAIL(qPrintable(a->objectName() + u" covers "_s + b->objectName()));
        for (QWidget* control : all) {
            window->scrollArea()->ensureWidgetVisible(control, 0, 0);
            QCoreApplication::processEvents();
            const QPoint centre = control->mapTo(window.get(), control->rect().center());
            QWidget* hit = window->childAt(centre);
            QVERIFY2(hit == control || control->isAncestorOf(hit),
                     qPrintable(control->objectName() + u" is covered by "_s +
                                (hit ? hit->objectName() : u"nothing"_s)));
        }
    }
};

QTEST_MAIN(MainWindowFitTest)
#include "tst_mainwindow_fit.moc"

// A dark, high-contrast palette set while the program runs is followed by the
// views that paint their own colours: the map's (and its legend's) ground,
// texts and rules, the tree of the tradition, the synopsis's tinted grounds,
// the search hits' highlight
// (the facsimile's outlines: tst_facsimiledock). Each view is checked by what it paints, or
// the colours it paints with, before, under and after the palette. The
// palette is set on the view's window, as the application's reaches it (the
// application passes its own on only once its event loop runs).
#include "WindowDriver.h"
#include "WindowFixture.h"
#include "gui/HighlightDelegate.h"
#include "gui/MainMenuBar.h"
#include "gui/MapView.h"
#include "gui/MapWindow.h"
#include "gui/SynopsisWindow.h"
#include "gui/TextContrast.h"
#include "gui/TreeCanvas.h"
#include "gui/VerseDocument.h"

#include <QAction>
#include <QApplication>
#include <QTableWidget>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace corvane {

namespace {

// White on black with a yellow highlight, as high-contrast themes are.
QPalette highContrast() {
    QPalette palette;
    palette.setColor(QPalette::Window, Qt::black);
    palette.setColor(QPalette::WindowText, Qt::white);
    palette.setColor(QPalette::Base, QColor(0x10, 0x10, 0x10));
    palette.setColor(QPalette::AlternateBase, QColor(0x20, 0x20, 0x20));
    palette.setColor(QPalette::Text, Qt::white);
    palette.setColor(QPalette::Button, Qt::black);
    palette.setColor(QPalette::ButtonText, Qt::white);
    palette.setColor(QPalette::Highlight, QColor(0xff, 0xff, 0x00));
    palette.setColor(QPalette::HighlightedText, Qt::black);
    palette.setColor(QPalette::Mid, QColor(0x80, 0x80, 0x80));
    return palette;
}

} // namespace

class TestPaletteChange : public QObject {
    Q_OBJECT


private Q_SLOTS:
    void initTestCase() {
        QGuiApplication::setQuitOnLastWindowClosed(false);
        QVERIFY(IsLightPalette(QApplication::palette()));
    }

    void mapFollowsThePalette() {
        test::WindowFixture fixture;
        auto window = fixture.open();
        window->mainMenuBar()->FileMap()->trigger();
        QVERIFY(window->mapWindow() && QTest::qWaitForWindowExposed(window->mapWindow()));
        MapView* view = window->mapWindow()->view();
        QWidget* surface = view->viewport();
        // The right margin under the ruler is ground, whatever the map holds.
        const QPoint ground(surface->width() - 2, 2);
        QCOMPARE(surface->grab().toImage().pixelColor(ground), QColor(Qt::white));
        QWidget* legend = window->mapWindow()->findChild<QWidget*>(u"MapLegend"_s);
        QVERIFY(legend);
        const QPoint corner(legend->width() - 2, legend->height() - 2);
        QCOMPARE(legend->grab().toImage().pixelColor(corner), QColor(Qt::white));

        window->mapWindow()->setPalette(highContrast());
        QCOMPARE(view->ink().ground, highContrast().color(QPalette::Base));
        QCOMPARE(surface->grab().toImage().pixelColor(ground), highContrast().color(QPalette::Base));
        QVERIFY(ContrastRatio(view->ink().text, view->ink().ground) >= MinimumTextContrast);
        QCOMPARE(legend->grab().toImage().pixelColor(corner), highContrast().color(QPalette::Base));

        window->mapWindow()->setPalette(QPalette());
        QCOMPARE(surface->grab().toImage().pixelColor(ground), QColor(Qt::white));
    }

    void traditionTreeFollowsThePalette() {
        TreeCanvas canvas;
        canvas.resize(300, 200);
        QCOMPARE(canvas.grab().toImage().pixelColor(5, 5), QColor(Qt::white));
        canvas.setPalette(highContrast());
        QCOMPARE(canvas.grab().toImage().pixelColor(5, 5), highContrast().color(QPalette::Base));
        QVERIFY(ContrastRatio(canvas.ink().name, canvas.ink().ground) >= MinimumTextContrast);
        QVERIFY(ContrastRatio(canvas.ink().caption, canvas.ink().ground) >= MinimumTextContrast);
        canvas.setPalette(QPalette());
        QCOMPARE(canvas.grab().toImage().pixelColor(5, 5), QColor(Qt::white));
    }

    void synopsisFollowsThePalette() {
        test::WindowFixture fixture;
        auto window = fixture.open();
        test::lookUp(*window, u"1"_s);
        window->openSynopsis();
        SynopsisWindow* synopsis = window->synopsisWindow();
        QVERIFY(synopsis);
        QTRY_VERIFY_WITH_TIMEOUT(synopsis->synopsis().has_value(), 10000);
        const int base = int(synopsis->synopsis()->columnOf(synopsis->synopsis()->base));
        QVERIFY(base >= 0 && synopsis->table()->rowCount() > 0);
        QTableWidgetItem* cell = synopsis->table()->item(0, base);
        QCOMPARE(cell->background().color(), baseColumnColour());

        synopsis->setPalette(highContrast());
        QCOMPARE(synopsis->table()->item(0, base)->background().style(), Qt::NoBrush);
        synopsis->setPalette(QPalette());
        QCOMPARE(synopsis->table()->item(0, base)->background().color(), baseColumnColour());
    }

    // A matched word reads well in every row: plain or selected, under the
    // designed palette and a high-contrast one, where it takes that palette's
    // own colours.
    void searchHitsFollowThePalette_data() {
        QTest::addColumn<bool>("contrast");
        QTest::addColumn<bool>("selected");
        QTest::newRow("designed") << false << false;
        QTest::newRow("designed, selected row") << false << true;
        QTest::newRow("high contrast") << true << false;
        QTest::newRow("high contrast, selected row") << true << true;
    }
    void searchHitsFollowThePalette() {
        QFETCH(bool, contrast);
        QFETCH(bool, selected);
        const QPalette palette = contrast ? highContrast() : QApplication::palette();
        const auto [ground, text] = HighlightDelegate::matchColours(palette, selected);
        QVERIFY2(ContrastRatio(ground, text) >= MinimumTextContrast,
                 qPrintable(ground.name() + u" / "_s + text.name()));
        // The word stands out from its row's own ground.
        const QColor row = palette.color(selected ? QPalette::Highlight : QPalette::Base);
        QVERIFY(ground != row);
        if (contrast)
            QVERIFY(ground == palette.color(QPalette::Highlight) ||
                    ground == palette.color(QPalette::Base));
    }
};

} // namespace corvane

QTEST_MAIN(corvane::TestPaletteChange)
#include "tst_palettechange.moc"

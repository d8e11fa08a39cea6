// Text stays readable: the contrast ratio as the accessibility guidelines
// define it, the window's captions and fields over their grounds in the
// usual palette and in dark and high-contrast ones, and the synopsis's
// marked words over their grounds.
#include "WindowFixture.h"
#include "gui/MainMenuBar.h"
#include "gui/MapWindow.h"
#include "gui/TextContrast.h"
#include "gui/VerseDocument.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

using namespace Qt::Literals::StringLiterals;

namespace corvane {

namespace {

// Builds a simulated theme from the application's palette: the window, field, button and
// alternate-row grounds all get ground, and the window, field and button texts all get text. Every
// other role keeps its current colour.
QPalette paletteOf(const QColor& ground, const QColor& text) {
    QPalette palette = QApplication::palette();
    for (const auto role : {QPalette::Window, QPalette::Base, QPalette::Button,
                            QPalette::AlternateBase})
        palette.setColor(role, ground);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, text);
    return palette;
}

} // namespace

class TestTextContrast : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The windows that each test opens and closes must not end the event loop.
    void initTestCase() { QGuiApplication::setQuitOnLastWindowClosed(false); }

    // Expected ratios are rounded to hundredths. The ratio does not depend on which colour is
    // which, so black on white and white on black both give the maximum, 21, and a colour on
    // itself gives the minimum, 1.
    void ratio_data() {
        QTest::addColumn<QColor>("one");
        QTest::addColumn<QColor>("other");
        QTest::addColumn<double>("ratio");
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("white on black") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
        QTest::newRow("the same colour") << QColor(0x80, 0x40, 0x20) << QColor(0x80, 0x40, 0x20)
                                         << 1.0;
        // The guidelines' own borderline greys on white: #767676 passes, #777777 does not.
        QTest::newRow("#767676 on white") << QColor(0x76, 0x76, 0x76) << QColor(Qt::white) << 4.54;
        // #777777 falls just under 4.5: its linear luminance is about 0.1845, so 1.05 / (0.1845 +
        // 0.05) ≈ 4.48. #767676 gives about 0.1811, and so 4.54.
        QTest::newRow("#777777 on white") << QColor(0x77, 0x77, 0x77) << QColor(Qt::white) << 4.48;
        // The relative luminance of pure red is 0.2126, so (1 + 0.05) / (0.2126 + 0.05) = 4.0.
        QTest::newRow("pure red on white") << QColor(Qt::red) << QColor(Qt::white) << 4.0;
        // The relative luminance of pure blue is 0.0722 and that of black is 0, so (0.0722 + 0.05)
        // / 0.05 ≈ 2.44.
        QTest::newRow("pure blue on black") << QColor(Qt::blue) << QColor(Qt::black) << 2.44;
    }
    void ratio() {
        QFETCH(QColor, one);
        QFETCH(QColor, other);
        QFETCH(double, ratio);
        // Rounds to two places before the exact comparison: 4.5436 becomes 454 / 100.0 = 4.54.
        QCOMPARE(qRound(ContrastRatio(one, other) * 100) / 100.0, ratio);
    }

    // Each row says whether ReadableOn keeps the designed colour on the given ground or gives back
    // the fallback.
    void readableOnFallsBack_data() {
        QTest::addColumn<QColor>("designed");
        QTest::addColumn<QColor>("ground");
        QTest::addColumn<bool>("kept");
        QTest::newRow("dark blue on light grey") << QColor(2, 0, 128) << QColor(0xef, 0xef, 0xef)
                                                 << true;
        // Dark blue and black are both near zero luminance, so the designed colour is refused.
        QTest::newRow("dark blue on black") << QColor(2, 0, 128) << QColor(Qt::black) << false;
        // #777777 on white measures 4.48 and is refused, so the minimum ReadableOn applies lies
        // above 4.48.
        QTest::newRow("#777777 on white, just under") << QColor(0x77, 0x77, 0x77)
                                                      << QColor(Qt::white) << false;
    }
    void readableOnFallsBack() {
        QFETCH(QColor, designed);
        QFETCH(QColor, ground);
        QFETCH(bool, kept);
        // This colour differs from every designed colour in the rows, so the comparison shows
        // which of the two came back.
        const QColor fallback(0x12, 0x34, 0x56);
        QCOMPARE(ReadableOn(designed, ground, fallback), kept ? designed : fallback);
    }

    // Each row gives a palette and whether IsLightPalette should call it light. The dark grey and
    // the black high-contrast palettes must not count as light.
    void windowTextsReadWell_data() {
        QTest::addColumn<QPalette>("palette");
        QTest::addColumn<bool>("light");
        QTest::newRow("the style's own") << QApplication::style()->standardPalette() << true;
        QTest::newRow("high contrast, white on black")
            << paletteOf(Qt::black, Qt::white) << false;
        QTest::newRow("high contrast, yellow on black")
            << paletteOf(Qt::black, QColor(0xff, 0xff, 0x00)) << false;
        QTest::newRow("dark grey") << paletteOf(QColor(0x2d, 0x2d, 0x2d), QColor(0xf0, 0xf0, 0xf0))
                                   << false;
        QTest::newRow("high contrast, black on white")
            << paletteOf(Qt::white, Qt::black) << true;
    }
    void windowTextsReadWell() {
        QFETCH(QPalette, palette);
        QFETCH(bool, light);
        QCOMPARE(IsLightPalette(palette), light);
        // The palette is set for the whole application before the fixture builds any window, so
        // every widget created in the test picks it up.
        const QPalette before = QApplication::palette();
        QApplication::setPalette(palette);
        QStringList unreadable;
        int checked = 0;
        {
            // The inner scope destroys the fixture and its windows before the old palette is
            // restored, so no widget outlives the test with the simulated palette.
            test::WindowFixture fixture;
            auto window = fixture.open();
            // Opening the map from the File menu creates its window, so the hint under the map is
            // checked too.
            window->mainMenuBar()->FileMap()->trigger(); // its hint under the map too
            QVERIFY(window->mapWindow());
            QList<QWidget*> controls;
            // Both the main window and the map window are searched. The window() test drops
            // widgets that belong to another top-level window, and isVisibleTo drops hidden ones.
            for (QWidget* root : {static_cast<QWidget*>(window.get()),
                                  static_cast<QWidget*>(window->mapWindow())})
                for (QWidget* control : root->findChildren<QWidget*>())
                    if (control->window() == root && control->isVisibleTo(root))
                        controls.append(control);
            for (QWidget* control : std::as_const(controls)) {
                // Labels are read as window text on the window ground and line edits as field text
                // on the field ground; other kinds of widget are skipped and not counted.
                QPalette::ColorRole text = QPalette::WindowText;
                QPalette::ColorRole ground = QPalette::Window;
                if (qobject_cast<QLineEdit*>(control)) {
                    text = QPalette::Text;
                    ground = QPalette::Base;
                } else if (!qobject_cast<QLabel*>(control)) {
                    continue;
                }
                ++checked;
                const double ratio = ContrastRatio(control->palette().color(text),
                                                   control->palette().color(ground));
                // Each offender is listed by object name with its ratio to two places, such as
                // "name (3.20)".
                if (ratio < MinimumTextContrast)
                    unreadable.append(u"%1 (%2)"_s.arg(control->objectName()).arg(ratio, 0, 'f', 2));
            }
            // A dark palette's own grounds are kept, not painted over.
            QCOMPARE(window->statusST()->palette().color(QPalette::Base),
                     light ? QColor(230, 230, 230) : palette.color(QPalette::Base));
        }
        QApplication::setPalette(before);
        // Fails when no label or field was found at all, which would otherwise pass with nothing
        // checked.
        QVERIFY(checked > 0);
        QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(u", "_s)));
    }

    void verseMarksReadWell_data() {
        QTest::addColumn<QColor>("ground");
        QTest::addColumn<QColor>("text"); // the palette's, for text on that ground
        QTest::newRow("a witness's column") << QColor(Qt::white) << QColor(Qt::black);
        QTest::newRow("the base witness's column") << baseColumnColour() << QColor(Qt::black);
        QTest::newRow("a dark palette") << QColor(0x2d, 0x2d, 0x2d) << QColor(0xf0, 0xf0, 0xf0);
        QTest::newRow("high contrast, white on black") << QColor(Qt::black) << QColor(Qt::white);
        // Selected: the palette's highlight (here a dark one) with its own text colour.
        QTest::newRow("a selected cell") << QColor(0x00, 0x00, 0x80) << QColor(Qt::white);
    }
    void verseMarksReadWell() {
        QFETCH(QColor, ground);
        QFETCH(QColor, text);
        VerseCell verse{u"12"_s, u"Li quens Rollant chevalche par la terre"_s, {}};
        // The first two marks line up with "Rollant" (start 9, length 7) and "chevalche" (start
        // 17, length 9). The third has length 0 at 27, just before "par".
        verse.marks = {{9, 7, true}, {17, 9, false}, {27, 0, false}};
        QTextDocument document;
        // Lays the verse out for the row's ground and text colour. The colours are then read back
        // from the document's fragments, not from painted pixels.
        layOutVerse(document, verse, QApplication::font(), -1, ground, text);
        QStringList unreadable;
        int fragments = 0;
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat format = it.fragment().charFormat();
                // A fragment with no brush of its own is drawn in the palette's text colour over
                // the cell's ground, so those two colours are used for it.
                const QColor drawn = format.foreground().style() == Qt::NoBrush
                                         ? text
                                         : format.foreground().color();
                const QColor under = format.background().style() == Qt::NoBrush
                                         ? ground
                                         : format.background().color();
                ++fragments;
                if (ContrastRatio(drawn, under) < MinimumTextContrast)
                    unreadable.append(it.fragment().text());
            }
        }
        QVERIFY(fragments >= 5); // number, plain words, two marks and the caret
        QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(u" | "_s)));
    }
};

} // namespace corvane

QTEST_MAIN(corvane::TestTextContrast)
#include "tst_textcontrast.moc"

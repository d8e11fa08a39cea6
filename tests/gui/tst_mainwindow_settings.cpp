/*
 * Exercises the main window's settings file, a text file with one value per line that a window
 * reads when it opens and writes when it closes. The tests show the order: x, y, width and height
 * first, then the witness, edition and laisse/verse menu rows, the font menu row, the size text as
 * typed, and an optional tenth line for the synopsis wrap choice. Some tests write a file by hand
 * to check parsing of short, long, malformed and out-of-range content. Others close a window and
 * read the file back with fileLines. A second window opened from the same fixture reads what the
 * first one saved.
 */
#include "WindowDriver.h"
#include "WindowFixture.h"
#include "gui/SynopsisWindow.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QScreen>

using namespace corvane;
using namespace corvane::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// Splits on newline only and drops one trailing empty element, so a final newline does not count
// as a line. A file that cannot be opened yields an empty list, so size checks then read 0.
QStringList fileLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

void writeSettings(const QString& path, const QByteArray& content) {
    QFile file(path);
    // A failed open or write ends the whole test run through qFatal instead of failing a single
    // test.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) < 0)
        qFatal("cannot write %s", qPrintable(path));
}

// Gives a rectangle's x, y, width and height separated by spaces, in the order of the file's first
// four lines, so joined lines compare directly.
QString numbers(QRect r) {
    return u"%1 %2 %3 %4"_s.arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

class MainWindowSettingsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QGuiApplication::setQuitOnLastWindowClosed(false); }

    // A first run opens at the central widget's design size. On close it writes nine lines: the
    // geometry, then witness 0, edition 0, mode 0, font -1 and size 12.
    void firstRunWritesNineLines() {
        WindowFixture fixture;
        QVERIFY(!QFile::exists(fixture.settingsFile()));
        auto window = fixture.open();
        QCOMPARE(window->centralWidget()->size(), MainWindow::DesignSize);
        const QRect geometry = window->geometry();
        QVERIFY(window->close());

        const QStringList lines = fileLines(fixture.settingsFile());
        QCOMPARE(lines.size(), 9);
        QCOMPARE(lines.mid(0, 4).join(u' '), numbers(geometry));
        QCOMPARE(lines.mid(4), (QStringList{u"0"_s, u"0"_s, u"0"_s, u"-1"_s, u"12"_s}));
    }

    void settingsComeBackAtTheNextOpen() {
        WindowFixture fixture;
        const QRect placed(40, 50, 1000, 700);
        QString family;
        {
            auto window = fixture.open();
            window->setGeometry(placed);
            window->manuscriptPU()->setCurrentIndex(2);
            window->editionPU()->setCurrentIndex(1);
            window->laisseVersePU()->setCurrentIndex(1);
            // The last font in the menu is picked, and its name is kept to compare after
            // reopening.
            const int fontRow = window->fontPU()->count() - 1;
            window->fontPU()->setCurrentIndex(fontRow);
            family = window->fontPU()->itemText(fontRow);
            window->sizePU()->setEditText(u"16"_s);
            QVERIFY(window->close());
        }
        QCOMPARE(fileLines(fixture.settingsFile()).mid(4, 3),
                 (QStringList{u"2"_s, u"1"_s, u"1"_s}));

        auto window = fixture.open();
        QCOMPARE(window->geometry(), placed);
        QCOMPARE(window->manuscriptPU()->currentIndex(), 2);
        // Row 2 of the witness menu is L. Restoring the row also sets the session's witness and
        // the status description, as choosing it would.
        QCOMPARE(window->session().CurrentSigla(), u"L"_s);
        QCOMPARE(window->statusST()->text(), fixture.app.data()->DescriptionDic.value(u"L"_s));
        QCOMPARE(window->editionPU()->currentIndex(), 1);
        QCOMPARE(window->session().edition(), 1);
        QCOMPARE(window->laisseVersePU()->currentIndex(), 1);
        QCOMPARE(window->session().mode(), 1);
        QCOMPARE(window->fontPU()->currentText(), family);
        // The restored family and size reach both the text list and the correspondence lists.
        QCOMPARE(window->mainLB()->font().families().value(0), family);
        QCOMPARE(window->correspondanceLB(3)->font().families().value(0), family);
        QCOMPARE(window->sizePU()->currentText(), u"16"_s);
        QCOMPARE(window->mainLB()->font().pointSizeF(), 16.0);
        QCOMPARE(window->correspondanceLB(0)->font().pointSizeF(), 16.0);
    }

    void aMenuWithoutSelectionComesBackWithout() {
        WindowFixture fixture;
        {
            auto window = fixture.open();
            window->manuscriptPU()->setCurrentIndex(4); // V7 clears the menu
            QCOMPARE(window->manuscriptPU()->currentIndex(), -1);
            QVERIFY(window->close());
        }
        QCOMPARE(fileLines(fixture.settingsFile()).value(4), u"-1"_s);
        auto window = fixture.open();
        QCOMPARE(window->manuscriptPU()->currentIndex(), -1);
        QCOMPARE(window->session().witnessMenu(), -1);
        // The font menu also stays unchosen, since no font was picked in the first run.
        QCOMPARE(window->fontPU()->currentIndex(), -1);
    }

    void sizeTextComesBackAsAnInteger_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("restored");
        QTest::addColumn<double>("points"); // 0: the default size
        // Only the integer part of the typed size is restored, so 12.5 shows 12. Text that is not
        // a number, or no text, gives 0, which uses the application's default font size.
        QTest::newRow("12.5") << u"12.5"_s << u"12"_s << 12.0;
        QTest::newRow("abc") << u"abc"_s << u"0"_s << 0.0;
        QTest::newRow("empty") << QString() << u"0"_s << 0.0;
        QTest::newRow("20") << u"20"_s << u"20"_s << 20.0;
    }
    void sizeTextComesBackAsAnInteger() {
        QFETCH(QString, typed);
        QFETCH(QString, restored);
        QFETCH(double, points);
        WindowFixture fixture;
        {
            auto window = fixture.open();
            window->sizePU()->lineEdit()->selectAll();
            QTest::keyClick(window->sizePU()->lineEdit(), Qt::Key_Delete);
            QTest::keyClicks(window->sizePU()->lineEdit(), typed);
            QVERIFY(window->close());
        }
        // The file keeps the size text exactly as typed; it is converted only when read back.
        QCOMPARE(fileLines(fixture.settingsFile()).value(8), typed);
        auto window = fixture.open();
        QCOMPARE(window->sizePU()->currentText(), restored);
        QCOMPARE(window->mainLB()->font().pointSizeF(),
                 points > 0 ? points : QApplication::font().pointSizeF());
    }

    void extraLinesAreIgnored() {
        WindowFixture fixture;
        // Lines after the ninth are ignored. A font row of -1 leaves the font unchosen, and size
        // 14 applies.
        writeSettings(fixture.settingsFile(), "30\n40\n900\n600\n1\n1\n0\n-1\n14\n99\n-1\nxyz\n");
        auto window = fixture.open();
        QCOMPARE(window->geometry(), QRect(30, 40, 900, 600));
        QCOMPARE(window->manuscriptPU()->currentIndex(), 1);
        QCOMPARE(window->editionPU()->currentIndex(), 1);
        QCOMPARE(window->laisseVersePU()->currentIndex(), 0);
        QCOMPARE(window->sizePU()->currentText(), u"14"_s);
        QCOMPARE(window->mainLB()->font().pointSizeF(), 14.0);
    }

    void aShortFileAppliesTheValuesItHas_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("geometry"); // "" keeps the window's own
        QTest::addColumn<int>("witness");
        QTest::addColumn<int>("edition");
        // An empty file changes nothing: the default rows, no font and size 12.
        QTest::newRow("empty") << QByteArray() << QString() << 0 << 0;
        // x25 means only the window's x must equal 25; the other geometry values are not read.
        QTest::newRow("left only") << QByteArray("25") << u"x25"_s << 0 << 0;
        // Lines may end in CR alone or in CR LF. Missing lines keep their defaults, so five lines
        // set witness 6 and leave the edition at 0.
        QTest::newRow("five, CR ends")
            << QByteArray("10\r20\r800\r500\r6\r") << u"10 20 800 500"_s << 6 << 0;
        QTest::newRow("six, CR LF ends")
            << QByteArray("10\r\n20\r\n800\r\n500\r\n1\r\n1\r\n") << u"10 20 800 500"_s << 1 << 1;
    }
    void aShortFileAppliesTheValuesItHas() {
        QFETCH(QByteArray, content);
        QFETCH(QString, geometry);
        QFETCH(int, witness);
        QFETCH(int, edition);
        WindowFixture fixture;
        writeSettings(fixture.settingsFile(), content);
        auto window = fixture.open();
        if (geometry.startsWith(u'x'))
            QCOMPARE(window->geometry().x(), geometry.mid(1).toInt());
        else if (!geometry.isEmpty())
            QCOMPARE(numbers(window->geometry()), geometry);
        QCOMPARE(window->manuscriptPU()->currentIndex(), witness);
        QCOMPARE(window->editionPU()->currentIndex(), edition);
        QCOMPARE(window->laisseVersePU()->currentIndex(), 0);
        QCOMPARE(window->fontPU()->currentIndex(), -1);
        QCOMPARE(window->sizePU()->currentText(), u"12"_s);
    }

    void rowsOutsideTheirMenusAreIgnored() {
        WindowFixture fixture;
        // Each row outside its menu falls back: witness 7, edition -2 and mode 2 become row 0, and
        // font 99999 becomes no font. The size 18 still applies.
        writeSettings(fixture.settingsFile(), "0\n0\n900\n600\n7\n-2\n2\n99999\n18\n");
        auto window = fixture.open();
        QCOMPARE(window->manuscriptPU()->currentIndex(), 0);
        QCOMPARE(window->editionPU()->currentIndex(), 0);
        QCOMPARE(window->laisseVersePU()->currentIndex(), 0);
        QCOMPARE(window->fontPU()->currentIndex(), -1);
        QCOMPARE(window->sizePU()->currentText(), u"18"_s);
    }

    void aTinyOrHugeGeometryIsBounded() {
        WindowFixture fixture;
        // A zero width comes out as 64, and the huge height is cut to the screen's free height.
        writeSettings(fixture.settingsFile(), "abc\n-5\n0\n99999999999999\n");
        auto window = fixture.open();
        QCOMPARE(window->width(), 64);
        // No taller than the screen's free area, frame included.
        QCOMPARE(window->frameGeometry().height(), window->screen()->availableGeometry().height());
    }

    // A file no run writes: huge sizes and text size. The window stays within
    // its screen, the text within the size menu's range, and what is saved
    // again is what was shown.
    void hostileValuesAreBoundedAndNotSavedAgain() {
        WindowFixture fixture;
        // Twenty nines, more than an int can hold, used for the geometry and the size; x is
        // negative.
        const QByteArray huge = "99999999999999999999";
        writeSettings(fixture.settingsFile(), "-" + huge + '\n' + huge + '\n' + huge + '\n' + huge +
                                                  "\n0\n0\n0\n-1\n" + huge + '\n');
        QRect shown;
        {
            auto window = fixture.open();
            const QRect available = window->screen()->availableGeometry();
            QVERIFY2(available.contains(window->frameGeometry()),
                     qPrintable(numbers(window->frameGeometry())));
            // The size is held to 32, the top of the size menu's range.
            QCOMPARE(window->sizePU()->currentText(), u"32"_s);
            QCOMPARE(window->mainLB()->font().pointSizeF(), 32.0);
            shown = window->geometry();
            QVERIFY(window->close());
        }
        const QStringList lines = fileLines(fixture.settingsFile());
        // What is saved again is the geometry and size as shown, not the file's values.
        QCOMPARE(lines.mid(0, 4).join(u' '), numbers(shown));
        QCOMPARE(lines.value(8), u"32"_s);
    }

    void anUnwritablePreferencesFolderIsPassedOver() {
        WindowFixture fixture;
        // A file stands where the preferences folder should be.
        const QString blocker = fixture.dir.filePath(u"blocker"_s);
        // A plain file where the folder should be means the folder cannot be made inside it. The
        // window opens with defaults and saves nothing.
        writeSettings(blocker, "not a folder");
        fixture.app.PreferenceFolder = blocker + u"/Corvane"_s;
        auto window = fixture.open();
        QCOMPARE(window->sizePU()->currentText(), u"12"_s);
        QVERIFY(window->close());
        QVERIFY(!QFile::exists(fixture.settingsFile()));
    }

    void noPreferencesFolderWritesNothingBesideTheProgram() {
        WindowFixture fixture;
        fixture.app.PreferenceFolder.clear();
        // With no preference folder, the window must not write its file into the current directory
        // instead.
        const QString stray = QDir::current().filePath(u"Mainwindow.txt"_s);
        QVERIFY(!QFile::exists(stray));
        auto window = fixture.open();
        QVERIFY(window->close());
        QVERIFY(!QFile::exists(stray));
    }

    // The synopsis view's wrap choice lasts from one run to the next: turned
    // off, it is the file's tenth line; left on, the file keeps its nine.
    void synopsisWrapComesBack_data() {
        QTest::addColumn<bool>("wrap");
        QTest::addColumn<bool>("openedAgain"); // the view opened in the second run
        QTest::addColumn<qsizetype>("lines");
        // Wrap turned off adds a tenth line, even when a later run never opens the view; left on,
        // the file keeps nine lines.
        QTest::newRow("off") << false << true << qsizetype(10);
        QTest::newRow("off, kept by a run that never opens the view") << false << false
                                                                       << qsizetype(10);
        QTest::newRow("on") << true << true << qsizetype(9);
    }
    void synopsisWrapComesBack() {
        QFETCH(bool, wrap);
        QFETCH(bool, openedAgain);
        QFETCH(qsizetype, lines);
        WindowFixture fixture;
        {
            auto window = fixture.open();
            window->openSynopsis();
            // Wrapping is on the first time the view opens.
            QCOMPARE(window->synopsisWindow()->wrapAction()->isChecked(), true);
            window->synopsisWindow()->wrapAction()->setChecked(wrap);
            QVERIFY(window->close());
        }
        // The middle run rewrites the file without opening the synopsis view, yet must keep the
        // tenth line it read.
        if (!openedAgain) {
            auto window = fixture.open();
            QVERIFY(window->close());
        }
        QCOMPARE(fileLines(fixture.settingsFile()).size(), lines);
        auto window = fixture.open();
        window->openSynopsis();
        QCOMPARE(window->synopsisWindow()->wrapAction()->isChecked(), wrap);
    }

    void quittingSavesTheSettings() {
        WindowFixture fixture;
        auto window = fixture.open();
        window->laisseVersePU()->setCurrentIndex(1);
        window->findChild<QAction*>(u"FileQuit"_s)->trigger();
        QVERIFY(!window->isVisible());
        QCOMPARE(fileLines(fixture.settingsFile()).value(6), u"1"_s);
    }
};

QTEST_MAIN(MainWindowSettingsTest)
#include "tst_mainwindow_settings.moc"

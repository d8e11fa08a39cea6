// The window's faults a scholar meets first, on the real window: the citation
// names the witness whose lines are shown, a damaged archive entry never
// shows as text, an archive that gives no data leaves a window that says so,
// and a looked-up verse is scrolled into view.
#include "WindowDriver.h"
#include "WindowFixture.h"
#include "base/BuildConfig.h"
#include "gui/MainMenuBar.h"
#include "gui/NavigationBar.h"
#include "startup/StartupPaths.h"
#include "support/ZipBuilder.h"
#include "support/ZipDamage.h"

#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>

using namespace corvane;
using namespace corvane::test;
using namespace Qt::Literals::StringLiterals;

class MainWindowTrustTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Closing a test's window must not quit the application, or later test slots in the same
    // process could not open their own windows.
    void initTestCase() { QGuiApplication::setQuitOnLastWindowClosed(false); }

    void citationNamesTheWitnessShown_data() {
        // True instead picks the last row of the first correspondence list through the session,
        // without any click.
        QTest::addColumn<bool>("byRow"); // false: witness menu changed without OK
        QTest::newRow("witness chosen in the menu, OK not pressed") << false;
        QTest::newRow("click on a row whose witness has no laisse") << true;
    }
    // The rows shown after looking up laisse 2 must stay as they are when the witness is changed
    // by either route. The citation copied from the whole selection must still name P and span the
    // first to the last shown row.
    void citationNamesTheWitnessShown() {
        QFETCH(bool, byRow);
        WindowFixture fixture;
        auto window = fixture.open();
        lookUp(*window, u"2"_s);
        const QList<QStringList> shown = window->mainLB()->shownRows();
        if (byRow) {
            // The demo table names a witness the data set does not hold.
            const QList<QStringList> rows = window->correspondanceLB(0)->shownRows();
            // The last row is chosen because the comment above says its witness is missing from
            // the data set; rows.size() - 1 needs the list to hold at least one row.
            window->session().pickCorrespondence(0, int(rows.size()) - 1);
        } else {
            window->manuscriptPU()->setCurrentIndex(1); // T
        }
        // Neither change may replace the shown lines: the list must equal the rows captured right
        // after the lookup.
        QCOMPARE(window->mainLB()->shownRows(), shown);
        // A click on the first row and a shift-click on the last select every shown row, so the
        // citation covers the whole laisse.
        clickRow(window->mainLB(), 0);
        clickRow(window->mainLB(), int(shown.size()) - 1, Qt::ShiftModifier);
        // The third action of the copy button's menu puts the selection on the clipboard, and only
        // its last line is checked.
        window->copyBT()->menu()->actions().at(2)->trigger();
        const QStringList lines = QGuiApplication::clipboard()->text().split(u'\n');
        // The expected last line is "P ", the third column of the first row, a hyphen and the
        // third column of the last row. For example, cells holding 10 and 25 give "P 10-25".
        QCOMPARE(lines.constLast(),
                 u"P "_s + shown.constFirst().at(2) + u'-' + shown.constLast().at(2));
    }

    // Builds the small data set with a 400-verse text for P and packs it with build::DataPassword.
    // After one entry is damaged, startup must still be Ready and report that entry once, and the
    // window must show none of its lines.
    void damagedEntryIsReportedAndNeverShown() {
        QTemporaryDir root;
        const QString program = root.filePath(u"program"_s);
        QDir().mkpath(program);
        QDir().mkpath(root.filePath(u"temp"_s));
        writeSmallDataSet(root.path());
        QByteArray laisse;
        // Each line has four tab-separated fields. For example, verse 7 gives "1r\t1\t7\tVerse 7
        // of P".
        for (int verse = 1; verse <= 400; ++verse)
            laisse += "1r\t1\t" + QByteArray::number(verse) + "\tVerse " +
                      QByteArray::number(verse) + " of P\n";
        // P's text is overwritten before the tree is packed, so the archive holds the long
        // version.
        writeFile(root.path(), u"Data/Manuscripts/P/Texte.txt"_s, laisse);
        const QString archive = program + u"/Data.zip"_s;
        QVERIFY(ZipBuilder(QString::fromUtf8(build::DataPassword))
                    .addTree(root.filePath(u"Data"_s))
                    .write(archive));
        QVERIFY(damageEntry(archive, u"Data/Manuscripts/P/Texte.txt"_s, 2048));

        // All three folders in paths lie under the temporary root.
        ThisApp app;
        QStringList messages;
        StartupPaths paths;
        paths.programFolder = program;
        paths.tempFolder = root.filePath(u"temp"_s);
        paths.preferencesRoot = root.filePath(u"config"_s);
        // OpenThis reports through the callback, and the lambda appends to messages by reference.
        // A damaged entry still counts as Ready.
        QCOMPARE(app.OpenThis(paths, [&](const QString& m) { messages.append(m); }),
                 StartupOutcome::Ready);
        // Exactly one message is expected, the one for the damaged entry.
        QCOMPARE(messages.size(), 1);
        // The message names the entry by its extracted path under temp/CorvaneData in native
        // separators, so the check also holds where the separator is a backslash.
        const QString damaged = QDir::toNativeSeparators(
            root.filePath(u"temp/CorvaneData/Data/Manuscripts/P/Texte.txt"_s));
        QVERIFY2(messages.first().contains(damaged + u": damaged in the archive"_s),
                 qPrintable(messages.first()));

        MainWindow window(app);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The lookup must leave the main list empty and say in the status that P's text is not
        // available, rather than showing damaged lines.
        lookUp(window, u"1"_s);
        QCOMPARE(window.mainLB()->topLevelItemCount(), 0);
        QCOMPARE(window.statusST()->text(), u"Sorry, the text of P is not yet available."_s);
        QVERIFY(window.close());
        app.Close();
    }

    // An archive that gives no data: the designed message first, then a
    // window that says plainly that nothing is loaded and where Data.zip is
    // looked for, with the controls that need data turned off.
    void unreadableArchiveLeavesAWindowThatSaysSo_data() {
        // True builds a full archive and then truncates it.
        QTest::addColumn<bool>("truncated"); // else not a ZIP archive at all
        QTest::newRow("truncated") << true;
        QTest::newRow("not a ZIP archive") << false;
    }
    void unreadableArchiveLeavesAWindowThatSaysSo() {
        QFETCH(bool, truncated);
        QTemporaryDir root;
        const QString program = root.filePath(u"program"_s);
        QDir().mkpath(program);
        QDir().mkpath(root.filePath(u"temp"_s));
        writeSmallDataSet(root.path());
        const QString archive = program + u"/Data.zip"_s;
        if (truncated) {
            QVERIFY(ZipBuilder(QString::fromUtf8(build::DataPassword))
                        .addTree(root.filePath(u"Data"_s))
                        .write(archive));
            // The archive is first written whole, so only the truncation makes it unreadable.
            QVERIFY(truncateFile(archive, 0.5));
        } else {
            // 4096 bytes of 'x' carry no ZIP structure at all.
            writeFile(program, u"Data.zip"_s, QByteArray(4096, 'x'));
        }

        ThisApp app;
        QStringList messages;
        StartupPaths paths;
        paths.programFolder = program;
        paths.tempFolder = root.filePath(u"temp"_s);
        paths.preferencesRoot = root.filePath(u"config"_s);
        // Both rows must give DataMissing rather than Ready.
        QCOMPARE(app.OpenThis(paths, [&](const QString& m) { messages.append(m); }),
                 StartupOutcome::DataMissing);
        // QList::value yields an empty string when no message came, so a missing message fails the
        // comparison instead of reading past the end.
        QCOMPARE(messages.value(0), u"Error: ThisAp/OpenThis"_s);

        MainWindow window(app);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The note is found by object name among the children of the main list's viewport.
        const auto* note = window.mainLB()->viewport()->findChild<QLabel*>(u"NoDataNote"_s);
        QVERIFY(note);
        QVERIFY(note->isVisible());
        const QString said = note->text();
        // The note must begin with the archive's path in native separators.
        QVERIFY2(said.startsWith(u"No data set is loaded: "_s + QDir::toNativeSeparators(archive) +
                                 u" could not be read."_s),
                 qPrintable(said));
        // The folders searched, in the order they are searched.
        const QStringList folders = StartupPaths::programSearchFolders();
        // Each folder is searched for from where the previous one was found, so a folder listed
        // out of order is not found. Because at must be above 0, no folder may appear at the
        // note's very start.
        qsizetype at = 0;
        for (const QString& folder : folders) {
            at = said.indexOf(QDir::toNativeSeparators(folder), at);
            QVERIFY2(at > 0, qPrintable(folder));
        }
        // The status line repeats the note word for word.
        QCOMPARE(window.statusST()->text(), said);
        QCOMPARE(window.navigationBar()->locationLine()->text(), u"No data set is loaded"_s);
        // Every control that needs data must be disabled; its object name labels a failure.
        for (QWidget* off : std::initializer_list<QWidget*>{
                 window.manuscriptPU(), window.editionPU(), window.laisseVersePU(),
                 window.searchTF(), window.searchBT(), window.copyBT(), window.prevNextLaisse(0),
                 window.prevNextLaisse(1), window.correspondanceLB(0)})
            QVERIFY2(!off->isEnabled(), qPrintable(off->objectName()));
        // The same holds for the menu actions, and for the navigation bar's back action, each
        // labelled by its text.
        for (const QAction* off :
             {window.mainMenuBar()->EditFind(), window.mainMenuBar()->FileSynopsis(),
              window.mainMenuBar()->FileMap(), window.navigationBar()->backAction()})
            QVERIFY2(!off->isEnabled(), qPrintable(off->text()));
        // What works without data still does.
        QVERIFY(window.sizePU()->isEnabled());
        // The window must close before the application is closed.
        QVERIFY(window.close());
        app.Close();
    }

    // Witness T gets 300 verses in one laisse. Verse 257 is looked up, and its row must lie wholly
    // inside the main list's viewport.
    void lookedUpVerseIsInView() {
        WindowFixture fixture;
        QByteArray text;
        QByteArray verses;
        for (int verse = 1; verse <= 300; ++verse) {
            // Text lines have the same four fields as P's above; for example, verse 3 gives
            // "1r\t1\t3\tLine 3".
            text += "1r\t1\t" + QByteArray::number(verse) + "\tLine " + QByteArray::number(verse) +
                    '\n';
            // VL.txt gets one line per verse, pairing the verse with laisse 1, for example "3\t1".
            verses += QByteArray::number(verse) + "\t1\n";
        }
        // Witness T: one long laisse, so a late verse lies far below the list's top.
        QByteArray positions;
        // The positions are joined with commas and no leading comma: "1,2,...,300".
        for (int line = 1; line <= 300; ++line)
            positions += (line > 1 ? "," : "") + QByteArray::number(line);
        writeFile(fixture.dir.path(), u"Data/Manuscripts/T/Texte.txt"_s, text);
        // LV.txt holds a single line: laisse 1, a tab, then all 300 positions.
        writeFile(fixture.dir.path(), u"Data/Manuscripts/T/LV.txt"_s, "1\t" + positions + '\n');
        writeFile(fixture.dir.path(), u"Data/Manuscripts/T/VL.txt"_s, verses);
        ThisApp app;
        // Data is loaded straight from the fixture's folder, and its messages are dropped.
        QVERIFY(app.LoadData(fixture.dir.filePath(u"Data"_s), [](const QString&) {}) ==
                StartupOutcome::Ready);
        MainWindow window(app);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.sizePU()->setEditText(u"24"_s);
        window.manuscriptPU()->setCurrentIndex(1);
        window.laisseVersePU()->setCurrentIndex(1);
        lookUp(window, u"257"_s);
        // Looking up 257 must select only row 256, since rows count from zero.
        QCOMPARE(window.session().textSelection(), QList<int>{256});
        ListBox* list = window.mainLB();
        // contains() on the rectangle requires the whole row to be visible, not just part of it.
        // On failure, the row's y and the viewport's height are printed.
        const QRect row = list->visualItemRect(list->topLevelItem(256));
        QVERIFY2(list->viewport()->rect().contains(row),
                 qPrintable(u"row at %1, viewport height %2"_s.arg(row.y()).arg(
                     list->viewport()->height())));
    }
};

// The .moc include supplies the meta-object code that Q_OBJECT needs for a class declared in a
// .cpp file.
QTEST_MAIN(MainWindowTrustTest)
#include "tst_mainwindow_trust.moc"

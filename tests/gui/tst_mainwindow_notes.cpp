// The scholar's notes in the real window: the Notes panel, the markers beside
// noted verses, bookmarks and reading lists, and a notes database that cannot
// be opened.
#include "WindowDriver.h"
#include "WindowFixture.h"
#include "gui/ListBox.h"
#include "gui/MainMenuBar.h"
#include "gui/NotesDock.h"
#include "gui/PlacesWindow.h"
#include "notes/NotesDatabase.h"
#include "notes/NotesExchange.h"
#include "notes/VerseText.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTableWidget>
#include <QTest>
#include <QTextBrowser>

using namespace corvane;
using namespace Qt::Literals::StringLiterals;

namespace {

// The verse numbers whose row in the text list carries the note marker.
QStringList markedVerses(const MainWindow& window) {
    // Walks only the top-level rows, in list order, and keeps column 2's text for each row whose
    // column-2 icon is set, so a laisse with no noted verse yields an empty list.
    QStringList verses;
    ListBox* list = window.mainLB();
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (!list->topLevelItem(i)->icon(2).isNull())
            verses.append(list->topLevelItem(i)->text(2));
    return verses;
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows its
// partner runs once per row; every test builds its own WindowFixture, so no notes or places carry
// over between tests.
class MainWindowNotesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void noteBookmarkAndListSurviveARestart();
    void editedInPlace();
    void noteOnAnEarlierText();
    void readerWorksWithoutNotes();
    void panelOpensOnTheScreen_data();
    void panelOpensOnTheScreen();
    void readingListOpensInOrder();
    void importsEveryFormat_data();
    void importsEveryFormat();
};

// Two windows open one after the other on the same fixture; the second sees only what the first
// wrote to the fixture's files.
void MainWindowNotesTest::noteBookmarkAndListSurviveARestart() {
    test::WindowFixture fixture;
    {
        // Opened inside the block so it is destroyed at the closing brace, before the fixture
        // opens a second window at the end of the block.
        const auto window = fixture.open();
        // Taken before the note is added, so the check after the dock shows can prove that showing
        // it did not move or resize the text list.
        const QRect list = window->mainLB()->geometry();
        test::lookUp(*window, u"2"_s); // P laisse 2: verses 3 and 4
        QCOMPARE(window->mainLB()->topLevelItemCount(), 2);
        QCOMPARE(markedVerses(*window), QStringList{});
        // Selecting row 1 (verse 4) makes the note cover verse 4 alone; with no selection the note
        // would cover the whole laisse, as in editedInPlace.
        test::clickRow(window->mainLB(), 1);
        QVERIFY(window->addNoteHere(u"On **verse 4**"_s));
        QVERIFY(window->notesDock()->isVisible());
        QCOMPARE(window->notesDock()->list()->count(), 1);
        QCOMPARE(markedVerses(*window), QStringList{u"4"_s});
        QCOMPARE(window->mainLB()->geometry(), list); // the designed control stays put
        QVERIFY(window->addBookmarkHere(u"The second laisse"_s));
        window->showPlaces(true);
        QVERIFY(window->placesWindow()->newList(u"Article"_s));
        // The entry read back after the restart is "P 4", so the place added is the selected verse
        // rather than the laisse.
        QVERIFY(window->placesWindow()->addCurrentPlace());
        window->close(); // as on quitting: the place read is kept
    }
    const auto window = fixture.open();
    // The place read last comes back with its marker and its note listed.
    QCOMPARE(window->mainLB()->topLevelItemCount(), 2);
    QCOMPARE(markedVerses(*window), QStringList{u"4"_s});
    QCOMPARE(window->notesDock()->notes().size(), 1);
    // Looking up laisse 2 again must give the same marker and note as the restored place did.
    test::lookUp(*window, u"2"_s);
    QCOMPARE(markedVerses(*window), QStringList{u"4"_s});
    QCOMPARE(window->notesDock()->notes().size(), 1);
    QCOMPARE(window->notesDock()->notes().first().place,
             NotePlace::verses(u"P"_s, 4, 4));
    window->showPlaces(false);
    QCOMPARE(window->placesWindow()->bookmarks()->count(), 1);
    QVERIFY(window->placesWindow()->bookmarks()->item(0)->text().startsWith(u"The second laisse"_s));
    QCOMPARE(window->placesWindow()->lists()->currentText(), u"Article"_s);
    QCOMPARE(window->placesWindow()->entries()->rowCount(), 1);
    QCOMPARE(window->placesWindow()->entries()->item(0, 0)->text(), u"P 4"_s);
    // Laisse 1 has no note: no marker there.
    test::lookUp(*window, u"1"_s);
    QCOMPARE(markedVerses(*window), QStringList{});
    QCOMPARE(window->notesDock()->list()->count(), 0);
}

void MainWindowNotesTest::editedInPlace() {
    test::WindowFixture fixture;
    const auto window = fixture.open();
    test::lookUp(*window, u"1"_s);
    QVERIFY(window->addNoteHere(u"first"_s)); // nothing selected: the laisse
    NotesDock* dock = window->notesDock();
    QCOMPARE(dock->notes().first().place, NotePlace::laisse(u"P"_s, 1));
    // Editing the editor and tags field stores nothing by itself; only saveSelected writes to the
    // database.
    dock->editor()->setPlainText(u"A **bold** reading"_s);
    dock->tagsField()->setText(u"horn, variant"_s);
    QVERIFY(dock->saveSelected());
    const QList<Note> stored = window->notesDatabase()->notes();
    QCOMPARE(stored.size(), 1);
    QCOMPARE(stored.first().body, u"A **bold** reading"_s);
    // The typed "horn, variant" is expected back as two tags, split at the comma with the space
    // dropped.
    QCOMPARE(stored.first().tags, QStringList({u"horn"_s, u"variant"_s}));
    // Shown rendered, not as its Markdown.
    QCOMPARE(dock->preview()->toPlainText().trimmed(), u"A bold reading"_s);
    // The panel's field searches every note.
    test::lookUp(*window, u"2"_s);
    // The list shows only notes on the current place until search text is given; laisse 2 has
    // none.
    QCOMPARE(dock->list()->count(), 0);
    // Setting the text alone filters the list, with no Return pressed.
    dock->searchField()->setText(u"variant"_s);
    QCOMPARE(dock->list()->count(), 1);
    dock->list()->setCurrentRow(0);
    // Opening the found note moves the reader back to laisse 1, where the note was written.
    dock->openSelected();
    QCOMPARE(window->session().textLaisse(), u"1"_s);
    // Removal is checked against the database, not just the panel.
    QVERIFY(dock->removeSelected());
    QVERIFY(window->notesDatabase()->notes().isEmpty());
}

void MainWindowNotesTest::noteOnAnEarlierText() {
    test::WindowFixture fixture;
    {
        // The database is filled directly and closed at the block's end, before the window opens
        // the same file.
        NotesDatabase db;
        QString error;
        QVERIFY(db.open(fixture.dir.filePath(u"notes.sqlite"_s), &error));
        Note now;
        now.place = NotePlace::verses(u"P"_s, 1, 1);
        // The hash is taken from the current data for verse 1; value_or leaves it empty if
        // PlaceTextHash gives nothing.
        now.textHash = PlaceTextHash(*fixture.app.data(), now.place).value_or(QString());
        now.body = u"current"_s;
        Note earlier = now;
        earlier.place = NotePlace::verses(u"P"_s, 2, 2);
        // The hash of what verse 2 read before the data set was updated.
        earlier.textHash = QString(64, u'0');
        earlier.body = u"earlier"_s;
        QVERIFY(db.addNote(now, &error));
        QVERIFY(db.addNote(earlier, &error));
    }
    const auto window = fixture.open();
    test::lookUp(*window, u"1"_s);
    NotesDock* dock = window->notesDock();
    // Both notes fall in laisse 1 (verses 1 and 2); row 0 is the note added first.
    QCOMPARE(dock->list()->count(), 2);
    QCOMPARE(dock->list()->item(0)->toolTip(), QString());
    QCOMPARE(dock->list()->item(1)->toolTip(), EarlierTextWarning());
    dock->list()->setCurrentRow(1);
    // isHidden checks the label's own hidden flag, which follows the selected row: shown for the
    // verse 2 note, hidden again for the verse 1 note.
    QVERIFY(!dock->earlierText()->isHidden());
    QCOMPARE(dock->earlierText()->text(), u"written on an earlier text of this verse"_s);
    dock->list()->setCurrentRow(0);
    QVERIFY(dock->earlierText()->isHidden());
}

void MainWindowNotesTest::readerWorksWithoutNotes() {
    test::WindowFixture fixture;
    // 2048 '#' bytes, written as a file the notes database cannot open.
    const QString garbage =
        test::writeFile(fixture.dir.path(), u"broken.sqlite"_s, QByteArray(2048, '#'));
    MainWindowOptions options;
    options.notesPath = garbage;
    const auto window = fixture.open(options);
    // No database object exists, yet the lookup below still fills the text list.
    QVERIFY(!window->notesDatabase());
    test::lookUp(*window, u"2"_s);
    QCOMPARE(window->mainLB()->topLevelItemCount(), 2);
    QVERIFY(!window->addNoteHere(u"x"_s));
    // The Notes menu's add action is disabled as well as addNoteHere failing.
    QVERIFY(!window->mainMenuBar()->NotesAdd()->isEnabled());
    window->showNotes();
    // The panel's message names the unreadable file; QVERIFY2 prints the actual text if it does
    // not.
    QVERIFY2(window->notesDock()->message()->text().contains(garbage),
             qPrintable(window->notesDock()->message()->text()));
    // The file is left byte for byte as written.
    QCOMPARE(test::readFile(garbage), QByteArray(2048, '#'));
}

// At 40% the screen keeps 60% of its width to the window's right for the panel; at 100% it keeps
// none.
void MainWindowNotesTest::panelOpensOnTheScreen_data() {
    QTest::addColumn<int>("windowWidth"); // as a share of the screen's, in percent
    QTest::addColumn<bool>("beside");
    QTest::newRow("room beside the window") << 40 << true;
    QTest::newRow("the window fills the screen") << 100 << false;
}

// Beside the window when the screen has room there; otherwise over the
// window's right side, never past the screen's edge.
void MainWindowNotesTest::panelOpensOnTheScreen() {
    QFETCH(int, windowWidth);
    QFETCH(bool, beside);
    test::WindowFixture fixture;
    const auto window = fixture.open();
    const QRect screen = window->screen()->availableGeometry();
    // Integer percent of the available width, e.g. 1920 * 40 / 100 = 768 pixels, placed at the
    // screen's top-left at full height.
    window->setGeometry(screen.left(), screen.top(), screen.width() * windowWidth / 100,
                        screen.height());
    window->showNotes();
    const QRect panel = window->notesDock()->geometry();
    QVERIFY2(screen.contains(panel), qPrintable(u"panel %1,%2 %3x%4"_s.arg(panel.x())
                                                    .arg(panel.y())
                                                    .arg(panel.width())
                                                    .arg(panel.height())));
    // frameGeometry includes the window's frame, so "beside" means the panel starts past the
    // frame's right edge.
    QCOMPARE(panel.left() > window->frameGeometry().right(), beside);
}

void MainWindowNotesTest::readingListOpensInOrder() {
    test::WindowFixture fixture;
    {
        NotesDatabase db;
        QString error;
        QVERIFY(db.open(fixture.dir.filePath(u"notes.sqlite"_s), &error));
        ReadingList list;
        list.name = u"Evidence"_s;
        // Three entries of three kinds (verses, laisse, reference) in witnesses T, O and the
        // reference numbering.
        list.entries = {{NotePlace::verses(u"T"_s, 3, 3), u"first"_s},
                        {NotePlace::laisse(u"O"_s, 1), u"second"_s},
                        {NotePlace::reference(2), u"third"_s}};
        QVERIFY(db.saveList(list, &error));
    }
    const auto window = fixture.open();
    window->showPlaces(true);
    // Opening the list goes straight to its first entry, and the session's Back and Forward then
    // step through the entries in stored order.
    window->placesWindow()->openList();
    const auto where = [&]() -> QString {
        return window->session().textSigla() + u' ' + window->session().textLaisse();
    };
    // The expected laisse is "2": the entry names verse 3 of T, and where() shows the laisse that
    // holds it.
    QCOMPARE(where(), u"T 2"_s);
    QVERIFY(window->session().goForward());
    QCOMPARE(where(), u"O 1"_s);
    QVERIFY(window->session().goForward());
    QCOMPARE(where(), u"P 2"_s); // the reference laisse, in the first witness that has it
    // goForward returns false past the last entry, and goBack steps back to the second one.
    QVERIFY(!window->session().goForward());
    QVERIFY(window->session().goBack());
    QCOMPARE(where(), u"O 1"_s);
}

void MainWindowNotesTest::importsEveryFormat_data() {
    // Held as int in the data table and cast back to NotesFormat when exporting.
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("json") << int(NotesFormat::Json) << u"notes.json"_s;
    QTest::newRow("csv") << int(NotesFormat::Csv) << u"notes.csv"_s;
    QTest::newRow("tei") << int(NotesFormat::Tei) << u"notes.xml"_s;
}

// Notes > Import Notes… with a file of each format: the notes come in and
// their markers show; a file cut short names its fault and changes nothing.
void MainWindowNotesTest::importsEveryFormat() {
    QFETCH(int, format);
    QFETCH(QString, fileName);
    Note note;
    note.id = u"5b6f5d2e-6a43-4c0e-9c1e-1c8d7b0f3a11"_s;
    note.place = NotePlace::verses(u"P"_s, 4, 4);
    note.body = u"From a colleague"_s;
    note.created = note.changed = ReadNoteTime(u"2024-01-01T00:00:00.000Z"_s);
    // One note with two empty groups, exported with the same code the format's importer must read.
    const QByteArray bytes = NotesToFormat({{note}, {}, {}}, static_cast<NotesFormat>(format));
    test::WindowFixture fixture;
    const QString good = test::writeFile(fixture.dir.path(), fileName, bytes);
    // Keeps the bytes before the note's body, so the body and everything after it are missing.
    const QString cut = test::writeFile(fixture.dir.path(), u"cut-"_s + fileName,
                                        bytes.left(bytes.indexOf("From a")));
    const auto window = fixture.open();
    test::lookUp(*window, u"2"_s);
    QCOMPARE(markedVerses(*window), QStringList{});

    QString message;
    // The cut file must fail with a message naming a line, and the database must stay empty
    // afterwards, so no part of it was written.
    QVERIFY2(!window->importNotesFrom(cut, &message), qPrintable(message));
    QVERIFY2(message.contains(u"line "_s), qPrintable(message));
    QVERIFY(window->notesDatabase()->notes().isEmpty());

    QVERIFY2(window->importNotesFrom(good, &message), qPrintable(message));
    // The import's summary counts the one new note as added.
    QCOMPARE(message, u"Added 1, updated 0, unchanged 0."_s);
    QCOMPARE(markedVerses(*window), QStringList{u"4"_s});
    QCOMPARE(window->notesDock()->notes().size(), 1);
    QCOMPARE(window->notesDock()->notes().first().body, note.body);
}

// QTEST_MAIN supplies main, creating the application and running every slot; the .moc include is
// needed because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(MainWindowNotesTest)
#include "tst_mainwindow_notes.moc"

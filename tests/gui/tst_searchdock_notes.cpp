// The search panel's notes scope in the real window: a note made, a notes
// query in the panel, and the hit opening its place through the session, for
// witnesses the menu holds and those it does not, laisses and reference
// places.
#include "WindowDriver.h"
#include "WindowFixture.h"
#include "gui/NotesResultsTree.h"
#include "gui/SearchDock.h"
#include "notes/NotesDatabase.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace corvane;
using namespace corvane::test;
using namespace Qt::Literals::StringLiterals;

Q_DECLARE_METATYPE(corvane::NotePlace)

namespace {

// Runs query in the panel's notes scope and waits for its answer.
NotesResultsTree* searchNotes(MainWindow& window, const QString& query) {
    window.showSearch();
    SearchDock* dock = window.searchDock();
    dock->setScope(SearchDock::Scope::Notes);
    dock->field()->setText(query);
    QTest::keyClick(dock->field(), Qt::Key_Return);
    if (!QTest::qWaitFor([dock] { return !dock->searching(); }, 20000))
        qWarning("the notes query did not finish");
    return dock->notesResults();
}

Note addNote(MainWindow& window, const NotePlace& place, const QString& body,
             const QStringList& tags = {}) {
    Note note;
    note.place = place;
    note.body = body;
    note.tags = tags;
    QString error;
    if (!window.notesDatabase()->addNote(note, &error))
        qWarning("%s", qPrintable(error));
    return note;
}

} // namespace

class SearchDockNotesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QGuiApplication::setQuitOnLastWindowClosed(false); }
    void returnOnAHitOpensItsPlace_data();
    void returnOnAHitOpensItsPlace();
    void listsPlaceTagsAndMatch();
    void seesNotesMadeSinceAndSaysWhatFails();
};

void SearchDockNotesTest::returnOnAHitOpensItsPlace_data() {
    QTest::addColumn<NotePlace>("place");
    QTest::addColumn<QString>("witness");    // shown after Return
    QTest::addColumn<QString>("laisse");     // its own numbering
    QTest::addColumn<QList<int>>("marked");  // rows of the text list selected
    QTest::addColumn<QString>("menu");       // the witness menu afterwards
    QTest::newRow("verse of P") << NotePlace::verses(u"P"_s, 4, 4) << u"P"_s << u"2"_s
                                << QList<int>{1} << u"P"_s;
    QTest::newRow("verse of T") << NotePlace::verses(u"T"_s, 3, 3) << u"T"_s << u"2"_s
                                << QList<int>{0} << u"T"_s;
    // C and V4 are never held by the witness menu: shown all the same, the
    // menu keeps the reader's witness.
    QTest::newRow("verses of C") << NotePlace::verses(u"C"_s, 3, 4) << u"C"_s << u"2"_s
                                 << QList<int>{0} << u"P"_s;
    QTest::newRow("laisse of V4") << NotePlace::laisse(u"V4"_s, 2) << u"V4"_s << u"2"_s
                                  << QList<int>{} << u"P"_s;
    QTest::newRow("verse of V4") << NotePlace::verses(u"V4"_s, 2, 2) << u"V4"_s << u"1"_s
                                 << QList<int>{1} << u"P"_s;
    // A place of the reference numbering opens in the witness being read.
    QTest::newRow("reference laisse") << NotePlace::reference(2) << u"P"_s << u"2"_s
                                      << QList<int>{} << u"P"_s;
}

void SearchDockNotesTest::returnOnAHitOpensItsPlace() {
    QFETCH(NotePlace, place);
    QFETCH(QString, witness);
    QFETCH(QString, laisse);
    QFETCH(QList<int>, marked);
    QFETCH(QString, menu);
    WindowFixture fixture;
    const auto window = fixture.open();
    lookUp(*window, u"1"_s);
    addNote(*window, NotePlace::verses(u"O"_s, 1, 1), u"another reading"_s);
    addNote(*window, place, u"The horn is heard"_s);
    const qsizetype before = window->session().history().places().size();

    NotesResultsTree* results = searchNotes(*window, u"horn"_s);
    QCOMPARE(results->topLevelItemCount(), 1);
    QCOMPARE(results->topLevelItem(0)->text(NotesResultsTree::Place), place.text());
    results->setFocus();
    results->setCurrentItem(results->topLevelItem(0));
    QTest::keyClick(results, Qt::Key_Return);

    QCOMPARE(window->session().textSigla(), witness);
    QCOMPARE(window->session().textLaisse(), laisse);
    QCOMPARE(window->mainLB()->selectedRows(), marked);
    QCOMPARE(window->manuscriptPU()->currentText(), menu);
    // Through the session's open action: in the history, Back returns.
    QCOMPARE(window->session().history().places().size(), before + 1);
}

void SearchDockNotesTest::listsPlaceTagsAndMatch() {
    WindowFixture fixture;
    const auto window = fixture.open();
    const QString body = u"A long first line that says nothing of interest at all, on and on,\n"
                         "then the Olifant and, later, olifants again"_s;
    addNote(*window, NotePlace::verses(u"P"_s, 2, 3), body, {u"horn"_s, u"battle"_s});
    NotesResultsTree* results = searchNotes(*window, u"olif*"_s);
    QCOMPARE(results->topLevelItemCount(), 1);
    const QTreeWidgetItem* row = results->topLevelItem(0);
    QCOMPARE(row->text(NotesResultsTree::Place), u"P 2-3"_s);
    QCOMPARE(row->text(NotesResultsTree::Tags), u"horn, battle"_s);
    // One line, the matched words marked where they are.
    const QString text = row->text(NotesResultsTree::Text);
    QVERIFY(!text.contains(u'\n'));
    const QList<QPoint> spans =
        row->data(NotesResultsTree::Text, Qt::UserRole + 1).value<QList<QPoint>>();
    QCOMPARE(spans.size(), 2);
    QCOMPARE(text.mid(spans.at(0).x(), spans.at(0).y()), u"Olifant"_s);
    QCOMPARE(text.mid(spans.at(1).x(), spans.at(1).y()), u"olifants"_s);
    QCOMPARE(window->searchDock()->counts()->text(), u"1 note(s) found"_s);

    // A tag is found too; the body then has nothing to mark.
    results = searchNotes(*window, u"battle"_s);
    QCOMPARE(results->topLevelItemCount(), 1);
    QVERIFY(results->topLevelItem(0)
                ->data(NotesResultsTree::Text, Qt::UserRole + 1)
                .value<QList<QPoint>>()
                .isEmpty());

    // Back to the texts: the verses come again, the notes' list goes.
    window->searchDock()->setScope(SearchDock::Scope::Texts);
    QVERIFY(!results->isVisible());
    QVERIFY(window->searchDock()->views()->isVisible());
}

void SearchDockNotesTest::seesNotesMadeSinceAndSaysWhatFails() {
    WindowFixture fixture;
    const auto window = fixture.open();
    lookUp(*window, u"2"_s);
    addNote(*window, NotePlace::verses(u"P"_s, 1, 1), u"first horn"_s);
    QCOMPARE(searchNotes(*window, u"horn"_s)->topLevelItemCount(), 1);
    // Made in the Notes panel after the query thread read the file.
    QVERIFY(window->addNoteHere(u"second horn"_s));
    QCOMPARE(searchNotes(*window, u"horn"_s)->topLevelItemCount(), 2);

    NotesResultsTree* results = searchNotes(*window, u"\"horn"_s);
    QCOMPARE(results->topLevelItemCount(), 0);
    QVERIFY(window->searchDock()->message()->isVisible());
    QVERIFY(!window->searchDock()->message()->text().isEmpty());

    // Without a notes database, the scope says why.
    WindowFixture broken;
    writeFile(broken.dir.path(), u"bad.sqlite"_s, QByteArray(4096, 'x'));
    MainWindowOptions options;
    options.notesPath = broken.dir.filePath(u"bad.sqlite"_s);
    const auto without = broken.open(options);
    QCOMPARE(searchNotes(*without, u"horn"_s)->topLevelItemCount(), 0);
    QVERIFY2(without->searchDock()->message()->text().contains(u"bad.sqlite"_s),
             qPrintable(without->searchDock()->message()->text()));
}

QTEST_MAIN(SearchDockNotesTest)
#include "tst_searchdock_notes.moc"

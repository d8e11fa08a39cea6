// The notes database: schema versions, notes at their places, the markers of
// a laisse, full-text search, bookmarks and reading lists, the hash of the
// verse text.
#include "NotesTestSupport.h"
#include "base/Sqlite.h"
#include "notes/NotesSchema.h"
#include "notes/VerseText.h"
#include "startup/LoadedData.h"
#include "support/DataFixture.h"

#include <QTemporaryDir>
#include <QTest>

using namespace corvane;
using namespace corvane::test;

namespace {

// The schema of each released version, written out here as it was, so that
// migrating is tested from the files users have, not from what the code
// believes they have.
const char* const Version1 = R"(
CREATE TABLE notes(
    id INTEGER PRIMARY KEY, uuid TEXT NOT NULL UNIQUE,
    kind TEXT NOT NULL CHECK(kind IN ('verses', 'laisse', 'reference')),
    witness TEXT NOT NULL, first INTEGER NOT NULL, last INTEGER NOT NULL,
    text_hash TEXT NOT NULL, body TEXT NOT NULL, tags TEXT NOT NULL,
    created TEXT NOT NULL, changed TEXT NOT NULL);
CREATE INDEX notes_place ON notes(witness, kind, first);
CREATE TABLE bookmarks(
    id INTEGER PRIMARY KEY, uuid TEXT NOT NULL UNIQUE,
    kind TEXT NOT NULL CHECK(kind IN ('verses', 'laisse', 'reference')),
    witness TEXT NOT NULL, first INTEGER NOT NULL, last INTEGER NOT NULL,
    label TEXT NOT NULL, created TEXT NOT NULL);
INSERT INTO notes VALUES(1, '11111111-2222-4333-8444-555555555555', 'verses', 'P', 12, 14, '',
    'Olifant scene, compare T', 'horn
motif', '2024-01-02T03:04:05.000Z', '2024-01-03T03:04:05.000Z');
INSERT INTO bookmarks VALUES(1, '21111111-2222-4333-8444-555555555555', 'laisse', 'O', 3, 3,
    'Start of the battle', '2024-01-02T03:04:05.000Z');
PRAGMA application_id = 1131826804;
PRAGMA user_version = 1;
)";

} // namespace

// Each slot opens its own NotesDatabase on a file in a temporary folder. Where reopening matters,
// a second object opens the same path after the first has been destroyed.
class TestNotesDatabase : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void migratesFromEveryEarlierVersion_data();
    void migratesFromEveryEarlierVersion();
    void notesOfALaisse_data();
    void notesOfALaisse();
    void keepsAndChangesNotes();
    void search_data();
    void search();
    void refusesPlaces_data();
    void refusesPlaces();
    void bookmarksAndLists();
    void earlierTextOfAVerse();
};

// One row for each schema version from 0, meaning no file yet, up to the one before the current
// version. The QCOMPARE fails this data function once NotesSchemaVersion moves past 2, until a row
// for the older version is added.
void TestNotesDatabase::migratesFromEveryEarlierVersion_data() {
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("schema");
    QTest::addColumn<int>("notes");
    // The empty schema means no file is written beforehand, so open() has to create the database
    // itself.
    QTest::newRow("new file") << 0 << QString() << 0;
    QTest::newRow("version 1") << 1 << QString::fromUtf8(Version1) << 1;
    QCOMPARE(NotesSchemaVersion, 2); // a new version needs its own row above
}

void TestNotesDatabase::migratesFromEveryEarlierVersion() {
    QFETCH(int, version);
    QFETCH(QString, schema);
    QFETCH(int, notes);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("notes.sqlite"));
    if (!schema.isEmpty()) {
        sqlite::Database old;
        QVERIFY(old.openFile(path, true));
        // The old schema is written through raw SQLite. Its user_version is then read back, so the
        // row's version number matches what the script sets.
        QVERIFY2(old.exec(schema.toUtf8().constData()), qPrintable(old.errorMessage()));
        QCOMPARE(old.queryInteger("PRAGMA user_version"), qint64(version));
    }
    NotesDatabase db;
    CORVANE_OPEN_NOTES(db, path);
    // Opening a file with an older schema brings it up to NotesSchemaVersion.
    QCOMPARE(db.schemaVersion(), NotesSchemaVersion);
    const QList<Note> all = db.notes();
    QCOMPARE(all.size(), notes);
    if (notes > 0) {
        // What the old file held is all there, and reaches the new features.
        const Note& note = all.first();
        QCOMPARE(note.place, NotePlace::verses(QStringLiteral("P"), 12, 14));
        // The version 1 row stores its tags as one text with a line break, "horn\nmotif", which
        // must come back as two tags.
        QCOMPARE(note.tags, QStringList({QStringLiteral("horn"), QStringLiteral("motif")}));
        // The version 1 notes table has no base column. On migration, base is set to the note's
        // changed time.
        QCOMPARE(note.base, note.changed);
        QList<Note> found;
        QString error;
        // The migrated note can be found by full-text search, both by its body ("olifant" for
        // "Olifant") and by its tag.
        QVERIFY(db.search(QStringLiteral("olifant"), 0, &found, &error));
        QCOMPARE(found.size(), 1);
        QVERIFY(db.search(QStringLiteral("motif"), 0, &found, &error));
        QCOMPARE(found.size(), 1);
        QCOMPARE(db.bookmarks().size(), 1);
        QCOMPARE(db.bookmarks().first().place, NotePlace::laisse(QStringLiteral("O"), 3));
    }
    // The new tables work on a brought-forward file.
    ReadingList list;
    list.name = QStringLiteral("Article");
    list.entries = {{NotePlace::reference(4), QStringLiteral("the horn")}};
    QString error;
    // Reading lists are not part of the version 1 schema, so saving one shows the migration
    // created their tables.
    QVERIFY2(db.saveList(list, &error), qPrintable(error));
    QCOMPARE(db.lists().size(), 1);
    // Opening it again changes nothing more.
    NotesDatabase again;
    CORVANE_OPEN_NOTES(again, path);
    // A second open of the migrated file must keep the same number of notes.
    QCOMPARE(again.notes().size(), notes);
}

// Each row gives a verse range of P's laisse 3, the noted verses expected in that range, and the
// note bodies expected in order.
void TestNotesDatabase::notesOfALaisse_data() {
    QTest::addColumn<qint64>("first");
    QTest::addColumn<qint64>("last");
    QTest::addColumn<QList<qint64>>("markedVerses");
    QTest::addColumn<QStringList>("bodies");
    // Notes: P 5, P 9-12, P 20-40 (wide), T 10, laisse P 3 and 4, reference 2; the
    // notes on the whole laisse come first.
    QTest::newRow("laisse 10-13") << qint64(10) << qint64(13) << QList<qint64>{10, 11, 12}
                                  << QStringList{QStringLiteral("reference"),
                                                 QStringLiteral("laisse"),
                                                 QStringLiteral("range")};
    // The wide note, P 20-40, starts before the range, but only its verses inside the range, 38 to
    // 40, are marked.
    QTest::newRow("wide note starting long before")
        << qint64(38) << qint64(45) << QList<qint64>{38, 39, 40}
        << QStringList{QStringLiteral("reference"), QStringLiteral("laisse"),
                       QStringLiteral("wide")};
    // Both ends of the range count: verse 5 (single) and verse 9 (the start of the 9-12 note) are
    // both marked.
    QTest::newRow("edges") << qint64(5) << qint64(9) << QList<qint64>{5, 9}
                           << QStringList{QStringLiteral("reference"), QStringLiteral("laisse"),
                                          QStringLiteral("single"), QStringLiteral("range")};
    // With no verse notes in the range, the notes on laisse 3 and on reference 2 are still
    // returned.
    QTest::newRow("between notes") << qint64(13) << qint64(19) << QList<qint64>{}
                                   << QStringList{QStringLiteral("reference"),
                                                  QStringLiteral("laisse")};
}

void TestNotesDatabase::notesOfALaisse() {
    QFETCH(qint64, first);
    QFETCH(qint64, last);
    QFETCH(QList<qint64>, markedVerses);
    QFETCH(QStringList, bodies);
    QTemporaryDir dir;
    NotesDatabase db;
    CORVANE_OPEN_NOTES(db, dir.filePath(QStringLiteral("n.sqlite")));
    const QString p = QStringLiteral("P");
    QList<Note> notes{MakeNote(p, 5, 5, QStringLiteral("single")),
                      MakeNote(p, 9, 12, QStringLiteral("range")),
                      MakeNote(p, 20, 40, QStringLiteral("wide")),
                      MakeNote(QStringLiteral("T"), 10, 10, QStringLiteral("other witness"))};
    Note laisse;
    laisse.place = NotePlace::laisse(p, 3);
    laisse.body = QStringLiteral("laisse");
    Note reference;
    reference.place = NotePlace::reference(2);
    reference.body = QStringLiteral("reference");
    Note otherLaisse = laisse;
    otherLaisse.place = NotePlace::laisse(p, 4);
    otherLaisse.body = QStringLiteral("other laisse");
    notes << laisse << reference << otherLaisse;
    QString error;
    // addNote takes the note by reference, so the loop works on the list's own elements.
    for (Note& note : notes)
        QVERIFY2(db.addNote(note, &error), qPrintable(error));

    // Given which notes are expected, the arguments are P's laisse 3, reference 2 and the verse
    // range. The note on laisse 4 and T's note never appear.
    const LaisseMarkers markers = db.markersOfLaisse(p, 3, 2, first, last);
    QCOMPARE(markers.verses, markedVerses);
    // True in every row, because the note on laisse 3 matches whatever the verse range.
    QVERIFY(markers.laisseNoted);
    QStringList found;
    for (const Note& note : db.notesOfLaisse(p, 3, 2, first, last))
        found.append(note.body);
    QCOMPARE(found, bodies);
}

void TestNotesDatabase::keepsAndChangesNotes() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sub/folder/notes.sqlite"));
    QString error;
    // After addNote the tags are " horn ", "horn" and an empty string, which reduce to the single
    // tag "horn": tags are trimmed, duplicates dropped and empty tags removed.
    Note note = MakeNote(QStringLiteral("P"), 7, 7, QStringLiteral("**first** reading"),
                         {QStringLiteral(" horn "), QStringLiteral("horn"), QString()});
    {
        NotesDatabase db;
        CORVANE_OPEN_NOTES(db, path); // makes the missing folders
        QVERIFY2(db.addNote(note, &error), qPrintable(error));
        // addNote writes the new id, and the tidied tags, back into the caller's note.
        QVERIFY(!note.id.isEmpty());
        QCOMPARE(note.tags, QStringList{QStringLiteral("horn")});
    }
    NotesDatabase db;
    CORVANE_OPEN_NOTES(db, path);
    // The earlier NotesDatabase was closed when its scope ended, so this reads what was saved to
    // the file.
    std::optional<Note> kept = db.note(note.id);
    QVERIFY(kept);
    QVERIFY(kept->sameContent(note));

    kept->body = QStringLiteral("second reading");
    kept->place = NotePlace::verses(QStringLiteral("P"), 7, 9);
    QVERIFY2(db.updateNote(*kept, &error), qPrintable(error));
    // updateNote gives kept a new changed time. The stored base becomes the changed time it had
    // before the update.
    QVERIFY(kept->changed > note.changed);
    const std::optional<Note> changed = db.note(note.id);
    QCOMPARE(changed->body, QStringLiteral("second reading"));
    QCOMPARE(changed->place.last, qint64(9));
    QCOMPARE(changed->created, note.created);
    QCOMPARE(changed->base, note.changed); // changed here since it was made

    QList<Note> found;
    QVERIFY(db.search(QStringLiteral("second"), 0, &found, &error));
    QCOMPARE(found.size(), 1);
    // "first" came from the old body and is no longer found.
    QVERIFY(db.search(QStringLiteral("first"), 0, &found, &error));
    QCOMPARE(found.size(), 0); // the index follows the change

    QVERIFY2(db.removeNote(note.id, &error), qPrintable(error));
    QVERIFY(!db.note(note.id));
    // A second removal fails and names the id. Updating the removed note fails too.
    QVERIFY(!db.removeNote(note.id, &error));
    QVERIFY(error.contains(note.id));
    QVERIFY(!db.updateNote(*kept, &error));
    QVERIFY(db.search(QStringLiteral("second"), 0, &found, &error));
    QCOMPARE(found.size(), 0);
}

// Each row gives a query, the bodies it should find, and whether the query is readable at all.
void TestNotesDatabase::search_data() {
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("bodies");
    QTest::addColumn<bool>("readable");
    QTest::newRow("word") << QStringLiteral("roncevaux") << QStringList{QStringLiteral("À Roncevaux, le cor")} << true;
    // "a" finds "À": search ignores accents.
    QTest::newRow("accent folded") << QStringLiteral("a") << QStringList{QStringLiteral("À Roncevaux, le cor")} << true;
    // "tags:" limits the search to tags; any other column name, as in foo:bar, makes the query
    // unreadable.
    QTest::newRow("tag") << QStringLiteral("tags:variant") << QStringList{QStringLiteral("spelling of the name")} << true;
    QTest::newRow("prefix") << QStringLiteral("spell*") << QStringList{QStringLiteral("spelling of the name")} << true;
    QTest::newRow("nothing") << QStringLiteral("olifant") << QStringList{} << true;
    QTest::newRow("unreadable") << QStringLiteral("\"open") << QStringList{} << false;
    QTest::newRow("unknown column") << QStringLiteral("foo:bar") << QStringList{} << false;
}

void TestNotesDatabase::search() {
    QFETCH(QString, query);
    QFETCH(QStringList, bodies);
    QFETCH(bool, readable);
    QTemporaryDir dir;
    NotesDatabase db;
    CORVANE_OPEN_NOTES(db, dir.filePath(QStringLiteral("n.sqlite")));
    QString error;
    Note one = MakeNote(QStringLiteral("P"), 1, 1, QStringLiteral("À Roncevaux, le cor"));
    Note two = MakeNote(QStringLiteral("T"), 2, 2, QStringLiteral("spelling of the name"),
                        {QStringLiteral("variant")});
    QVERIFY(db.addNote(one, &error));
    QVERIFY(db.addNote(two, &error));
    QList<Note> found;
    // search() returns false exactly for unreadable queries, and the error is empty exactly when
    // the query was readable.
    QCOMPARE(db.search(query, 0, &found, &error), readable);
    QStringList foundBodies;
    for (const Note& note : std::as_const(found))
        foundBodies.append(note.body);
    QCOMPARE(foundBodies, bodies);
    QCOMPARE(error.isEmpty(), readable);
    QVERIFY(!error.contains(QStringLiteral("fts5"))); // a message for the user, not SQLite's
}

// Places that both addNote and addBookmark must refuse: verse 0, a range that runs backwards, no
// witness, a siglum containing ";", MaxVerseSpan + 1 verses, a reference that carries a witness,
// and a laisse whose first and last differ.
void TestNotesDatabase::refusesPlaces_data() {
    QTest::addColumn<NotePlace>("place");
    QTest::newRow("verse 0") << NotePlace::verses(QStringLiteral("P"), 0, 0);
    QTest::newRow("backwards") << NotePlace::verses(QStringLiteral("P"), 9, 3);
    QTest::newRow("no witness") << NotePlace::verses(QString(), 1, 1);
    QTest::newRow("odd siglum") << NotePlace::verses(QStringLiteral("P;drop"), 1, 1);
    QTest::newRow("too wide") << NotePlace::verses(QStringLiteral("P"), 1, MaxVerseSpan + 1);
    QTest::newRow("reference with witness") << NotePlace{NotePlace::Kind::Reference,
                                                         QStringLiteral("P"), 2, 2};
    QTest::newRow("laisse range") << NotePlace{NotePlace::Kind::Laisse, QStringLiteral("P"), 2, 3};
}

void TestNotesDatabase::refusesPlaces() {
    QFETCH(NotePlace, place);
    QTemporaryDir dir;
    NotesDatabase db;
    CORVANE_OPEN_NOTES(db, dir.filePath(QStringLiteral("n.sqlite")));
    Note note;
    note.place = place;
    note.body = QStringLiteral("x");
    QString error;
    QVERIFY(!db.addNote(note, &error));
    QVERIFY(!error.isEmpty());
    Bookmark bookmark{QString(), place, QStringLiteral("x"), {}};
    QVERIFY(!db.addBookmark(bookmark, &error));
    // A refused note or bookmark leaves nothing stored.
    QVERIFY(db.notes().isEmpty());
    QVERIFY(db.bookmarks().isEmpty());
}

void TestNotesDatabase::bookmarksAndLists() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("n.sqlite"));
    QString error;
    ReadingList list;
    Bookmark bookmark{QString(), NotePlace::verses(QStringLiteral("O"), 1093, 1093),
                      QStringLiteral("Halt!"), {}};
    {
        NotesDatabase db;
        CORVANE_OPEN_NOTES(db, path);
        // addBookmark writes the id and the stored fields back into bookmark. The later ==
        // comparison and removeBookmark both depend on that.
        QVERIFY2(db.addBookmark(bookmark, &error), qPrintable(error));
        list.name = QStringLiteral("Horn scenes");
        list.entries = {{NotePlace::verses(QStringLiteral("P"), 1753, 1760), QStringLiteral("first")},
                        {NotePlace::reference(133), QString()},
                        {NotePlace::laisse(QStringLiteral("T"), 130), QStringLiteral("third")}};
        // saveList gives the list its id, which the second save and removeList reuse.
        QVERIFY2(db.saveList(list, &error), qPrintable(error));
    }
    NotesDatabase db;
    CORVANE_OPEN_NOTES(db, path);
    QCOMPARE(db.bookmarks(), QList<Bookmark>{bookmark});
    QCOMPARE(db.lists().size(), 1);
    QVERIFY(db.lists().first().sameContent(list));

    // Reordered and shortened, under the same identity.
    list.entries = {list.entries.at(2), list.entries.at(0)};
    QVERIFY2(db.saveList(list, &error), qPrintable(error));
    QCOMPARE(db.lists().first().entries, list.entries);

    ReadingList unnamed;
    // A list with no name is refused.
    QVERIFY(!db.saveList(unnamed, &error));
    QVERIFY2(db.removeList(list.id, &error), qPrintable(error));
    QVERIFY(db.lists().isEmpty());
    // Foreign keys are on: the entries went with their list.
    sqlite::Database raw;
    QVERIFY(raw.openFile(path, false));
    // A second, raw connection counts rows directly in the entries table.
    QCOMPARE(raw.queryInteger("SELECT count(*) FROM reading_list_entries"), qint64(0));
    QVERIFY2(db.removeBookmark(bookmark.id, &error), qPrintable(error));
    QVERIFY(db.bookmarks().isEmpty());
}

void TestNotesDatabase::earlierTextOfAVerse() {
    QTemporaryDir dir;
    writeSmallDataSet(dir.path());
    const QString dataFolder = dir.filePath(QStringLiteral("Data"));
    const auto quiet = [](const QString&) {};
    // The data set is loaded with a logger that ignores its messages.
    const auto before = LoadedData::load(dataFolder, quiet);
    const QString p = QStringLiteral("P");
    Note one = MakeNote(p, 1, 1, QStringLiteral("on verse 1"));
    Note two = MakeNote(p, 2, 3, QStringLiteral("on verses 2-3"));
    Note laisse;
    laisse.place = NotePlace::laisse(p, 1);
    Note reference;
    reference.place = NotePlace::reference(1);
    for (Note* note : {&one, &two, &laisse})
        note->textHash = PlaceTextHash(*before, note->place).value_or(QString());
    QVERIFY(!one.textHash.isEmpty());
    QVERIFY(one.textHash != two.textHash);
    // A reference place has no text to hash. Neither does a range that runs past the last verse,
    // even though verse 4 exists.
    QVERIFY(!PlaceTextHash(*before, reference.place));
    QVERIFY(!PlaceTextHash(*before, NotePlace::verses(p, 4, 5))); // verse 5 is not there
    QVERIFY(!one.textHash.contains(QStringLiteral("Verse"))); // a hash, not the text
    // Current: the hash still matches the text.
    QCOMPARE(CheckNoteText(*before, one), NoteTextState::Current);

    // The data set is updated: verse 2 of P reads differently now.
    writeFile(dir.path(), QStringLiteral("Data/Manuscripts/P/Texte.txt"),
              "1r\t1\t1\tVerse 1 of P\n1r\t1\t2\tVerse 2 of P, mended\n"
              "1r\t2\t3\tVerse 3 of P\n1r\t2\t4\tVerse 4 of P\n");
    const auto after = LoadedData::load(dataFolder, quiet);
    QCOMPARE(CheckNoteText(*after, one), NoteTextState::Current);
    QCOMPARE(CheckNoteText(*after, two), NoteTextState::Earlier);
    QCOMPARE(CheckNoteText(*after, laisse), NoteTextState::Earlier);
    // The reference note never had a hash, so its state cannot be judged.
    QCOMPARE(CheckNoteText(*after, reference), NoteTextState::Unknown);
}

QTEST_GUILESS_MAIN(TestNotesDatabase)
#include "tst_notesdatabase.moc"

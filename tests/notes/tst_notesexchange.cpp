// Export and import of the scholar's layer: the JSON round trip, the merge by
// identity with its conflicts, hostile import files, CSV and TEI.
#include "NotesSamples.h"
#include "NotesTestSupport.h"
#include "notes/NotesExchange.h"

#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

using namespace corvane;
using namespace corvane::test;

// Each slot runs against its own temporary database, so no test sees another's notes.
class TestNotesExchange : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void jsonRoundTripIsExact();
    void mergesByIdentity_data();
    void mergesByIdentity();
    void hostileImportChangesNothing_data();
    void hostileImportChangesNothing();
    void failedMergeChangesNothing();
    void csvFields();
    void teiTargets();
};

// Checks that JSON reading gives back exactly what was written, then that a database merge and a
// later export reproduce the same bytes.
void TestNotesExchange::jsonRoundTripIsExact() {
    const NotesContent content = sampleContent();
    NotesContent read;
    QString error;
    // The JSON is parsed straight from the bytes NotesToJson made, without a file, so only the
    // encoder and decoder are exercised here.
    QVERIFY2(NotesFromJson(NotesToJson(content), &read, &error), qPrintable(error));
    compareContent(read, content);

    // Into a database and out again, and a second import adds nothing.
    QTemporaryDir dir;
    NotesDatabase db;
    CORVANE_OPEN_NOTES(db, dir.filePath(QStringLiteral("n.sqlite")));
    MergeReport report;
    QVERIFY2(db.merge(read, &report, &error), qPrintable(error));
    // The sample is expected to hold four items (notes, bookmark and list together), and each one
    // is new to an empty database.
    QCOMPARE(report.added, 4);
    // The same content again: every item matches what is stored, so the report counts it unchanged
    // instead of adding or updating.
    QVERIFY2(db.merge(read, &report, &error), qPrintable(error));
    QCOMPARE(report.added, 0);
    QCOMPARE(report.unchanged, 4);
    QVERIFY(report.conflicts.isEmpty());
    const NotesContent stored = db.content();
    // content() lists by place, the sample is in that order.
    compareContent(stored, content);
    // Equal content is not enough here: the serialised JSON of stored and sample must match byte
    // for byte, so field order and time formats must not change after storage.
    QCOMPARE(NotesToJson(stored), NotesToJson(content));
}

// Each row says which side edited the note after the shared base; an empty string means that side
// kept "start".
void TestNotesExchange::mergesByIdentity_data() {
    // Each side starts from the same note (changed at 10:00, the base of both);
    // then the local side and the imported side may change its body.
    QTest::addColumn<QString>("localBody");    // empty: the local side left it
    QTest::addColumn<QString>("importedBody"); // empty: the other side left it
    QTest::addColumn<QStringList>("bodiesAfter");
    QTest::addColumn<int>("conflicts");
    // With no edits the merge sees identical items, so one note remains with the original body.
    QTest::newRow("neither changed") << QString() << QString()
                                     << QStringList{QStringLiteral("start")} << 0;
    QTest::newRow("changed there only")
        << QString() << QStringLiteral("theirs") << QStringList{QStringLiteral("theirs")} << 0;
    QTest::newRow("changed here only")
        << QStringLiteral("mine") << QString() << QStringList{QStringLiteral("mine")} << 0;
    // Both sides edited the same note, so both bodies survive: the local note keeps "mine" and a
    // copy holds "theirs". The sorted list is therefore {"mine", "theirs"}.
    QTest::newRow("changed on both sides")
        << QStringLiteral("mine") << QStringLiteral("theirs")
        << QStringList{QStringLiteral("mine"), QStringLiteral("theirs")} << 1;
}

// Merges a note, optionally edits it locally, then imports a version that may also be edited, and
// checks the bodies, the conflicts and that a repeat import stays quiet.
void TestNotesExchange::mergesByIdentity() {
    QFETCH(QString, localBody);
    QFETCH(QString, importedBody);
    QFETCH(QStringList, bodiesAfter);
    QFETCH(int, conflicts);
    QTemporaryDir dir;
    NotesDatabase db;
    CORVANE_OPEN_NOTES(db, dir.filePath(QStringLiteral("n.sqlite")));
    Note start = MakeNote(QStringLiteral("P"), 3, 3, QStringLiteral("start"));
    start.id = QStringLiteral("4b6f5d2e-6a43-4c0e-9c1e-1c8d7b0f3a11");
    start.created = start.changed = at("2024-01-01T10:00:00.000Z");
    MergeReport report;
    QString error;
    // Merging the base first, not creating it locally, gives both sides the same id and the same
    // changed time of 10:00.
    QVERIFY(db.merge({{start}, {}, {}}, &report, &error)); // as it came from elsewhere
    if (!localBody.isEmpty()) {
        // The stored copy is edited so the database records its own change after the base; the
        // incoming copy never sees this edit.
        Note mine = *db.note(start.id);
        mine.body = localBody;
        QVERIFY(db.updateNote(mine, &error));
    }
    Note theirs = start;
    if (!importedBody.isEmpty()) {
        theirs.body = importedBody;
        // An imported edit carries a later changed time, a day after the base, so the merge can
        // tell that the other side moved on.
        theirs.changed = at("2024-01-02T10:00:00.000Z");
    }
    QVERIFY2(db.merge({{theirs}, {}, {}}, &report, &error), qPrintable(error));
    QStringList bodies;
    for (const Note& note : db.notes())
        bodies.append(note.body);
    // Sorting makes the check independent of the order db.notes() returns the note and its
    // conflict copy in.
    bodies.sort();
    QCOMPARE(bodies, bodiesAfter);
    QCOMPARE(report.conflicts.size(), conflicts);
    if (conflicts > 0) {
        QCOMPARE(report.conflicts.first().id, start.id);
        // The conflict names the original id, and the imported body goes into a separate note
        // whose id the report gives as copyId.
        QCOMPARE(db.note(report.conflicts.first().copyId)->body, importedBody);
    }
    // The same file again: nothing new, however it went the first time.
    QVERIFY(db.merge({{theirs}, {}, {}}, &report, &error));
    // Re-importing after a conflict must not create a second copy, and after "changed there only"
    // the note already holds the imported body.
    QCOMPARE(report.added + report.updated, 0);
    QCOMPARE(report.conflicts.size(), 0);
    QCOMPARE(db.notes().size(), bodiesAfter.size());
}

// Each row is JSON that NotesFromJson must refuse, together with a fragment the error message must
// contain to locate the fault.
void TestNotesExchange::hostileImportChangesNothing_data() {
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("place"); // what the message must name
    const QByteArray head = R"({"format": "corvane-notes", "version": 1, )";
    const QByteArray note =
        R"({"id": "5b6f5d2e-6a43-4c0e-9c1e-1c8d7b0f3a11", "place": {"kind": "verses", )"
        R"("witness": "P", "first": 1, "last": 1}, "body": "ok", "tags": [], )"
        R"("created": "2024-01-01T00:00:00.000Z", "changed": "2024-01-01T00:00:00.000Z"})";
    const auto notes = [&](const QByteArray& second) {
        return QByteArray(head + R"("notes": [)" + note + ",\n" + second + "]}");
    };
    QTest::newRow("empty file") << QByteArray() << QStringLiteral("line 1, column 1");
    QTest::newRow("cut short") << notes("{").left(200) << QStringLiteral("line 1");
    QTest::newRow("syntax error on line 2") << notes("{,}") << QStringLiteral("line 2, column");
    QTest::newRow("not an object") << QByteArray("[1, 2]") << QStringLiteral("the file");
    QTest::newRow("other format")
        << QByteArray(R"({"format": "x", "version": 1})") << QStringLiteral("format");
    QTest::newRow("newer version")
        << QByteArray(R"({"format": "corvane-notes", "version": 2})") << QStringLiteral("newer");
    QTest::newRow("version not whole")
        << QByteArray(R"({"format": "corvane-notes", "version": 1.5})") << QStringLiteral("version");
    QTest::newRow("notes not a list") << QByteArray(head + R"("notes": {}})") << QStringLiteral("notes:");
    QTest::newRow("note not an object") << notes("7") << QStringLiteral("notes[1]");
    // Replacing the first id group with "x" leaves an id that cannot parse as a UUID, and it no
    // longer equals the first note's id either.
    QTest::newRow("id not a uuid") << notes(QByteArray(note).replace("5b6f5d2e-", "x"))
                                   << QStringLiteral("notes[1].id");
    // An exact copy of the first note: every field is valid, so only the duplicate id rejects it.
    QTest::newRow("same id twice") << notes(note) << QStringLiteral("notes[1].id");
    // Each of the following rows changes "5b6f" to "6b6f" first, so the duplicate id check cannot
    // fire before the fault the row tests.
    QTest::newRow("unknown kind")
        << notes(QByteArray(note).replace("5b6f", "6b6f").replace("verses", "page"))
        << QStringLiteral("notes[1].place.kind");
    QTest::newRow("verse 0")
        << notes(QByteArray(note).replace("5b6f", "6b6f").replace("\"first\": 1", "\"first\": 0"))
        << QStringLiteral("notes[1].place.first");
    // 1e300 is valid JSON but far beyond any verse number, so the range check on "last" must
    // refuse it rather than truncate it.
    QTest::newRow("huge number")
        << notes(QByteArray(note).replace("5b6f", "6b6f").replace("\"last\": 1", "\"last\": 1e300"))
        << QStringLiteral("notes[1].place.last");
    QTest::newRow("backwards range")
        << notes(QByteArray(note).replace("5b6f", "6b6f").replace("\"first\": 1", "\"first\": 9"))
        << QStringLiteral("notes[1].place");
    QTest::newRow("witness with a quote")
        << notes(QByteArray(note).replace("5b6f", "6b6f").replace("\"P\"", "\"P'--\""))
        << QStringLiteral("notes[1].place");
    QTest::newRow("tag across lines")
        << notes(QByteArray(note).replace("5b6f", "6b6f").replace("[]", "[\"a\\nb\"]"))
        << QStringLiteral("notes[1].tags[0]");
    QTest::newRow("bad time")
        << notes(QByteArray(note).replace("5b6f", "6b6f").replace("2024-01-01T00", "yesterday"))
        << QStringLiteral("notes[1].created");
    QTest::newRow("bad hash")
        << notes(QByteArray(note).replace("5b6f", "6b6f").replace("\"body\"", "\"textHash\": \"zz\", \"body\""))
        << QStringLiteral("notes[1].textHash");
    // A name of one space counts as no name, so the check must look at the trimmed text and not
    // only at emptiness.
    QTest::newRow("list without name")
        << QByteArray(head + R"("readingLists": [{"id": "7b6f5d2e-6a43-4c0e-9c1e-1c8d7b0f3a11", )"
                             R"("name": " ", "created": "2024-01-01T00:00:00Z", )"
                             R"("changed": "2024-01-01T00:00:00Z"}]})")
        << QStringLiteral("readingLists[0].name");
    QTest::newRow("deep nesting") << QByteArray(100000, '[') << QStringLiteral("line 1");
}

// Beyond failing, a refused import must leave every output list empty, so a caller never sees half
// a file.
void TestNotesExchange::hostileImportChangesNothing() {
    QFETCH(QByteArray, json);
    QFETCH(QString, place);
    NotesContent content;
    QString error;
    QVERIFY(!NotesFromJson(json, &content, &error));
    QVERIFY2(error.contains(place), qPrintable(error));
    QVERIFY(content.notes.isEmpty() && content.bookmarks.isEmpty() && content.lists.isEmpty());
}

// Merge is all or nothing: one faulty list at the end rolls back the items that came before it in
// the same call.
void TestNotesExchange::failedMergeChangesNothing() {
    QTemporaryDir dir;
    NotesDatabase db;
    CORVANE_OPEN_NOTES(db, dir.filePath(QStringLiteral("n.sqlite")));
    NotesContent content = sampleContent();
    // Verses 5 to 1 is a backwards range, so this entry makes the whole list invalid, and the
    // error must name that list's id.
    content.lists.first().entries.append({NotePlace::verses(QStringLiteral("P"), 5, 1), {}});
    MergeReport report;
    QString error;
    QVERIFY(!db.merge(content, &report, &error));
    QVERIFY2(error.contains(content.lists.first().id), qPrintable(error));
    // The notes and bookmark before the faulty list did not stay either.
    QVERIFY(db.notes().isEmpty());
    QVERIFY(db.bookmarks().isEmpty());
    QVERIFY(db.lists().isEmpty());
}

// Checks the CSV header, the quoting of texts and tags, the formula guard and the row count of the
// sample export.
void TestNotesExchange::csvFields() {
    const QString csv = QString::fromUtf8(NotesToCsv(sampleContent()));
    // Rows end with CR LF while line breaks inside quoted texts stay bare LF, so this split gives
    // one piece per row and does not cut the texts apart.
    const QStringList rows = csv.split(QStringLiteral("\r\n"));
    QCOMPARE(rows.first(), QStringLiteral("type,id,list,position,kind,witness,first,last,text,"
                                          "tags,created,changed,textHash"));
    // Quotes doubled, line breaks kept inside quotes, one row per item.
    QVERIFY(csv.contains(QStringLiteral("\"Line one, \"\"quoted\"\"\n\n*Second*")));
    QVERIFY(csv.contains(QStringLiteral(",\"horn; tag, with comma\",")));
    // A text a spreadsheet would run as a formula stays text.
    QVERIFY(csv.contains(QStringLiteral(",'=SUM(A1) looks like a formula,")));
    // An entry row leaves id, times and text empty and names its list in the third column; a
    // reference place has no witness, so first and last are both 2.
    QVERIFY(csv.contains(QStringLiteral("entry,,3b6f5d2e-6a43-4c0e-9c1e-1c8d7b0f3a11,2,"
                                        "reference,,2,2,,,,")));
    // One header, two notes, one bookmark, one list, its two entries, and the empty piece that
    // follows the final CR LF: eight pieces.
    QCOMPARE(rows.size(), 1 + 2 + 1 + 1 + 2 + 1); // header, items, the empty piece after the last
}

// Reads the TEI export back with a plain XML reader and collects the pointers of notes, bookmarks
// and list entries.
void TestNotesExchange::teiTargets() {
    NotesContent content = sampleContent();
    // A character XML 1.0 cannot carry: if the export wrote it through, the reader would stop with
    // an error and the hasError check below would fail.
    content.notes.first().body += QChar(0x0001); // no place in XML 1.0
    QXmlStreamReader xml(NotesToTei(content));
    QStringList notes, bookmarks, lists;
    QString listType;
    // listType keeps the type of the most recent <list>, so each <ref> is filed as a bookmark or
    // as a reading list entry by the list that holds it.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto attributes = xml.attributes();
        if (xml.name() == u"list")
            listType = attributes.value(QLatin1String("type")).toString();
        // A verse range gives both target and targetEnd; a single place has no targetEnd, so its
        // pair ends in an empty part, as in "#L133|".
        if (xml.name() == u"note" && attributes.hasAttribute(QLatin1String("target")))
            notes.append(attributes.value(QLatin1String("target")) + u'|' + attributes.value(QLatin1String("targetEnd")));
        // readElementText returns the unescaped text, so the bookmark label must come back with
        // its < and & intact.
        if (xml.name() == u"ref" && listType == u"bookmarks")
            bookmarks.append(attributes.value(QLatin1String("target")) + u'|' + xml.readElementText());
        else if (xml.name() == u"ref")
            lists.append(attributes.value(QLatin1String("target")).toString());
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    // Notes appear in export order, and their targets use the witness.verse form or an L prefix
    // for a laisse.
    QCOMPARE(notes, QStringList({QStringLiteral("#P.236|#P.240"), QStringLiteral("#L133|")}));
    QCOMPARE(bookmarks, QStringList{QStringLiteral("#T.L12|Halt <here> & there")});
    QCOMPARE(lists, QStringList({QStringLiteral("#O.1093"), QStringLiteral("#L2")}));
}

QTEST_GUILESS_MAIN(TestNotesExchange)
#include "tst_notesexchange.moc"

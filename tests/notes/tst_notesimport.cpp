// Import of the CSV and TEI exports beside JSON: the round trip of every
// format, the merge of what they bring, hostile files and files a
// spreadsheet or an editor has touched.
#include "NotesSamples.h"
#include "NotesTestSupport.h"
#include "notes/NotesExchange.h"

#include <QTemporaryDir>
#include <QTest>

using namespace corvane;
using namespace corvane::test;

namespace {

// The sample, plus the texts each format has to carry exactly: paragraphs
// and spaces at their edges, line ends of both kinds, what a spreadsheet
// would run, semicolons in tags, an empty body, a hash.
NotesContent trickyContent() {
    // Six extra notes on witness V4, on verses 10 to 15, one for each text listed above.
    NotesContent content = sampleContent();
    const QStringList bodies{
        QStringLiteral("  two spaces before\n\n\nthree line feeds, then a CR LF\r\nand a tab\t"),
        QStringLiteral("'quoted by hand"),
        QStringLiteral("'=not a formula either"),
        QStringLiteral("-minus, +plus, @at"),
        QString(),
        QStringLiteral("\n\nstarts with a blank line"),
    };
    for (qsizetype i = 0; i < bodies.size(); ++i) {
        Note note = MakeNote(QStringLiteral("V4"), 10 + i, 10 + i, bodies.at(i));
        // The index fills the first character of the id, which gives six distinct ids that differ
        // from the sample's ids in their last group.
        note.id = QStringLiteral("%1b6f5d2e-6a43-4c0e-9c1e-1c8d7b0f3a22").arg(i);
        note.created = note.changed = at("2024-04-01T10:00:00.000Z");
        content.notes.append(note);
    }
    // Tags holding semicolons at the start, middle and end test that a format which joins tags
    // with semicolons can still split them back exactly.
    content.notes[2].tags = {QStringLiteral("a;b"), QStringLiteral("c; d"),
                             QStringLiteral("ends;"), QStringLiteral(";starts")};
    // A 64-character hex value fills the hash field, and a laisse place replaces the verse place
    // on the same note.
    content.notes[3].textHash = QString(64, u'0');
    content.notes[3].place = NotePlace::laisse(QStringLiteral("C"), 7);
    content.bookmarks.append({QStringLiteral("8b6f5d2e-6a43-4c0e-9c1e-1c8d7b0f3a11"),
                              NotePlace::verses(QStringLiteral("L"), 4, 4),
                              QStringLiteral("@home, \"really\""), at("2024-03-01T09:30:00.000Z")});
    ReadingList empty;
    empty.id = QStringLiteral("9b6f5d2e-6a43-4c0e-9c1e-1c8d7b0f3a11");
    empty.name = QStringLiteral("  Nothing yet; <soon>");
    empty.created = empty.changed = at("2024-03-05T08:00:00.000Z");
    content.lists.append(empty);
    // An entry text with a line break and quotes; the second list added above stays without
    // entries, so an empty list must survive too.
    content.lists.first().entries.append(
        {NotePlace::laisse(QStringLiteral("L"), 3), QStringLiteral("two\nlines, \"quoted\"")});
    return content;
}

// db.content() returns items in its own order, so both sides are sorted by id before they are
// compared.
void sortById(NotesContent& content) {
    const auto byId = [](const auto& a, const auto& b) { return a.id < b.id; };
    std::sort(content.notes.begin(), content.notes.end(), byId);
    std::sort(content.bookmarks.begin(), content.bookmarks.end(), byId);
    std::sort(content.lists.begin(), content.lists.end(), byId);
}

// The header and three valid rows of the CSV format, the base that the hostile rows below edit one
// field at a time.
const QByteArray CsvHeader =
    "type,id,list,position,kind,witness,first,last,text,tags,created,changed,textHash\r\n";
const QByteArray CsvNote = "note,5b6f5d2e-6a43-4c0e-9c1e-1c8d7b0f3a11,,,verses,P,1,1,ok,,"
                           "2024-01-01T00:00:00.000Z,2024-01-01T00:00:00.000Z,\r\n";
const QByteArray CsvList = "list,7b6f5d2e-6a43-4c0e-9c1e-1c8d7b0f3a11,,,,,,,Article,,"
                           "2024-01-01T00:00:00.000Z,2024-01-01T00:00:00.000Z,\r\n";
// An entry row with no id, naming the list above by its id, at position 1, on verse 2 of witness
// P.
const QByteArray CsvEntry = "entry,,7b6f5d2e-6a43-4c0e-9c1e-1c8d7b0f3a11,1,verses,P,2,2,,,,,\r\n";

// Wraps a body into a minimal TEI document; the first four lines are fixed, so line numbers in
// error messages are predictable.
QByteArray tei(const QByteArray& body) {
    return "<?xml version=\"1.0\"?>\n<TEI xmlns=\"http://www.tei-c.org/ns/1.0\">\n<text>\n"
           "<body>\n" +
           body + "\n</body>\n</text>\n</TEI>\n";
}
const QByteArray TeiDates = "<date type=\"created\" when=\"2024-01-01T00:00:00.000Z\"/>"
                            "<date type=\"changed\" when=\"2024-01-01T00:00:00.000Z\"/>";
// A notes division holding a single note with the given attributes, dates and a paragraph; the
// dates can be replaced to test them.
QByteArray teiNote(const QByteArray& attributes, const QByteArray& inside = TeiDates) {
    return "<div type=\"notes\">\n<note " + attributes + ">" + inside + "<p>ok</p></note>\n</div>";
}
// The note's xml:id: the prefix "note-" and then the UUID.
const QByteArray TeiId = "xml:id=\"note-5b6f5d2e-6a43-4c0e-9c1e-1c8d7b0f3a11\"";

} // namespace

// Each slot checks one format's reader against files written by the exporter, picked by name or
// content, broken on purpose, or edited by hand.
class TestNotesImport : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void roundTripIsExact_data();
    void roundTripIsExact();
    void formatOfFile_data();
    void formatOfFile();
    void hostileCsvChangesNothing_data();
    void hostileCsvChangesNothing();
    void hostileTeiChangesNothing_data();
    void hostileTeiChangesNothing();
    void readsCsvFromASpreadsheet();
};

void TestNotesImport::roundTripIsExact_data() {
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("json") << int(NotesFormat::Json) << QStringLiteral("n.json");
    QTest::newRow("csv") << int(NotesFormat::Csv) << QStringLiteral("n.csv");
    QTest::newRow("tei") << int(NotesFormat::Tei) << QStringLiteral("n.xml");
}

// For each format: write to a file, read back, merge into a database, export again and compare
// bytes, and finally force a conflict through that format.
void TestNotesImport::roundTripIsExact() {
    QFETCH(int, format);
    QFETCH(QString, fileName);
    const auto asFormat = static_cast<NotesFormat>(format);
    NotesContent content = trickyContent();
    QTemporaryDir dir;
    const QString path = dir.filePath(fileName);
    QString error;
    // Writing through a real file also checks that WriteNotesFile and ReadNotesFile keep the bytes
    // and that the reader can tell the format.
    QVERIFY2(WriteNotesFile(path, NotesToFormat(content, asFormat), &error), qPrintable(error));

    NotesContent read;
    QVERIFY2(ReadNotesFile(path, &read, &error), qPrintable(error));
    compareContent(read, content);
    // Once the contents differ, the database part would only add more failures from the same
    // cause.
    if (QTest::currentTestFailed())
        return;

    // Into a database, out again in the same format: the same file. Imported
    // once more, nothing is new.
    NotesDatabase db;
    CORVANE_OPEN_NOTES(db, dir.filePath(QStringLiteral("n.sqlite")));
    MergeReport report;
    QVERIFY2(db.merge(read, &report, &error), qPrintable(error));
    // Every note, bookmark and list counts as one item; list entries travel inside their list.
    const int items = int(content.notes.size() + content.bookmarks.size() + content.lists.size());
    QCOMPARE(report.added, items);
    NotesContent stored = db.content();
    sortById(stored);
    sortById(content);
    compareContent(stored, content);
    // After sorting, exporting the stored and the original content must produce identical bytes,
    // so nothing shifts through storage.
    QCOMPARE(NotesToFormat(stored, asFormat), NotesToFormat(content, asFormat));
    QVERIFY(db.merge(read, &report, &error));
    QCOMPARE(report.unchanged, items);
    QCOMPARE(report.added + report.updated, 0);

    // A note changed here and in the file: both kept, the conflict reported.
    Note mine = *db.note(content.notes.first().id);
    mine.body = QStringLiteral("changed here");
    QVERIFY(db.updateNote(mine, &error));
    read.notes.first().body = QStringLiteral("changed there");
    read.notes.first().changed = at("2030-01-01T00:00:00.000Z");
    // The edited content is written and read through the format again, so the conflict is found
    // from what the file carries and not from the in-memory copy.
    QVERIFY(WriteNotesFile(path, NotesToFormat(read, asFormat), &error));
    QVERIFY2(ReadNotesFile(path, &read, &error), qPrintable(error));
    QVERIFY2(db.merge(read, &report, &error), qPrintable(error));
    QCOMPARE(report.conflicts.size(), 1);
    QCOMPARE(db.note(mine.id)->body, QStringLiteral("changed here"));
    QCOMPARE(db.note(report.conflicts.first().copyId)->body, QStringLiteral("changed there"));
}

// Content that starts with "{" or "<?xml" wins over the file name, even after a BOM and
// whitespace; otherwise an extension of json or tei decides, in any letter case; anything else is
// read as CSV.
void TestNotesImport::formatOfFile_data() {
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("format");
    const int json = int(NotesFormat::Json), csv = int(NotesFormat::Csv),
              tei = int(NotesFormat::Tei);
    QTest::newRow("json by content") << QStringLiteral("notes.csv") << QByteArray("{}") << json;
    QTest::newRow("json after a BOM and spaces")
        << QStringLiteral("notes") << QByteArray("\xEF\xBB\xBF \n {") << json;
    QTest::newRow("tei by content") << QStringLiteral("notes.json") << QByteArray("<?xml") << tei;
    QTest::newRow("csv by content") << QStringLiteral("notes.txt") << CsvHeader << csv;
    // The bytes are a CSV header, yet the name decides, since only a leading "{" or "<?xml"
    // overrides the extension.
    QTest::newRow("json by name") << QStringLiteral("notes.JSON") << CsvHeader << json;
    QTest::newRow("tei by name") << QStringLiteral("notes.tei") << QByteArray() << tei;
    // With no content and no known extension the reader falls back to CSV.
    QTest::newRow("empty, no name") << QStringLiteral("notes") << QByteArray() << csv;
}

void TestNotesImport::formatOfFile() {
    QFETCH(QString, fileName);
    QFETCH(QByteArray, bytes);
    QFETCH(int, format);
    QCOMPARE(int(NotesFormatOf(fileName, bytes)), format);
}

// Each row is CSV that NotesFromCsv must refuse, with the line, the 1-based column where the
// faulty field starts and, if known, that column's name.
void TestNotesImport::hostileCsvChangesNothing_data() {
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<QString>("place"); // what the message must name
    const auto edited = [](QByteArray row, const char* from, const char* to) -> QByteArray {
        return CsvHeader + CsvNote + row.replace("5b6f", "6b6f").replace(from, to);
    };
    QTest::newRow("empty file") << QByteArray() << QStringLiteral("line 1, column 1");
    QTest::newRow("header only blank lines") << QByteArray("\r\n\r\n")
                                             << QStringLiteral("line 1, column 1");
    QTest::newRow("a column missing")
        << QByteArray("type,id,kind\r\n") << QStringLiteral("line 1, column 1: the first line");
    // Turning "list," into "id," makes the header "type,id,id,...": the second id starts at column
    // 9, after "type," (5) and "id," (3).
    QTest::newRow("a column twice")
        << QByteArray(CsvHeader).replace("list,", "id,") << QStringLiteral("line 1, column 9 (id): the column comes twice");
    QTest::newRow("unknown type")
        << edited(CsvNote, "note,", "memo,") << QStringLiteral("line 3, column 1 (type)");
    // Column 6 is where the id starts, right after "note,".
    QTest::newRow("id not a uuid")
        << edited(CsvNote, "6b6f5d2e-", "x") << QStringLiteral("line 3, column 6 (id)");
    QTest::newRow("same id twice") << CsvHeader + CsvNote + CsvNote
                                   << QStringLiteral("line 3, column 6 (id)");
    // "note," is 5 characters, the id 36, then a comma, empty list and position fields each end
    // with a comma, so kind starts at 5+36+3+1 = column 45.
    QTest::newRow("unknown kind") << edited(CsvNote, "verses", "page")
                                  << QStringLiteral("line 3, column 45 (kind)");
    QTest::newRow("verse 0") << edited(CsvNote, ",1,1,", ",0,1,") << QStringLiteral("(first)");
    QTest::newRow("negative verse") << edited(CsvNote, ",1,1,", ",1,-2,") << QStringLiteral("(last)");
    QTest::newRow("verse with a fraction") << edited(CsvNote, ",1,1,", ",1.5,1,")
                                           << QStringLiteral("(first)");
    // Verses 9 to 1 are a place error, reported at the kind column where the place's fields begin.
    QTest::newRow("backwards range") << edited(CsvNote, ",1,1,", ",9,1,")
                                     << QStringLiteral("line 3, column 45 (kind): the last verse");
    // The quoted field reads as P'"-- once its doubled quote is undone, and the unusable witness
    // is reported against the place, at its kind column.
    QTest::newRow("witness with a quote")
        << edited(CsvNote, ",P,", ",\"P'\"\"--\",") << QStringLiteral("(kind)");
    // Only the created field is followed by ",2" (the changed time), so this replaces the first
    // time and leaves the second as it was.
    QTest::newRow("bad time") << edited(CsvNote, "2024-01-01T00:00:00.000Z,2", "yesterday,2")
                              << QStringLiteral("(created)");
    QTest::newRow("bad hash") << edited(CsvNote, ",\r\n", ",zz\r\n") << QStringLiteral("(textHash)");
    QTest::newRow("entry before its list")
        << CsvHeader + CsvEntry + CsvList << QStringLiteral("line 2, column 8 (list)");
    // The entry's position starts at column 45: "entry," (6), empty id and comma (1), list id
    // (36), comma (1).
    QTest::newRow("entry position twice")
        << CsvHeader + CsvList + CsvEntry + CsvEntry << QStringLiteral("line 4, column 45 (position)");
    QTest::newRow("entry without a position")
        << CsvHeader + CsvList + QByteArray(CsvEntry).replace(",1,verses", ",,verses")
        << QStringLiteral("(position)");
    QTest::newRow("list without a name")
        << CsvHeader + QByteArray(CsvList).replace("Article", " ") << QStringLiteral("(text)");
    // Counting along row 2, the hash field stays empty at column 112 and the extra "x" starts at
    // column 113 as a 14th field.
    QTest::newRow("too many fields")
        << CsvHeader + QByteArray(CsvNote).replace(",\r\n", ",,x\r\n")
        << QStringLiteral("line 2, column 113: 14 fields where the first line names 13");
    // The quote opens at column 58, the start of the text field, and nothing closes it before the
    // file ends.
    QTest::newRow("quote never closed")
        << CsvHeader + QByteArray(CsvNote).replace(",ok,", ",\"ok,")
        << QStringLiteral("line 2, column 58: the quoted field");
    // "o" is at 58, so the stray quote sits at column 59.
    QTest::newRow("quote inside a plain field")
        << CsvHeader + QByteArray(CsvNote).replace(",ok,", ",o\"k,") << QStringLiteral("line 2, column 59: a quote inside");
    // "\"o\"" fills columns 58 to 60, so the "k" after the closing quote is at column 61.
    QTest::newRow("text after the closing quote")
        << CsvHeader + QByteArray(CsvNote).replace(",ok,", ",\"o\"k,") << QStringLiteral("line 2, column 61: a quoted field goes on");
    // Line breaks inside a quoted field count: the fault is on line 5.
    QTest::newRow("fault after a field of three lines")
        << CsvHeader + QByteArray(CsvNote).replace(",ok,", ",\"o\nk\r\n!\",") +
               QByteArray(CsvNote).replace("5b6f", "6b6f").replace(",P,", ",,")
        << QStringLiteral("line 5, column 45 (kind)");
    QTest::newRow("not UTF-8 on line 3")
        << CsvHeader + CsvNote + QByteArray(CsvNote).replace("ok", "\xC3\x28")
        << QStringLiteral("line 3: the text is not UTF-8");
}

void TestNotesImport::hostileCsvChangesNothing() {
    QFETCH(QByteArray, csv);
    QFETCH(QString, place);
    NotesContent content;
    content.notes.append(Note()); // an import that fails leaves nothing behind
    QString error;
    QVERIFY(!NotesFromCsv(csv, &content, &error));
    QVERIFY2(error.contains(place), qPrintable(error));
    QVERIFY(content.notes.isEmpty() && content.bookmarks.isEmpty() && content.lists.isEmpty());
}

// Each row is XML that NotesFromTei must refuse; columns give where the reader stands at the end
// of the offending tag.
void TestNotesImport::hostileTeiChangesNothing_data() {
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QString>("place");
    // tei() puts the body from line 5 on; teiNote() the note on line 6.
    QTest::newRow("empty file") << QByteArray() << QStringLiteral("line 1, column 1");
    QTest::newRow("not TEI") << QByteArray("<?xml version=\"1.0\"?>\n<notes/>")
                             << QStringLiteral("line 2, column 8: a TEI document");
    QTest::newRow("TEI without its namespace") << QByteArray("<TEI/>")
                                               << QStringLiteral("line 1, column 6: a TEI document");
    QTest::newRow("entity declared")
        << QByteArray("<?xml version=\"1.0\"?>\n<!DOCTYPE TEI [<!ENTITY a \"aaaa\">]>\n"
                      "<TEI xmlns=\"http://www.tei-c.org/ns/1.0\">&a;</TEI>")
        << QStringLiteral("line 2");
    QByteArray deep = tei("<div type=\"notes\">");
    deep.insert(deep.indexOf("<div"), QByteArray("<ab>").repeated(100000));
    QTest::newRow("deep nesting, never closed") << deep << QStringLiteral("line 6");
    QTest::newRow("element not closed")
        << QByteArray(tei(teiNote(TeiId + " target=\"#P.1\"")).replace("</note>", ""))
        << QStringLiteral("line 7");
    // The start tag ends at column 66: "<note " (6), the id attribute (45), a space (1),
    // target="#P.1" (13) and ">".
    QTest::newRow("id without prefix")
        << tei(teiNote("xml:id=\"5b6f5d2e-6a43-4c0e-9c1e-1c8d7b0f3a11\" target=\"#P.1\""))
        << QStringLiteral("line 6, column 66: xml:id: note- and a UUID are expected");
    QTest::newRow("id not a uuid") << tei(teiNote("xml:id=\"note-7\" target=\"#P.1\""))
                                   << QStringLiteral("line 6, column 36: a UUID");
    // Pointers must start with "#" and name a witness and a verse number, or a laisse with its
    // number.
    QTest::newRow("target without #") << tei(teiNote(TeiId + " target=\"P.1\""))
                                      << QStringLiteral("line 6, column 70: target: a pointer");
    QTest::newRow("target not a number") << tei(teiNote(TeiId + " target=\"#P.one\""))
                                         << QStringLiteral("line 6, column 73: target: a pointer");
    QTest::newRow("laisse without number") << tei(teiNote(TeiId + " target=\"#P.L\""))
                                           << QStringLiteral("line 6, column 71: target: a pointer");
    // A range must stay in one witness, and its end must not come before its start.
    QTest::newRow("range end in another witness")
        << tei(teiNote(TeiId + " target=\"#P.1\" targetEnd=\"#T.4\""))
        << QStringLiteral("line 6, column 88: targetEnd: a verse of the same witness");
    QTest::newRow("range backwards") << tei(teiNote(TeiId + " target=\"#P.4\" targetEnd=\"#P.1\""))
                                     << QStringLiteral("line 6, column 88: the last verse comes before");
    QTest::newRow("witness not a siglum") << tei(teiNote(TeiId + " target=\"#P'x.1\""))
                                          << QStringLiteral("line 6, column 73: the witness");
    // An empty <date/> gives no created time, which every note needs.
    QTest::newRow("no created date") << tei(teiNote(TeiId + " target=\"#P.1\"", "<date/>"))
                                     << QStringLiteral("line 6, column 94: <date type=\"created\"> is missing");
    QTest::newRow("bad time")
        << tei(teiNote(TeiId + " target=\"#P.1\"", QByteArray(TeiDates).replace("2024-01-01T00", "soon")))
        << QStringLiteral("line 6, column 116: a time such as");
    // The hash must be a SHA-256 value; a single "z" is refused at the end of the <idno> element.
    QTest::newRow("bad hash")
        << tei(teiNote(TeiId + " target=\"#P.1\"", TeiDates + "<idno type=\"textHash\">z</idno>"))
        << QStringLiteral("line 6, column 209: a SHA-256");
    QTest::newRow("same id twice")
        << tei(teiNote(TeiId + " target=\"#P.1\"") + "\n" + teiNote(TeiId + " target=\"#P.2\""))
        << QStringLiteral("line 9, column 71: 5b6f5d2e-6a43-4c0e-9c1e-1c8d7b0f3a11 comes twice");
    QTest::newRow("bookmark without a place")
        << tei("<list type=\"bookmarks\">\n<item xml:id=\"bookmark-5b6f5d2e-6a43-4c0e-9c1e-"
               "1c8d7b0f3a11\"><date type=\"created\" when=\"2024-01-01T00:00:00Z\"/>\n</item>"
               "</list>")
        << QStringLiteral("line 7, column 7: the bookmark has no <ref");
    QTest::newRow("list without a name")
        << tei("<list type=\"readingList\" xml:id=\"list-5b6f5d2e-6a43-4c0e-9c1e-1c8d7b0f3a11\">"
               "<head> </head>\n<note type=\"dates\">" + TeiDates + "</note></list>")
        << QStringLiteral("line 6, column 141: a reading list needs a name");
}

// As with CSV, a stale note placed beforehand must be cleared when the import fails.
void TestNotesImport::hostileTeiChangesNothing() {
    QFETCH(QByteArray, xml);
    QFETCH(QString, place);
    NotesContent content;
    content.notes.append(Note());
    QString error;
    QVERIFY(!NotesFromTei(xml, &content, &error));
    QVERIFY2(error.contains(place), qPrintable(error));
    QVERIFY(content.notes.isEmpty() && content.bookmarks.isEmpty() && content.lists.isEmpty());
}

// A file saved again by a spreadsheet or typed by hand: a byte order mark,
// columns in another order, LF line ends, no textHash column, times without
// milliseconds, ids in braces, tags parted by bare semicolons or lines, an
// entry typed before another of a lower position.
void TestNotesImport::readsCsvFromASpreadsheet() {
    // The list id appears with and without braces; both must match the list, and entries come out
    // ordered by position, not by row.
    const QByteArray csv =
        "\xEF\xBB\xBFid,type,text,kind,witness,first,last,tags,created,changed,list,position\n"
        "{5b6f5d2e-6a43-4c0e-9c1e-1c8d7b0f3a11},note,'=1+1,verses,V4,3,4,\"a;b\nc\","
        "2024-01-01T00:00:00Z,2024-01-02T00:00:00Z,,\n"
        "7b6f5d2e-6a43-4c0e-9c1e-1c8d7b0f3a11,list,Article,,,,,,2024-01-01T00:00:00Z,"
        "2024-01-01T00:00:00Z,,\n"
        ",entry,second,reference,,9,9,,,,{7b6f5d2e-6a43-4c0e-9c1e-1c8d7b0f3a11},2\n"
        ",entry,'first,laisse,C,2,2,,,,7b6f5d2e-6a43-4c0e-9c1e-1c8d7b0f3a11,1\n";
    NotesContent content;
    QString error;
    QVERIFY2(NotesFromCsv(csv, &content, &error), qPrintable(error));
    QCOMPARE(content.notes.size(), 1);
    const Note& note = content.notes.first();
    QCOMPARE(note.id, QStringLiteral("5b6f5d2e-6a43-4c0e-9c1e-1c8d7b0f3a11"));
    QCOMPARE(note.place, NotePlace::verses(QStringLiteral("V4"), 3, 4));
    // A leading apostrophe is dropped before "=", which the exporter adds to keep formulas as
    // text, but "'first" below keeps its apostrophe.
    QCOMPARE(note.body, QStringLiteral("=1+1"));
    // Semicolons and the line break inside the quoted tags field both split tags, giving a, b and
    // c.
    QCOMPARE(note.tags, QStringList({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
    QCOMPARE(note.changed, at("2024-01-02T00:00:00.000Z"));
    // With no textHash column the hash stays empty rather than failing the import.
    QVERIFY(note.textHash.isEmpty());
    QCOMPARE(content.lists.size(), 1);
    // A reference place has no witness, so the entry's empty witness is valid and verses 9 to 9
    // become NotePlace::reference(9).
    const QList<ReadingListEntry> entries{
        {NotePlace::laisse(QStringLiteral("C"), 2), QStringLiteral("'first")},
        {NotePlace::reference(9), QStringLiteral("second")}};
    QCOMPARE(content.lists.first().entries, entries);
}

QTEST_GUILESS_MAIN(TestNotesImport)
#include "tst_notesimport.moc"

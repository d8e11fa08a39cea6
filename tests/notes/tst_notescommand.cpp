// corvane-cli notes, run as a user runs it: a separate process on a small
// data set and a notes database of the test's own.
#include "support/CliProcess.h"
#include "support/DataFixture.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using namespace corvane::test;

// Runs corvane-cli notes as a separate process through RunCli. QtTest runs the slots in the order
// declared, all against the same db_. refusesArguments must leave the database empty, because
// addListSearchRemove then expects exactly two listed notes.
class TestNotesCommand : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void refusesArguments_data();
    void refusesArguments();
    void addListSearchRemove();
    void exportAndImport_data();
    void exportAndImport();
    void unusableDatabase();

private:
    // Every command gets --data pointing at the small data set and --notes pointing at this test's
    // database, ahead of the action. The imports into other databases build their arguments by
    // hand, without --data.
    QStringList notes(const QStringList& arguments) const {
        return QStringList{QStringLiteral("--data"), data_, QStringLiteral("notes"),
                           QStringLiteral("--notes"), db_} +
               arguments;
    }
    // The temporary folder lives as long as the test object, so the data set and db_ persist from
    // slot to slot.
    QTemporaryDir dir_;
    QString data_;
    QString db_;
};

// Runs once before any test; writeSmallDataSet writes its files under dir_, in the Data folder.
void TestNotesCommand::initTestCase() {
    writeSmallDataSet(dir_.path());
    data_ = dir_.filePath(QStringLiteral("Data"));
    db_ = dir_.filePath(QStringLiteral("notes.sqlite"));
}

// Rows pair bad arguments with the expected exit code and a fragment of the error output. Code 2
// is used where the command line itself is wrong, and code 1 where it parses but the data set, the
// database or a file refuses it.
void TestNotesCommand::refusesArguments_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    const QString w = QStringLiteral("--witness");
    const QString v = QStringLiteral("--verse");
    const QString add = QStringLiteral("add");
    QTest::newRow("no action") << QStringList{} << 2 << QStringLiteral("an action is needed");
    QTest::newRow("unknown action") << QStringList{QStringLiteral("rename")} << 2
                                    << QStringLiteral("an action is needed");
    QTest::newRow("add without text") << QStringList{add, w, QStringLiteral("P"), v,
                                                     QStringLiteral("1")}
                                      << 2 << QStringLiteral("argument");
    QTest::newRow("add without place") << QStringList{add, w, QStringLiteral("P"),
                                                      QStringLiteral("text")}
                                       << 2 << QStringLiteral("--verse");
    QTest::newRow("verse not a number")
        << QStringList{add, w, QStringLiteral("P"), v, QStringLiteral("1x"), QStringLiteral("t")}
        << 2 << QStringLiteral("--verse needs a number");
    QTest::newRow("range backwards")
        << QStringList{add, w, QStringLiteral("P"), v, QStringLiteral("3"), QStringLiteral("--to"),
                       QStringLiteral("2"), QStringLiteral("t")}
        << 2 << QStringLiteral("comes before");
    // "99" is a valid number, so this passes the argument checks and fails only against P's text,
    // with exit code 1 instead of 2.
    QTest::newRow("verse not in the data set")
        << QStringList{add, w, QStringLiteral("P"), v, QStringLiteral("99"), QStringLiteral("t")}
        << 1 << QStringLiteral("P has no verse 99");
    QTest::newRow("unknown witness")
        << QStringList{add, w, QStringLiteral("Z"), v, QStringLiteral("1"), QStringLiteral("t")}
        << 1 << QStringLiteral("no witness Z");
    QTest::newRow("remove unknown id") << QStringList{QStringLiteral("remove"), QStringLiteral("nope")}
                                       << 1 << QStringLiteral("no note nope");
    QTest::newRow("export without format")
        << QStringList{QStringLiteral("export"), QStringLiteral("--out"), QStringLiteral("x")} << 2
        << QStringLiteral("--format");
    QTest::newRow("unreadable query") << QStringList{QStringLiteral("search"), QStringLiteral("\"open")}
                                      << 2 << QStringLiteral("cannot be read");
    QTest::newRow("import missing file")
        << QStringList{QStringLiteral("import"), QStringLiteral("/nonexistent/file.json")} << 1
        << QStringLiteral("cannot be read");
}

// A refused command must also print nothing on standard output.
void TestNotesCommand::refusesArguments() {
    QFETCH(QStringList, arguments);
    QFETCH(int, code);
    QFETCH(QString, message);
    const CliRun run = RunCli(notes(arguments));
    QCOMPARE(run.code, code);
    QVERIFY2(run.errors.contains(message), qPrintable(run.errors));
    QVERIFY(run.out.isEmpty());
}

// The database starts empty here. The sequence is: add two notes, list them, filter, search, then
// remove one.
void TestNotesCommand::addListSearchRemove() {
    const CliRun added = RunCli(notes({QStringLiteral("add"), QStringLiteral("--witness"),
                                       QStringLiteral("P"), QStringLiteral("--verse"),
                                       QStringLiteral("2"), QStringLiteral("--to"),
                                       QStringLiteral("3"), QStringLiteral("--tag"),
                                       QStringLiteral("horn"), QStringLiteral("Olifant"),
                                       QStringLiteral("scène")}));
    QCOMPARE(added.code, 0);
    // On success, add prints exactly one line: the new note's id.
    QCOMPARE(added.lines.size(), 1);
    const QString id = added.lines.first();
    // A reference note has no witness, so the later list --witness T does not include it.
    const CliRun other = RunCli(notes({QStringLiteral("add"), QStringLiteral("--reference"),
                                       QStringLiteral("2"), QStringLiteral("everywhere")}));
    QCOMPARE(other.code, 0);

    const CliRun listed = RunCli(notes({QStringLiteral("list"), QStringLiteral("--json")}));
    QCOMPARE(listed.code, 0);
    // With --json, each note is printed as one JSON object per line, and the P note is listed
    // first.
    QCOMPARE(listed.lines.size(), 2);
    const QJsonObject first = QJsonDocument::fromJson(listed.lines.first().toUtf8()).object();
    QCOMPARE(first.value(QStringLiteral("id")).toString(), id);
    QCOMPARE(first.value(QStringLiteral("body")).toString(), QStringLiteral("Olifant scène"));
    // --to 3 ends up as the place's last verse.
    QCOMPARE(first.value(QStringLiteral("place")).toObject().value(QStringLiteral("last")).toInt(), 3);
    // The hash of "Verse 2 of P\nVerse 3 of P", not the text.
    QCOMPARE(first.value(QStringLiteral("textHash")).toString().size(), 64);
    // Only the hash of the verse text is stored and printed, never the text itself.
    QVERIFY(!listed.out.contains(QStringLiteral("Verse 2")));

    const CliRun ofT = RunCli(notes({QStringLiteral("list"), QStringLiteral("--witness"),
                                     QStringLiteral("T")}));
    QCOMPARE(ofT.lines, QStringList{});
    // "scene" finds the body "Olifant scène", so search ignores the accent. A result line starts
    // with the id, the place as "P 2-3" and the tags, separated by tabs.
    const CliRun found = RunCli(notes({QStringLiteral("search"), QStringLiteral("scene")}));
    QCOMPARE(found.code, 0);
    QCOMPARE(found.lines.size(), 1);
    QVERIFY(found.lines.first().startsWith(id + QStringLiteral("\tP 2-3\thorn\t")));

    QCOMPARE(RunCli(notes({QStringLiteral("remove"), id})).code, 0);
    // After the removal, only the reference note is left.
    QCOMPARE(RunCli(notes({QStringLiteral("list")})).lines.size(), 1);
    QCOMPARE(RunCli(notes({QStringLiteral("search"), QStringLiteral("olifant")})).lines.size(), 0);
}

// For each format: a file name for the export, a malformed file of that format, and the text its
// error message must contain.
void TestNotesCommand::exportAndImport_data() {
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("malformed");
    QTest::addColumn<QString>("fault"); // what the message must name
    // Here id holds a number instead of a string, and the message must give the path of that
    // value.
    QTest::newRow("json") << QStringLiteral("json") << QStringLiteral("out.json")
                          << QByteArray(R"({"format": "corvane-notes", "version": 1, "bookmarks": [{"id": 5}]})")
                          << QStringLiteral("read as JSON: bookmarks[0].id");
    // Told by its content: the name says nothing.
    QTest::newRow("csv") << QStringLiteral("csv") << QStringLiteral("out.txt")
                         << QByteArray("type,id,list,position,kind,witness,first,last,text,tags,"
                                       "created,changed\nbookmark,5,,,verses,P,1,1,,,,\n")
                         << QStringLiteral("read as CSV: line 2, column 10 (id)");
    QTest::newRow("tei") << QStringLiteral("tei") << QStringLiteral("out.xml")
                         << QByteArray("<TEI xmlns=\"http://www.tei-c.org/ns/1.0\">\n<div "
                                       "type=\"notes\">\n<note xml:id=\"note-1\"/></div></TEI>")
                         << QStringLiteral("read as TEI: line 3");
}

// Adds a laisse note to db_ and exports it. It then imports the file twice into a fresh database:
// the first import adds notes, and the second finds everything unchanged. The fresh database must
// export byte-identical output. Finally, a malformed file must be refused without changing the
// fresh database.
void TestNotesCommand::exportAndImport() {
    QFETCH(QString, format);
    QFETCH(QString, fileName);
    QFETCH(QByteArray, malformed);
    QFETCH(QString, fault);
    QVERIFY(RunCli(notes({QStringLiteral("add"), QStringLiteral("--witness"), QStringLiteral("O"),
                          QStringLiteral("--laisse"), QStringLiteral("1"), QStringLiteral("laisse")}))
                .code == 0);
    const QString exported = dir_.filePath(fileName);
    QCOMPARE(RunCli(notes({QStringLiteral("export"), QStringLiteral("--format"), format,
                           QStringLiteral("--out"), exported}))
                 .code,
             0);
    // One target database per format, so the three rows do not import into each other's files.
    const QString other = dir_.filePath(QStringLiteral("other-%1.sqlite").arg(format));
    // No --data is given, so importing has to work without a data set.
    const QStringList import{QStringLiteral("notes"), QStringLiteral("--notes"), other,
                             QStringLiteral("import"), exported};
    const CliRun first = RunCli(import);
    QCOMPARE(first.code, 0);
    QVERIFY2(first.lines.first().startsWith(QStringLiteral("added ")), qPrintable(first.out));
    // N in "unchanged N" is the number of notes db_ lists at this point. db_ keeps growing from
    // row to row, so N is read rather than fixed.
    QCOMPARE(RunCli(import).lines.first(), QStringLiteral("added 0, updated 0, unchanged %1, conflicts 0")
                                               .arg(RunCli(notes({QStringLiteral("list")})).lines.size()));
    // The second database exports the same file.
    const QString again = dir_.filePath(QStringLiteral("again-") + fileName);
    QCOMPARE(RunCli({QStringLiteral("notes"), QStringLiteral("--notes"), other,
                     QStringLiteral("export"), QStringLiteral("--format"), format,
                     QStringLiteral("--out"), again})
                 .code,
             0);
    // Identical bytes mean that an import keeps everything the export writes, and that exporting
    // the same content twice gives the same file.
    QCOMPARE(readFile(again), readFile(exported));

    // A malformed file names its fault and imports nothing.
    const QString bad = writeFile(dir_.path(), QStringLiteral("bad-") + fileName, malformed);
    const QStringList list{QStringLiteral("notes"), QStringLiteral("--notes"), other,
                           QStringLiteral("list")};
    // The list taken before the refused import; the same list afterwards shows that nothing was
    // added.
    const QStringList before = RunCli(list).lines;
    const CliRun refused = RunCli({QStringLiteral("notes"), QStringLiteral("--notes"), other,
                                   QStringLiteral("import"), bad});
    QCOMPARE(refused.code, 1);
    QVERIFY2(refused.errors.contains(fault), qPrintable(refused.errors));
    QVERIFY2(refused.errors.contains(QStringLiteral("nothing was imported")), qPrintable(refused.errors));
    QCOMPARE(RunCli(list).lines, before);
}

void TestNotesCommand::unusableDatabase() {
    // 4096 bytes of 'x', which is not an SQLite file.
    const QString notADatabase =
        writeFile(dir_.path(), QStringLiteral("garbage.sqlite"), QByteArray(4096, 'x'));
    const CliRun run = RunCli({QStringLiteral("notes"), QStringLiteral("--notes"), notADatabase,
                               QStringLiteral("list")});
    QCOMPARE(run.code, 1);
    QVERIFY2(run.errors.contains(QStringLiteral("left as it is")), qPrintable(run.errors));
    // The file's bytes must be unchanged after the failure, so opening does not rewrite or
    // recreate a file it cannot read.
    QCOMPARE(readFile(notADatabase), QByteArray(4096, 'x'));
}

// GUI-less main: the test only starts processes and reads their output.
QTEST_GUILESS_MAIN(TestNotesCommand)
#include "tst_notescommand.moc"

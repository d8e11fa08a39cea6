// The notes database under stress: a process killed while it saves, two
// processes writing at once, files that must not be opened.
#include "NotesTestSupport.h"
#include "base/Sqlite.h"
#include "support/DataFixture.h"

#include <QCryptographicHash>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

using namespace corvane;
using namespace corvane::test;

namespace {

// Path of the helper program, fixed at build time; the tests run it as "write PATH COUNT NAME" and
// "open PATH".
const QString Writer = QStringLiteral(CORVANE_NOTES_WRITER);

// Only lines of exactly 36 characters count as ids, so a line cut short by a kill, or only half
// read so far, is left out.
QSet<QString> ids(const QByteArray& output) {
    QSet<QString> set;
    for (const QByteArray& line : output.split('\n'))
        if (line.size() == 36)
            set.insert(QString::fromLatin1(line));
    return set;
}

// Reads the ids of every stored note through a fresh connection; a file that cannot be opened ends
// the whole test program through qFatal.
QSet<QString> storedIds(const QString& path) {
    NotesDatabase db;
    QString error;
    if (!db.open(path, &error))
        qFatal("%s", qPrintable(error));
    QSet<QString> set;
    for (const Note& note : db.notes())
        set.insert(note.id);
    return set;
}

// Returns the first row of SQLite's integrity check, "ok" for a sound file, or the error message
// when the file cannot be opened or no row comes, so a comparison with "ok" then fails.
QString integrity(const QString& path) {
    sqlite::Database raw;
    if (!raw.openFile(path, false))
        return raw.errorMessage();
    sqlite::Statement check(raw, "PRAGMA integrity_check");
    return check.step() ? check.text(0) : raw.errorMessage();
}

// Empty when the file cannot be read.
QByteArray fileHash(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

} // namespace

class TestNotesReliability : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void killedWhileSavingLosesNothingSaved_data();
    void killedWhileSavingLosesNothingSaved();
    void twoConnectionsSeeEachOther();
    void twoProcessesWriteAtOnce();
    void refusesFilesItMustNotTouch_data();
    void refusesFilesItMustNotTouch();
    void readOnlyFolder();
};

void TestNotesReliability::killedWhileSavingLosesNothingSaved_data() {
    QTest::addColumn<int>("killAfterIds");
    // From before the first commit ends to deep into the run; each round also
    // kills at a moment of the machine's choosing.
    for (const int after : {0, 1, 7, 40, 150, 400})
        QTest::addRow("after %d ids", after) << after;
}

// Three writers in turn append to one file and are each killed; printed ids accumulate in saved
// across rounds. Each round waits for killAfterIds + round ids (round 2 of "after 7 ids" waits for
// 9), and the row for 0 kills right after start.
void TestNotesReliability::killedWhileSavingLosesNothingSaved() {
    QFETCH(int, killAfterIds);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("notes.sqlite"));
    QSet<QString> saved;
    for (int round = 0; round < 3; ++round) {
        QProcess writer;
        writer.start(Writer, {QStringLiteral("write"), path, QStringLiteral("100000"),
                              QStringLiteral("killed")});
        QVERIFY(writer.waitForStarted());
        QByteArray output;
        // If the writer ends by itself the loop stops, and the CrashExit check below then fails.
        while (ids(output).size() < killAfterIds + round && writer.state() == QProcess::Running) {
            writer.waitForReadyRead(100);
            output += writer.readAllStandardOutput();
        }
        // A random extra 0 to 2999 microseconds, so the kill lands at a point the loop does not
        // pick.
        QThread::usleep(QRandomGenerator::global()->bounded(3000));
        writer.kill(); // SIGKILL
        QVERIFY(writer.waitForFinished());
        QCOMPARE(writer.exitStatus(), QProcess::CrashExit);
        output += writer.readAllStandardOutput();
        saved.unite(ids(output));
        // Every id printed was committed before it was printed.
        const QSet<QString> stored = storedIds(path);
        // The file may hold notes committed but not yet printed, never fewer; the failure message
        // is the difference in counts.
        QVERIFY2(stored.contains(saved), qPrintable(QString::number(saved.size() - stored.size())));
        QCOMPARE(integrity(path), QStringLiteral("ok"));
    }
}

// A note added through one connection is read, changed and removed through the other, and each
// step shows through the first without reopening, its search included.
void TestNotesReliability::twoConnectionsSeeEachOther() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("notes.sqlite"));
    NotesDatabase first;
    NotesDatabase second;
    CORVANE_OPEN_NOTES(first, path);
    CORVANE_OPEN_NOTES(second, path);
    QString error;
    Note note = MakeNote(QStringLiteral("P"), 4, 4, QStringLiteral("from the first"));
    QVERIFY(first.addNote(note, &error));
    std::optional<Note> seen = second.note(note.id);
    QVERIFY(seen);
    seen->body = QStringLiteral("changed by the second");
    QVERIFY2(second.updateNote(*seen, &error), qPrintable(error));
    QCOMPARE(first.note(note.id)->body, QStringLiteral("changed by the second"));
    QList<Note> found;
    QVERIFY(first.search(QStringLiteral("second"), 0, &found, &error));
    QCOMPARE(found.size(), 1);
    QVERIFY(second.removeNote(note.id, &error));
    QVERIFY(first.notes().isEmpty());
}

// Two writers add notes to one file while this process reads it; the count seen here must never
// drop.
void TestNotesReliability::twoProcessesWriteAtOnce() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("notes.sqlite"));
    {
        NotesDatabase db; // made before, so neither writer makes the schema
        CORVANE_OPEN_NOTES(db, path);
    }
    QProcess one;
    QProcess two;
    one.start(Writer, {QStringLiteral("write"), path, QStringLiteral("150"), QStringLiteral("one")});
    two.start(Writer, {QStringLiteral("write"), path, QStringLiteral("150"), QStringLiteral("two")});
    // And this process reads meanwhile.
    NotesDatabase reader;
    CORVANE_OPEN_NOTES(reader, path);
    qsizetype lastSeen = 0;
    // Each waitForFinished(20) waits at most 20 ms, so the count is read again within about 40 ms.
    while (one.state() != QProcess::NotRunning || two.state() != QProcess::NotRunning) {
        const qsizetype now = reader.notes().size();
        QVERIFY(now >= lastSeen);
        lastSeen = now;
        one.waitForFinished(20);
        two.waitForFinished(20);
    }
    QCOMPARE(one.exitStatus(), QProcess::NormalExit);
    QCOMPARE(two.exitStatus(), QProcess::NormalExit);
    QCOMPARE(one.exitCode(), 0);
    QCOMPARE(two.exitCode(), 0);
    const QSet<QString> written =
        ids(one.readAllStandardOutput()).unite(ids(two.readAllStandardOutput()));
    // Both writers get the same count argument, so each should print 120 + 30 * 20 = 720 distinct
    // ids; a union of 1440 also means no id came from both.
    QCOMPARE(written.size(), 2 * (120 + 30 * 20));
    QCOMPARE(storedIds(path), written);
    QCOMPARE(integrity(path), QStringLiteral("ok"));
    QList<Note> found;
    QString error;
    QVERIFY(reader.search(QStringLiteral("two"), 0, &found, &error));
    // The search for "two" must find as many notes as one writer printed.
    QCOMPARE(found.size(), 120 + 30 * 20);
}

// When sql is empty the bytes are written as they are; otherwise the SQL makes a real SQLite file.
// reason is text the open error must contain.
void TestNotesReliability::refusesFilesItMustNotTouch_data() {
    QTest::addColumn<QByteArray>("sql");      // to make an SQLite file; empty: write bytes
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    QTest::newRow("not a database") << QByteArray() << QByteArray(8192, 'x')
                                    << QStringLiteral("not a database");
    QByteArray header("SQLite format 3");
    header.append('\0');
    QTest::newRow("damaged header") << QByteArray() << header + QByteArray(4000, '\x7f')
                                    << QStringLiteral("cannot be used");
    QTest::newRow("newer schema")
        << QByteArray("CREATE TABLE notes(x); PRAGMA application_id = 1131826804; "
                      "PRAGMA user_version = 99;")
        << QByteArray() << QStringLiteral("newer version of Corvane (schema 99");
    QTest::newRow("another program's database")
        << QByteArray("CREATE TABLE accounts(x); INSERT INTO accounts VALUES(1);") << QByteArray()
        << QStringLiteral("not a Corvane notes database");
}

// A refused file must stay byte for byte as it was, gain no -wal file, and leave the database
// closed so later writes through it fail too.
void TestNotesReliability::refusesFilesItMustNotTouch() {
    QFETCH(QByteArray, sql);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("notes.sqlite"));
    if (sql.isEmpty()) {
        writeFile(dir.path(), QStringLiteral("notes.sqlite"), bytes);
    } else {
        sqlite::Database make;
        QVERIFY(make.openFile(path, true));
        QVERIFY(make.exec(sql.constData()));
    }
    const QByteArray before = fileHash(path);
    NotesDatabase db;
    QString error;
    QVERIFY(!db.open(path, &error));
    QVERIFY2(error.contains(reason), qPrintable(error));
    QVERIFY(error.contains(path));
    QVERIFY(!db.isOpen());
    Note note = MakeNote(QStringLiteral("P"), 1, 1, QStringLiteral("x"));
    QVERIFY(!db.addNote(note, &error)); // and nothing is written through it later
    QCOMPARE(fileHash(path), before);
    // SQLite's write-ahead log would appear as PATH-wal beside the file; none may be made.
    QVERIFY(!QFile::exists(path + QStringLiteral("-wal")));
}

// A folder the user may not write in: run as another user when the tests run
// as root, who may write anywhere.
void TestNotesReliability::readOnlyFolder() {
    QTemporaryDir dir;
    QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                                  QFileDevice::ReadOther | QFileDevice::ExeOther |
                                                  QFileDevice::ReadGroup | QFileDevice::ExeGroup));
    const QString path = dir.filePath(QStringLiteral("notes.sqlite"));
    QProcess open;
    // Root ignores permissions, so the child drops to group and user 65534 between fork and exec,
    // group first since it can no longer be changed once root is given up; a failed switch ends
    // the child with 3, failing the exit-code check.
    if (::geteuid() == 0)
        open.setChildProcessModifier([] {
            if (::setgid(65534) != 0 || ::setuid(65534) != 0)
                ::_exit(3);
        });
    open.start(Writer, {QStringLiteral("open"), path});
    QVERIFY(open.waitForFinished());
    QCOMPARE(open.exitCode(), 1);
    // The message is read from standard output and must name the path.
    const QString message = QString::fromUtf8(open.readAllStandardOutput());
    QVERIFY2(message.contains(path) && message.contains(QStringLiteral("works without notes")),
             qPrintable(message));
    QVERIFY(!QFile::exists(path));
    // Write permission is given back so QTemporaryDir can remove the folder.
    QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                  QFileDevice::ExeOwner));
}

QTEST_GUILESS_MAIN(TestNotesReliability)
#include "tst_notesreliability.moc"

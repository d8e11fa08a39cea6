/*
 * Runs TreatDataOrig on temporary folders of table files and checks which files become tables, in
 * what order and under what names, which messages it reports, and what each loaded table answers.
 * The helper treat() hands it an empty Tables holder, collects each reported message through a
 * callback, then reads back the names of the tables left in the list. Each test writes its folder
 * with test::writeFile before calling treat(). Each test compares the list of names before it
 * indexes into Correspondances, so every index refers to a known table.
 */
#include "WorkedExample.h"
#include "correspondence/Correspondance.h"
#include "support/DataFixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

using namespace corvane;
using namespace Qt::Literals::StringLiterals;

namespace {

// What one TreatDataOrig call left behind: the tables' names and the messages passed to the
// callback, in the order they were reported.
struct Loaded {
    QStringList names; // table names in Correspondances order
    QStringList messages;
};

// The list TreatDataOrig fills, kept by the test so that later checks can query each table by its
// index.
struct Tables {
    QList<Correspondance> Correspondances;
};

// Messages are gathered as they are reported. Names are read only after the call, so they include
// the empty tables kept for files that failed to load.
Loaded treat(Tables& app, const QString& folder) {
    Loaded loaded;
    TreatDataOrig(folder, app.Correspondances,
                  [&](const QString& message) { loaded.messages.append(message); });
    for (const Correspondance& table : std::as_const(app.Correspondances))
        loaded.names.append(table.Name);
    return loaded;
}

// The message expected for a file that could not be read: the fixed prefix, then the path with the
// platform's native separators, so a slash path shows backslashes on Windows.
QString dataError(const QString& path) {
    return u"Data error ! Data: "_s + QDir::toNativeSeparators(path);
}

} // namespace

// Each slot builds its own temporary folder, so no table or message carries over from one test to
// the next.
class TestTreatDataOrig : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void entriesAndNames();
    void unopenableEntriesReportedAndLoadingGoesOn();
    void unreadableFile();
    void overlongLine_data();
    void overlongLine();
    void noTables_data();
    void noTables();
    void tablesAreIndependent();
};

// Only names ending in ".txt" (any letter case) are tables, taken in name
// order without regard to letter case; the name loses its first ".txt".
void TestTreatDataOrig::entriesAndNames() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.filePath(u"Correspondances"_s);
    // Of these seven entries, readme.md and the bare "txt" lack the ending and are skipped,
    // notes.TXT counts despite its capitals, and a.txt.txt gives the name a.txt.
    test::writeFile(folder, u"PTL.txt"_s, test::workedExample);
    test::writeFile(folder, u"notes.TXT"_s, "P=001\tC=007\n");
    test::writeFile(folder, u"a.txt.txt"_s, "P=001\n");
    test::writeFile(folder, u"B.txt"_s, "P=001\n");
    test::writeFile(folder, u"readme.md"_s, "P=001\n");
    test::writeFile(folder, u"txt"_s, "P=001\n");
    test::writeFile(folder, u"empty.txt"_s, {});

    Tables app;
    const Loaded loaded = treat(app, folder);
    QCOMPARE(loaded.messages, QStringList{});
    // B before empty, and notes before PTL, shows that the sort ignores letter case; a
    // case-sensitive order would put B and PTL first.
    QCOMPARE(loaded.names, (QStringList{u"a.txt"_s, u"B"_s, u"empty"_s, u"notes"_s, u"PTL"_s}));

    const Correspondance& ptl = app.Correspondances[4];
    // P 003 stands in two rows of the worked example, so each column lists two groups joined by
    // commas, and the columns are separated by carriage returns.
    QCOMPARE(ptl.getCorrespondance(u"P"_s, u"003"_s), u"P\t003,003\rT\t003,004\rL\t002,002"_s);
    QCOMPARE(app.Correspondances[3].getCorrespondance(u"C"_s, u"007"_s), u"P\t001\rC\t007"_s);
    // The empty file still gives a table in its place, only with no columns.
    QVERIFY(app.Correspondances[2].Items.isEmpty());
}

// A folder or a link to nothing named like a table cannot be opened: it is
// reported, keeps an empty table in its place and the next file still loads.
void TestTreatDataOrig::unopenableEntriesReportedAndLoadingGoesOn() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.filePath(u"Correspondances"_s);
    test::writeFile(folder, u"a.txt"_s, "P=001\n");
    // m.txt is a directory and n.txt a symbolic link to a path that is never created; both match
    // the table pattern but neither opens.
    QVERIFY(QDir(folder).mkdir(u"m.txt"_s));
    QVERIFY(QFile::link(dir.filePath(u"nowhere"_s), QDir(folder).filePath(u"n.txt"_s)));
    test::writeFile(folder, u"z.txt"_s, test::workedExample);

    Tables app;
    const Loaded loaded = treat(app, folder);
    QCOMPARE(loaded.names, (QStringList{u"a"_s, u"m"_s, u"n"_s, u"z"_s}));
    QCOMPARE(loaded.messages, (QStringList{dataError(QDir(folder).filePath(u"m.txt"_s)),
                                           dataError(QDir(folder).filePath(u"n.txt"_s))}));
    QVERIFY(app.Correspondances[1].Items.isEmpty());
    // The table left for the dangling link answers None, as any table does for an entry it lacks.
    QCOMPARE(app.Correspondances[2].getCorrespondance(u"P"_s, u"001"_s), u"None"_s);
    // z.txt, loaded after both failures, holds the worked example's three columns.
    QCOMPARE(app.Correspondances[3].Items.size(), 3);
}

void TestTreatDataOrig::unreadableFile() {
    if (geteuid() == 0)
        QSKIP("file permissions do not stop the superuser from reading");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = test::writeFile(dir.path(), u"locked.txt"_s, "P=001\n");
    test::writeFile(dir.path(), u"open.txt"_s, "P=001\n");
    // With every permission removed, opening fails for an ordinary user; the superuser check above
    // skips the case where it would not.
    QVERIFY(QFile::setPermissions(file, QFileDevice::Permissions{}));

    Tables app;
    const Loaded loaded = treat(app, dir.path());
    QCOMPARE(loaded.names, (QStringList{u"locked"_s, u"open"_s}));
    QCOMPARE(loaded.messages, QStringList{dataError(file)});
    QVERIFY(app.Correspondances[0].Items.isEmpty());
    // The empty table kept for locked.txt holds index 0, so open.txt's one column sits at index 1.
    QCOMPARE(app.Correspondances[1].Items.size(), 1);
}

// A line longer than any table's (one of 50 MB, generated here) stops the
// reading of its file: the message names the file and says why, the rows
// before the line are kept, and the next table loads.
void TestTreatDataOrig::overlongLine_data() {
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("kept"); // P 001's answer in the table
    // line is the 1-based number of the overlong line that the message names: 1 with nothing
    // before it, 3 after two rows.
    QTest::newRow("the only line") << QByteArray() << 1 << u"None"_s;
    QTest::newRow("after two rows")
        << QByteArray("P=001\tT=001\nP=002\tT=003\n") << 3 << u"P\t001\rT\t001"_s;
}

void TestTreatDataOrig::overlongLine() {
    QFETCH(QByteArray, before);
    QFETCH(int, line);
    QFETCH(QString, kept);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = test::writeFile(
        dir.path(), u"long.txt"_s, before + "P=" + QByteArray(50 << 20, '1') + "\tT=001\n");
    test::writeFile(dir.path(), u"next.txt"_s, "P=001\tT=002\n");

    Tables app;
    const Loaded loaded = treat(app, dir.path());
    QCOMPARE(loaded.names, (QStringList{u"long"_s, u"next"_s}));
    QCOMPARE(loaded.messages,
             QStringList{dataError(file) +
                         u"\nline %1 is longer than the 4 MiB limit for a line of a data file"_s
                             .arg(line)});
    QCOMPARE(app.Correspondances[0].getCorrespondance(u"P"_s, u"001"_s), kept);
    QCOMPARE(app.Correspondances[1].getCorrespondance(u"P"_s, u"001"_s), u"P\t001\rT\t002"_s);
}

void TestTreatDataOrig::noTables_data() {
    QTest::addColumn<bool>("exists");
    QTest::newRow("missing folder") << false;
    QTest::newRow("empty folder") << true;
}

void TestTreatDataOrig::noTables() {
    QFETCH(bool, exists);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.filePath(u"Correspondances"_s);
    if (exists)
        QVERIFY(QDir().mkpath(folder));
    Tables app;
    const Loaded loaded = treat(app, folder);
    QCOMPARE(loaded.names, QStringList{});
    QCOMPARE(loaded.messages, QStringList{});
    QVERIFY(app.Correspondances.isEmpty());
}

// Two files sharing column names give two tables, each with its own rows.
void TestTreatDataOrig::tablesAreIndependent() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    test::writeFile(dir.path(), u"one.txt"_s, "P=001\tT=001\nP=002\tT=002\n");
    test::writeFile(dir.path(), u"two.txt"_s, "T=009\nP=002\tT=005\n");
    Tables app;
    const Loaded loaded = treat(app, dir.path());
    QCOMPARE(loaded.names, (QStringList{u"one"_s, u"two"_s}));
    QCOMPARE(app.Correspondances[0].getCorrespondance(u"P"_s, u"002"_s), u"P\t002\rT\t002"_s);
    // The columns come in the order they first appear in this file, so T, from its first line,
    // comes before P, and nothing from one.txt mixes in.
    QCOMPARE(app.Correspondances[1].getCorrespondance(u"P"_s, u"002"_s), u"T\t005\rP\t002"_s);
}

QTEST_GUILESS_MAIN(TestTreatDataOrig)
#include "tst_treatdataorig.moc"

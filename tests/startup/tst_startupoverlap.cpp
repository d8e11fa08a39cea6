// Start-up loads each witness while the archive is still being extracted:
// the data, the problems and the messages must be those of loading the
// extracted folder afterwards, whatever the order of the archive's entries
// and whatever is wrong with them; a witness is never read before its files
// are out.

#include "DataSetCompare.h"
#include "StartupMachine.h"
#include "base/BuildConfig.h"
#include "startup/ThisApp.h"
#include "startup/WitnessLoader.h"
#include "support/DataFixture.h"
#include "support/ZipBuilder.h"
#include "support/ZipDamage.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

using namespace corvane;
using namespace Qt::Literals::StringLiterals;
using corvane::test::Machine;
using corvane::test::writeFile;
using corvane::test::ZipBuilder;

namespace {

enum class Change { None, NoWitnessFolder, FaultyLines, NoTable, DamagedEntry };

// The small data set with one thing wrong, packed with its entries in the
// given order ("sorted" or "reversed": the first witness out last).
void writeArchive(const Machine& machine, Change change, bool reversed) {
    QTemporaryDir tree;
    test::writeSmallDataSet(tree.path());
    const QString data = tree.filePath(QStringLiteral("Data"));
    if (change == Change::NoWitnessFolder)
        QDir(data + QStringLiteral("/Manuscripts/V7")).removeRecursively();
    if (change == Change::FaultyLines) {
        writeFile(data, QStringLiteral("Manuscripts/T/LV.txt"), "1\t1,2,3\nno tab here\n2\t4\n");
        QFile::remove(data + QStringLiteral("/Manuscripts/O/ML.txt"));
    }
    if (change == Change::NoTable)
        QDir(data + QStringLiteral("/Correspondances")).removeRecursively();
    QStringList files;
    for (QDirIterator it(data, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        files << it.next();
    std::sort(files.begin(), files.end());
    if (reversed)
        std::reverse(files.begin(), files.end());
    ZipBuilder builder(QString::fromUtf8(build::DataPassword));
    for (const QString& file : files)
        builder.add(QDir(tree.path()).relativeFilePath(file), test::readFile(file));
    QVERIFY(builder.write(machine.archive()));
    if (change == Change::DamagedEntry)
        QVERIFY(
            test::damageEntry(machine.archive(), QStringLiteral("Data/Manuscripts/P/VL.txt"), 8));
}

} // namespace

class TestStartupOverlap : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void sameDataAsLoadingAfterExtraction_data() {
        QTest::addColumn<Change>("change");
        QTest::addColumn<bool>("reversed");
        for (const bool reversed : {false, true}) {
            const char* order = reversed ? "reversed" : "sorted";
            QTest::addRow("intact, %s", order) << Change::None << reversed;
            QTest::addRow("witness folder missing, %s", order)
                << Change::NoWitnessFolder << reversed;
            QTest::addRow("faulty lines, %s", order) << Change::FaultyLines << reversed;
            QTest::addRow("no tables, %s", order) << Change::NoTable << reversed;
            QTest::addRow("damaged entry, %s", order) << Change::DamagedEntry << reversed;
        }
    }

    void sameDataAsLoadingAfterExtraction() {
        QFETCH(Change, change);
        QFETCH(bool, reversed);
        Machine machine;
        writeArchive(machine, change, reversed);
        if (QTest::currentTestFailed())
            return;

        ThisApp app;
        QCOMPARE(app.OpenThis(machine.paths, machine.sink()), StartupOutcome::Ready);
        QVERIFY(app.data());

        // The same files loaded in one thread, in order, once all are out.
        QStringList messages;
        const auto expected =
            LoadedData::load(app.DataFolder, [&](const QString& m) { messages << m; });
        test::compareLoadedData(*app.data(), *expected);
        // Same messages too: the one summary, if any, is the last.
        QCOMPARE(machine.messages.mid(0, messages.size()), messages);
        app.Close();
    }

    void witnessWaitsForItsLastEntry() {
        // P depends on entry 3; its files appear only then. Read earlier, it
        // would report a missing folder.
        QTemporaryDir tree;
        test::writeSmallDataSet(tree.path());
        const QString manuscripts = tree.filePath(QStringLiteral("Data/Manuscripts"));
        const QString hidden = tree.filePath(QStringLiteral("P-later"));
        QVERIFY(QDir().rename(manuscripts + QStringLiteral("/P"), hidden));
        QList<qsizetype> readyAfter(Sigla().size(), -1);
        readyAfter[0] = 3;

        WitnessLoader loader(manuscripts, readyAfter, nullptr);
        loader.entryDone(2); // not yet
        QVERIFY(QDir().rename(hidden, manuscripts + QStringLiteral("/P")));
        loader.entryDone(3);
        LoadedData data;
        loader.finish(data);
        QCOMPARE(data.Problems, LoadProblems());
        QCOMPARE(data.manuscript(u"P")->LVdic.isEmpty(), false);
    }

    void readinessFollowsTheEntriesOnTheWay_data() {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QList<qsizetype>>("expected"); // P, T, L, C, V7, V4, O

        const QList<qsizetype> none(7, -1);
        QTest::newRow("no entries") << QStringList() << none;
        QTest::newRow("own files, the last counts")
            << QStringList{u"Data/Manuscripts/P/LV.txt"_s, u"Data/Manuscripts/T/LV.txt"_s,
                           u"Data/Manuscripts/P/VL.txt"_s}
            << QList<qsizetype>{2, 1, -1, -1, -1, -1, -1};
        QTest::newRow("folders above count for all")
            << QStringList{u"Data/Manuscripts/O/ML.txt"_s, u"Data/"_s, u"Data/Manuscripts/"_s}
            << QList<qsizetype>{2, 2, 2, 2, 2, 2, 2};
        QTest::newRow("capitals and empty fields are ignored")
            << QStringList{u"data//manuscripts/./v4/LV.txt"_s, u"Data/Manuscripts/V7X/LV.txt"_s}
            << QList<qsizetype>{-1, -1, -1, -1, -1, 0, -1};
        QTest::newRow("a file where the folder goes")
            << QStringList{u"Data/Manuscripts/C"_s, u"Data/Correspondances/PTL.txt"_s}
            << QList<qsizetype>{-1, -1, -1, 0, -1, -1, -1};
        QTest::newRow("a \"..\" name makes nothing, a leading slash is harmless")
            << QStringList{u"Data/Manuscripts/L/../L/LV.txt"_s, u"/Data/Manuscripts/L/x"_s}
            << QList<qsizetype>{-1, -1, 1, -1, -1, -1, -1};
    }

    void readinessFollowsTheEntriesOnTheWay() {
        QFETCH(QStringList, entries);
        QFETCH(QList<qsizetype>, expected);
        QCOMPARE(WitnessLoader::readiness(entries, QStringLiteral("Data")), expected);
    }
};

QTEST_GUILESS_MAIN(TestStartupOverlap)
#include "tst_startupoverlap.moc"

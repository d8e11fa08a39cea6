// Start-up and quit over archives that the test builds: the order of the
// folders, the messages, the left-over working folder, the shared working
// folder of two running instances.

#include "StartupMachine.h"
#include "base/BuildConfig.h"
#include "startup/ThisApp.h"
#include "support/DataFixture.h"
#include "support/EnvironmentGuard.h"
#include "support/ZipBuilder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using namespace corvane;
using corvane::test::Machine;
using corvane::test::writeFile;
using corvane::test::ZipBuilder;

// Each slot builds its own Machine, which supplies the start-up paths, the archive location and a
// sink that collects messages, so no test sees another's folders. Each slot then drives ThisApp
// through OpenThis and Close and checks the outcome, the messages and what is left on disk.
class TestStartup : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Without an archive, start-up must stop before it creates anything: the outcome is Quit, no
    // folder is made and DataFolder stays empty.
    void noArchiveQuitsWithoutMakingFolders() {
        Machine machine;
        ThisApp app;
        QCOMPARE(app.OpenThis(machine.paths, machine.sink()), StartupOutcome::Quit);
        // The message ends with the folders that were searched. With these paths only
        // programFolder is listed, so any change to the search list or its order breaks this
        // comparison.
        QCOMPARE(machine.messages,
                 QStringList{QStringLiteral(
                                 "Please put `data.zip' file in the same folder/directory as "
                                 "Corvane.\n\nCorvane looks for a file named exactly \"Data.zip\" "
                                 "(capitals count) in these folders, in this order:\n") +
                             machine.paths.programFolder});
        // Both roots are still empty, which proves the archive is looked for before any folder is
        // created.
        QCOMPARE(QDir(machine.paths.tempFolder).isEmpty(), true);
        QCOMPARE(QDir(machine.paths.preferencesRoot).isEmpty(), true);
        QCOMPARE(app.DataFolder, QString());
        // Close runs here after a start that extracted nothing.
        app.Close(); // nothing to delete, and no failure
    }

    void validArchiveBuildsFoldersAndRegistries() {
        Machine machine;
        machine.writeDataArchive();
        ThisApp app;
        // Ready with an empty message list means the archive opened, was extracted and loaded with
        // no problem reported.
        QCOMPARE(app.OpenThis(machine.paths, machine.sink()), StartupOutcome::Ready);
        QCOMPARE(machine.messages, QStringList());
        QCOMPARE(app.DataFolder, machine.data());
        QCOMPARE(QFileInfo(machine.data() + QStringLiteral("/Manuscripts")).isDir(), true);
        QCOMPARE(QFileInfo(machine.data() + QStringLiteral("/Correspondances")).isDir(), true);
        QCOMPARE(QFileInfo(machine.preferences()).isDir(), true);
        QCOMPARE(app.PreferenceFolder, machine.preferences());
        // data() is a pointer and is dereferenced on the next line, so it is checked for null
        // first.
        QVERIFY(app.data());
        const LoadedData& data = *app.data();
        QCOMPARE(data.ManuscriptsFolder, machine.data() + QStringLiteral("/Manuscripts"));
        QCOMPARE(data.CorrespondancesFolder, machine.data() + QStringLiteral("/Correspondances"));

        // These counts come from the data set that writeDataArchive packs; if that fixture
        // changes, they change with it.
        QCOMPARE(data.ManuscriptDic.size(), 7);
        QCOMPARE(data.DescriptionDic.size(), 9);
        QCOMPARE(data.Correspondances.size(), 1);
        QCOMPARE(data.Correspondances.first().Name, QStringLiteral("PTL"));
    }

    void secondStartReextractsOverLeftovers() {
        Machine machine;
        machine.writeDataArchive();
        const QString lv = machine.data() + QStringLiteral("/Manuscripts/P/LV.txt");
        const QString stale = machine.data() + QStringLiteral("/stale.txt");
        {
            // This instance goes out of scope without Close, so its extracted files stay behind,
            // as after a crash.
            ThisApp first;
            QCOMPARE(first.OpenThis(machine.paths, machine.sink()), StartupOutcome::Ready);
            // An earlier run that did not quit cleanly leaves its files behind.
        }
        const QByteArray original = test::readFile(lv);
        // The new text is longer than the original. If the second start rewrote the file without
        // truncating it, a tail of this text would survive and the comparison below would fail.
        writeFile(machine.data(), QStringLiteral("Manuscripts/P/LV.txt"),
                  "changed by hand and much longer than the original file\n");
        // The archive has no such file, so it can only come from an earlier run.
        writeFile(machine.data(), QStringLiteral("stale.txt"), "left over\n");

        ThisApp second;
        QCOMPARE(second.OpenThis(machine.paths, machine.sink()), StartupOutcome::Ready);
        QCOMPARE(machine.messages, QStringList());
        // The file has its archived bytes again, so the second start extracted afresh rather than
        // trusting what was there.
        QCOMPARE(test::readFile(lv), original);
        // Nothing of the earlier run is read as this archive's data.
        QCOMPARE(QFileInfo::exists(stale), false);
    }

    // Every entry lies under Other, so the archive has no Data folder. The outcome is DataMissing
    // with one fixed error message. By then the preferences folder already exists, and after Close
    // the working folder is still there.
    void archiveWithoutDataFolder() {
        Machine machine;
        // The archive is encrypted with the build's password, so it opens like a real one; only
        // its layout is wrong.
        QVERIFY(ZipBuilder(QString::fromUtf8(build::DataPassword))
                    .add(QStringLiteral("Other/Manuscripts/P/LV.txt"), "1\t1\n")
                    .write(machine.archive()));
        ThisApp app;
        QCOMPARE(app.OpenThis(machine.paths, machine.sink()), StartupOutcome::DataMissing);
        QCOMPARE(machine.messages, QStringList{QStringLiteral("Error: ThisAp/OpenThis")});
        QCOMPARE(QFileInfo(machine.preferences()).isDir(), true);
        QCOMPARE(app.PreferenceFolder, machine.preferences());
        // No data set: no witnesses, descriptions or tables.
        QCOMPARE(app.data(), nullptr);
        app.Close();
        QCOMPARE(QFileInfo(machine.work()).isDir(), true);
    }

    // An entry named Data that is a plain file counts as missing data, and nothing appears at the
    // data path.
    void dataAsFileIsMissingData() {
        Machine machine;
        QVERIFY(ZipBuilder(QString::fromUtf8(build::DataPassword))
                    .add(QStringLiteral("Data"), "not a folder")
                    .write(machine.archive()));
        ThisApp app;
        QCOMPARE(app.OpenThis(machine.paths, machine.sink()), StartupOutcome::DataMissing);
        QCOMPARE(machine.messages, QStringList{QStringLiteral("Error: ThisAp/OpenThis")});
        app.Close();
        // An entry outside the folder "Data" is never extracted, "Data" itself neither.
        QCOMPARE(QFileInfo::exists(machine.data()), false);
    }

    // Close removes only the extracted data; the working folder that held it and the preferences
    // folder stay.
    void quitDeletesDataButNotWorkingFolder() {
        Machine machine;
        machine.writeDataArchive();
        ThisApp app;
        QCOMPARE(app.OpenThis(machine.paths, machine.sink()), StartupOutcome::Ready);
        app.Close();
        QCOMPARE(QFileInfo::exists(machine.data()), false);
        QCOMPARE(QFileInfo(machine.work()).isDir(), true);
        QCOMPARE(QFileInfo(machine.preferences()).isDir(), true);
    }

    // A second start while the first instance runs reuses the extracted folder instead of
    // rewriting it. The folder goes only when the last instance closes, and the next start
    // extracts again.
    void twoInstancesShareTheWorkingFolder() {
        Machine machine;
        machine.writeDataArchive();
        const QString lv = machine.data() + QStringLiteral("/Manuscripts/P/LV.txt");

        ThisApp first;
        QCOMPARE(first.OpenThis(machine.paths, machine.sink()), StartupOutcome::Ready);
        // Stands for a file the first instance is reading: a second start must
        // not rewrite it under it.
        writeFile(machine.data(), QStringLiteral("Manuscripts/P/LV.txt"), "1\t1,2\n");

        ThisApp second;
        QCOMPARE(second.OpenThis(machine.paths, machine.sink()), StartupOutcome::Ready);
        QCOMPARE(machine.messages, QStringList());
        // The hand-written bytes are unchanged, so the second start did not extract over the
        // running instance.
        QCOMPARE(test::readFile(lv), QByteArray("1\t1,2\n"));
        QCOMPARE(second.data()->ManuscriptDic.size(), 7);

        // The second instance still uses the folder, so closing the first must leave it in place.
        first.Close();
        QCOMPARE(QFileInfo(machine.data()).isDir(), true);
        second.Close();
        QCOMPARE(QFileInfo::exists(machine.data()), false);

        // With nobody else running, the next start extracts afresh.
        ThisApp third;
        QCOMPARE(third.OpenThis(machine.paths, machine.sink()), StartupOutcome::Ready);
        QCOMPARE(test::readFile(lv).isEmpty(), false);
        // The content differs from the hand-written text, so the file came from the archive again.
        QVERIFY(test::readFile(lv) != QByteArray("1\t1,2\n"));
        third.Close();
    }

    // Each row names one way the working folder's place is taken and the phrase the message must
    // contain for it.
    void unusableWorkingFolderIsReported_data() {
        QTest::addColumn<bool>("symlink");
        QTest::addColumn<QString>("cause");
        QTest::newRow("file in the way")
            << false << QStringLiteral("a file of that name is in the way");
        QTest::newRow("symbolic link") << true << QStringLiteral("it is a symbolic link");
    }

    void unusableWorkingFolderIsReported() {
        QFETCH(bool, symlink);
        QFETCH(QString, cause);
        Machine machine;
        machine.writeDataArchive();
        // The link row points the working folder's path at a folder named elsewhere. The other row
        // puts a plain file named CorvaneData in the temp folder, at the name the working folder
        // would take.
        if (symlink) {
            QDir(machine.root.path()).mkdir(QStringLiteral("elsewhere"));
            QVERIFY(
                QFile::link(machine.root.filePath(QStringLiteral("elsewhere")), machine.work()));
        } else {
            writeFile(machine.paths.tempFolder, QStringLiteral("CorvaneData"), "a file");
        }
        ThisApp app;
        QCOMPARE(app.OpenThis(machine.paths, machine.sink()), StartupOutcome::Quit);
        QCOMPARE(machine.messages.size(), 1);
        // The path is compared in native separators, because that is how the message writes it.
        QVERIFY2(machine.messages.first().contains(QDir::toNativeSeparators(machine.work())),
                 qPrintable(machine.messages.first()));
        QVERIFY2(machine.messages.first().contains(cause), qPrintable(machine.messages.first()));
        // In the link row, this shows that nothing was extracted through the link.
        QCOMPARE(QDir(machine.root.filePath(QStringLiteral("elsewhere"))).isEmpty(), true);
        app.Close();
    }

    // A missing table and a malformed line are reported together in one message, and loading goes
    // on past both.
    void loadProblemsAreReportedTogether() {
        Machine machine;
        QTemporaryDir tree;
        test::writeSmallDataSet(tree.path());
        QVERIFY(QFile::remove(tree.filePath(QStringLiteral("Data/Manuscripts/T/VL.txt"))));
        writeFile(tree.path(), QStringLiteral("Data/Manuscripts/L/ML.txt"), "1\t1\nbroken\n2\t2\n");
        QVERIFY(ZipBuilder(QString::fromUtf8(build::DataPassword))
                    .addTree(tree.filePath(QStringLiteral("Data")))
                    .write(machine.archive()));
        ThisApp app;
        QCOMPARE(app.OpenThis(machine.paths, machine.sink()), StartupOutcome::Ready);
        QCOMPARE(machine.messages.size(), 1);
        const QString& message = machine.messages.first();
        QVERIFY2(message.contains(QDir::toNativeSeparators(
                     machine.data() + QStringLiteral("/Manuscripts/T/VL.txt"))),
                 qPrintable(message));
        // A faulty line is reported as the file path, a colon and the line number, here ":2".
        QVERIFY2(message.contains(QDir::toNativeSeparators(
                                      machine.data() + QStringLiteral("/Manuscripts/L/ML.txt")) +
                                  QStringLiteral(":2")),
                 qPrintable(message));
        // The rest still loaded.
        QCOMPARE(app.data()->ManuscriptDic.size(), 7);
        // L's EMLdic is keyed by the first field of a line, so the line after the broken one
        // yields the key "2" with the value "2".
        QCOMPARE(app.data()->manuscript(u"L")->EMLdic.value(QStringLiteral("2")),
                 QStringLiteral("2"));
    }

    // A run that only searches loads the texts and the maps from each witness
    // to the reference edition, the same as a full load gives them, and
    // leaves the rest (and the problems of the rest) unread.
    void searchScopeLoadsWhatASearchReads_data() {
        // The two rows differ only in the scope set before loading.
        QTest::addColumn<bool>("searchOnly");
        QTest::newRow("everything") << false;
        QTest::newRow("what a search reads") << true;
    }
    // LoadData reads an already extracted folder, with no archive involved. In both scopes the
    // faulty line in ML.txt is reported. The missing VL.txt and the tables are read only when
    // everything is loaded.
    void searchScopeLoadsWhatASearchReads() {
        QFETCH(bool, searchOnly);
        QTemporaryDir tree;
        test::writeSmallDataSet(tree.path());
        QVERIFY(QFile::remove(tree.filePath(QStringLiteral("Data/Manuscripts/T/VL.txt"))));
        writeFile(tree.path(), QStringLiteral("Data/Manuscripts/L/ML.txt"), "1\t1\nbroken\n2\t2\n");
        const QString data = tree.filePath(QStringLiteral("Data"));
        QStringList messages;
        ThisApp app;
        // The scope is set before LoadData, because that call does the reading.
        app.setDataScope(searchOnly ? DataScope::Search : DataScope::Everything);
        QCOMPARE(app.LoadData(data, [&](const QString& m) { messages.append(m); }),
                 StartupOutcome::Ready);
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages.first().contains(QStringLiteral("ML.txt:2")),
                 qPrintable(messages.first()));
        QCOMPARE(messages.first().contains(QStringLiteral("VL.txt")), !searchOnly);
        QCOMPARE(app.data()->ManuscriptDic.size(), 7);
        QCOMPARE(app.data()->Correspondances.size(), searchOnly ? 0 : 1);
        // The reference for each witness is a ManuscriptObj built directly from the same folder,
        // so it holds every table a full load reads.
        const QString manuscripts = LoadedData::manuscriptsFolderOf(data);
        for (const QString& siglum : {QStringLiteral("P"), QStringLiteral("L")}) {
            const ManuscriptObj full(siglum, manuscripts);
            const ManuscriptObj* loaded = app.data()->manuscript(siglum);
            QVERIFY(loaded);
            QCOMPARE(loaded->TextFi, full.TextFi);
            QCOMPARE(loaded->EMLdic, full.EMLdic);
            QCOMPARE(loaded->EMVdic, full.EMVdic);
            for (const auto& [part, whole] :
                 {std::pair{&loaded->LVdic, &full.LVdic}, std::pair{&loaded->VLdic, &full.VLdic},
                  std::pair{&loaded->MELdic, &full.MELdic},
                  std::pair{&loaded->MEVdic, &full.MEVdic}}) {
                // The full object's table must be non-empty, or the emptiness check on the loaded
                // one would prove nothing.
                QVERIFY(!whole->isEmpty());
                QCOMPARE(part->isEmpty(), searchOnly);
                if (!searchOnly)
                    QCOMPARE(*part, *whole);
            }
        }
        app.Close();
    }

    // A table of one line of 50 MB (written here) is refused with its reason
    // in the message; the witnesses and the other tables load.
    void aTableOfOneLongLineIsSkippedWithItsReason() {
        Machine machine;
        QTemporaryDir tree;
        test::writeSmallDataSet(tree.path());
        // Digits that do not compress, so the archive keeps the entry.
        QByteArray digits(50 << 20, Qt::Uninitialized);
        // A fixed seed makes the digits, and so the archive, the same on every run.
        QRandomGenerator random(26);
        for (char& digit : digits)
            digit = char('0' + random.bounded(10));
        writeFile(tree.path(), QStringLiteral("Data/Correspondances/Long.txt"),
                  "P=001\t" + digits + '\n');
        // Clearing the array frees the 50 MiB before the tree is zipped.
        digits.clear();
        QVERIFY(ZipBuilder(QString::fromUtf8(build::DataPassword))
                    .addTree(tree.filePath(QStringLiteral("Data")))
                    .write(machine.archive()));
        ThisApp app;
        QCOMPARE(app.OpenThis(machine.paths, machine.sink()), StartupOutcome::Ready);
        // Exactly one message: a prefix, the native path of the file, a newline and the reason
        // with the line number.
        QCOMPARE(machine.messages,
                 QStringList{QStringLiteral("Data error ! Data: ") +
                             QDir::toNativeSeparators(machine.data() +
                                                      QStringLiteral("/Correspondances/Long.txt")) +
                             QStringLiteral("\nline 1 is longer than the 4 MiB limit for a line "
                                            "of a data file")});
        QCOMPARE(app.data()->ManuscriptDic.size(), 7);
        // The refused table keeps its place at index 0 with no items, while the other table still
        // has its items.
        QCOMPARE(app.data()->Correspondances.size(), 2);
        QVERIFY(app.data()->Correspondances.at(0).Items.isEmpty());
        QVERIFY(!app.data()->Correspondances.at(1).Items.isEmpty());
    }

    // On Unix, StartupPaths::system uses XDG_RUNTIME_DIR as the temp folder when it is set.
    // Without it, the temp folder is a private directory under TMPDIR with no group or other
    // rights. A symbolic link at that name makes system fail with the path in the error.
    void privateTemporaryFolder() {
#ifdef Q_OS_UNIX
        QTemporaryDir tmp;
        const test::EnvironmentGuard environment{"TMPDIR", "XDG_RUNTIME_DIR"};
        qputenv("TMPDIR", QFile::encodeName(tmp.path()));

        QVERIFY(QDir(tmp.path()).mkdir(QStringLiteral("runtime")));
        // The runtime folder gets owner-only rights before XDG_RUNTIME_DIR points at it.
        QVERIFY(QFile::setPermissions(tmp.path() + QStringLiteral("/runtime"),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(tmp.path() + QStringLiteral("/runtime")));
        QString error;
        std::optional<StartupPaths> paths = StartupPaths::system(&error);
        QVERIFY(paths.has_value());
        QCOMPARE(paths->tempFolder, tmp.path() + QStringLiteral("/runtime"));

        qunsetenv("XDG_RUNTIME_DIR");
        paths = StartupPaths::system(&error);
        QVERIFY2(paths.has_value(), qPrintable(error));
        const QFileInfo folder(paths->tempFolder);
        QCOMPARE(folder.isDir(), true);
        QCOMPARE(folder.isSymLink(), false);
        // Masking with every group and other bit must leave no permissions at all.
        QCOMPARE(folder.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                         QFile::ReadOther | QFile::WriteOther | QFile::ExeOther),
                 QFile::Permissions());

        // A link planted under the expected name is refused.
        QVERIFY(QDir(paths->tempFolder).removeRecursively());
        QDir(tmp.path()).mkdir(QStringLiteral("trap"));
        QVERIFY(QFile::link(tmp.filePath(QStringLiteral("trap")), folder.filePath()));
        paths = StartupPaths::system(&error);
        QCOMPARE(paths.has_value(), false);
        QVERIFY2(error.contains(QDir::toNativeSeparators(folder.filePath())), qPrintable(error));
#else
        QSKIP("The private temporary folder is checked on Unix systems only.");
#endif
    }
};

// QTEST_GUILESS_MAIN runs the slots with a QCoreApplication, so no GUI is needed.
QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"

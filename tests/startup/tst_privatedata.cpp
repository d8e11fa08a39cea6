// What start-up leaves on disk and what it reads: no decrypted text after a
// failed extraction or a crashed run, no archive entry outside "Data" (so none
// reaches the instance locks), no data read that this start did not extract
// or verify, and a runtime folder used only when it is private.

#include "StartupMachine.h"
#include "startup/ThisApp.h"
#include "support/EnvironmentGuard.h"
#include "support/ZipDamage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>
#include <unistd.h>

using namespace corvane;
using namespace corvane::test;
using namespace Qt::Literals::StringLiterals;

namespace {

const QStringList LockFiles = {u".instances.lock"_s, u".setup.lock"_s};

// Everything in the working folder apart from the lock files.
QStringList leftInWorkFolder(const Machine& machine) {
    QStringList items =
        QDir(machine.work())
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                       QDir::Name);
    for (const QString& lock : LockFiles)
        items.removeAll(lock);
    return items;
}

} // namespace

class TestPrivateData : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // An entry that cannot become a file (it clashes with a file of an
    // earlier entry, or its name is longer than a file name may be) gives
    // nothing, is named in the one message of start-up, and the rest of the
    // data set loads.
    void entryThatCannotBeWrittenIsSkipped_data() {
        QTest::addColumn<QString>("entryName"); // the entry whose output cannot be written
        QTest::addColumn<QString>("reason");    // part of the message about it
        QTest::newRow("file/folder clash")
            << u"Data/Manuscripts/P/LV.txt/x.txt"_s << u"a file, not a folder"_s;
        QTest::newRow("name too long")
            << u"Data/"_s + QString(300, u'n') << u"longer than 255 bytes"_s;
    }
    void entryThatCannotBeWrittenIsSkipped() {
        QFETCH(QString, entryName);
        QFETCH(QString, reason);
        Machine machine;
        machine.writeDataArchive({{entryName, "never written"}});
        ThisApp app;
        QCOMPARE(app.OpenThis(machine.paths, machine.sink()), StartupOutcome::Ready);
        QCOMPARE(machine.messages.size(), 1);
        QVERIFY2(machine.messages.first().contains(reason), qPrintable(machine.messages.first()));
        QVERIFY(!QFileInfo::exists(machine.work() + u'/' + entryName));
        QVERIFY(app.data());
        QVERIFY(app.data()->manuscript(u"P"));
        app.Close();
        QCOMPARE(leftInWorkFolder(machine), QStringList());
    }

    void quitDeletesPathsOfAnyLength() {
        Machine machine;
        // 25 folders of 200 characters: a path beyond PATH_MAX (4096 bytes).
        QString deep = u"Data"_s;
        for (int level = 0; level < 25; ++level)
            deep += u'/' + QString(200, QChar(u'a' + level));
        machine.writeDataArchive({{deep + u"/deep.txt"_s, "deep"}});
        ThisApp app;
        QCOMPARE(app.OpenThis(machine.paths, machine.sink()), StartupOutcome::Ready);
        QCOMPARE(machine.messages, QStringList());
        app.Close();
        QCOMPARE(leftInWorkFolder(machine), QStringList());
    }

    void entriesOutsideDataReachNeitherLocksNorFolder() {
        Machine machine;
        machine.writeDataArchive({{u".instances.lock"_s, "taken over"},
                                  {u".setup.lock"_s, "taken over"},
                                  {u"junk/bomb.bin"_s, QByteArray(4096, 'x')}});
        ThisApp first;
        QCOMPARE(first.OpenThis(machine.paths, machine.sink()), StartupOutcome::Ready);
        // The entries left out are reported with the other problems of loading.
        QCOMPARE(machine.messages.size(), 1);
        for (const QString& name : LockFiles + QStringList{u"junk/bomb.bin"_s})
            QVERIFY2(machine.messages.first().contains(
                         QDir::toNativeSeparators(machine.work() + u'/' + name) +
                         u": outside the folder Data, not extracted"_s),
                     qPrintable(machine.messages.first()));
        for (const QString& lock : LockFiles)
            QCOMPARE(QFileInfo(machine.work() + u'/' + lock).size(), 0);

        ThisApp second;
        QCOMPARE(second.OpenThis(machine.paths, machine.sink()), StartupOutcome::Ready);
        QVERIFY(second.data());
        // The first to quit leaves the data to the one still running.
        first.Close();
        QCOMPARE(QFileInfo(machine.data() + u"/Manuscripts/P/LV.txt"_s).isFile(), true);
        QCOMPARE(leftInWorkFolder(machine), QStringList({u".extracted"_s, u"Data"_s}));
        second.Close();
        QCOMPARE(leftInWorkFolder(machine), QStringList());
    }

    // A file made from the extracted data for the other instances (the
    // search index) stays while one of them runs, goes with the data, and a
    // crashed run's goes before the data is extracted afresh. Data loaded
    // from a folder shares nothing.
    void sharedFilesGoWithTheData() {
        Machine machine;
        machine.writeDataArchive();
        const auto write = [](const QString& path) {
            QFile file(path);
            return !path.isEmpty() && file.open(QIODevice::WriteOnly) && file.write("made") == 4;
        };
        {
            ThisApp killed;
            QCOMPARE(killed.OpenThis(machine.paths, machine.sink()), StartupOutcome::Ready);
            QVERIFY(write(killed.sharedFile(u"kept"_s)));
        } // ends without quitting, as under kill -9
        ThisApp first;
        QCOMPARE(first.OpenThis(machine.paths, machine.sink()), StartupOutcome::Ready);
        const QString kept = first.sharedFile(u"kept"_s);
        QCOMPARE(QFileInfo::exists(kept), false);
        QCOMPARE(QFileInfo(QFileInfo(kept).path()).permissions() & (QFileDevice::ReadOther |
                                                                      QFileDevice::ReadGroup),
                 QFileDevice::Permissions());
        QVERIFY(write(kept));
        QCOMPARE(first.sharesData(), false);
        QVERIFY(!first.sharedIdentity().isEmpty());

        ThisApp second;
        QCOMPARE(second.OpenThis(machine.paths, machine.sink()), StartupOutcome::Ready);
        QCOMPARE(second.sharesData(), true);
        QCOMPARE(second.sharedIdentity(), first.sharedIdentity());
        QCOMPARE(second.sharedFile(u"kept"_s), kept);
        first.Close();
        QCOMPARE(QFileInfo::exists(kept), true);
        second.Close();
        QCOMPARE(leftInWorkFolder(machine), QStringList());

        ThisApp fromFolder;
        QCOMPARE(fromFolder.LoadData(machine.data(), machine.sink()), StartupOutcome::DataMissing);
        QCOMPARE(fromFolder.sharedFile(u"kept"_s), QString());
        QCOMPARE(fromFolder.sharedIdentity(), QString());
    }

    void crashedRunsDataIsNeverRead_data() {
        QTest::addColumn<bool>("truncated"); // the new archive cut short, else without OLD
        QTest::newRow("new archive without a table") << false;
        QTest::newRow("new archive truncated") << true;
    }
    void crashedRunsDataIsNeverRead() {
        QFETCH(bool, truncated);
        Machine machine;
        machine.writeDataArchive({{u"Data/Correspondances/OLD.txt"_s, "P\tT\n1\t1\n"}});
        {
            ThisApp killed;
            QCOMPARE(killed.OpenThis(machine.paths, machine.sink()), StartupOutcome::Ready);
            QCOMPARE(killed.data()->Correspondances.size(), 2);
        } // ends without quitting, as under kill -9: its data stays
        machine.writeDataArchive();
        if (truncated)
            QVERIFY(truncateFile(machine.archive(), 0.5));

        ThisApp app;
        const StartupOutcome outcome = app.OpenThis(machine.paths, machine.sink());
        QCOMPARE(QFileInfo::exists(machine.data() + u"/Correspondances/OLD.txt"_s), false);
        if (truncated) {
            QCOMPARE(outcome, StartupOutcome::DataMissing);
            QCOMPARE(machine.messages,
                     QStringList({u"Error: ThisAp/OpenThis"_s,
                                  u"Data.zip is truncated: its end is missing."_s}));
            QCOMPARE(app.data(), nullptr);
            QCOMPARE(leftInWorkFolder(machine), QStringList());
        } else {
            QCOMPARE(outcome, StartupOutcome::Ready);
            QCOMPARE(app.data()->Correspondances.size(), 1);
        }
        app.Close();
    }

    void runningInstanceOfAnotherArchiveIsNotRead() {
        Machine machine;
        machine.writeDataArchive();
        ThisApp running;
        QCOMPARE(running.OpenThis(machine.paths, machine.sink()), StartupOutcome::Ready);
        // The archive replaced by a broken copy while the first instance runs.
        QVERIFY(truncateFile(machine.archive(), 0.5));
        ThisApp app;
        QCOMPARE(app.OpenThis(machine.paths, machine.sink()), StartupOutcome::Quit);
        QCOMPARE(app.data(), nullptr);
        QCOMPARE(machine.messages,
                 QStringList{u"Another running Corvane reads data that did not come from "_s +
                             QDir::toNativeSeparators(machine.archive()) +
                             u". Quit it and start Corvane again."_s});
        app.Close();
        // The running instance's data is untouched, and goes when it quits.
        QCOMPARE(QFileInfo(machine.data() + u"/Manuscripts/P/LV.txt"_s).isFile(), true);
        running.Close();
        QCOMPARE(leftInWorkFolder(machine), QStringList());
    }

    void runtimeFolderIsUsedOnlyWhenPrivate_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("used");
        QTest::newRow("private folder") << u"0700"_s << true;
        QTest::newRow("open to all") << u"0777"_s << false;
        QTest::newRow("readable by the group") << u"0750"_s << false;
        QTest::newRow("another user's") << u"other"_s << false;
        QTest::newRow("link to a private folder") << u"link"_s << false;
        QTest::newRow("missing") << u"missing"_s << false;
        QTest::newRow("a file") << u"file"_s << false;
    }
    void runtimeFolderIsUsedOnlyWhenPrivate() {
        QFETCH(QString, kind);
        QFETCH(bool, used);
        QTemporaryDir tmp;
        const EnvironmentGuard environment{"TMPDIR", "XDG_RUNTIME_DIR"};
        qputenv("TMPDIR", QFile::encodeName(tmp.path()));
        const QString runtime = tmp.filePath(u"runtime"_s);
        const QByteArray native = QFile::encodeName(runtime);
        const QString real = tmp.filePath(u"real"_s);
        if (kind == u"link") {
            QVERIFY(::mkdir(QFile::encodeName(real).constData(), 0700) == 0);
            QVERIFY(QFile::link(real, runtime));
        } else if (kind == u"file") {
            QFile file(runtime);
            QVERIFY(file.open(QIODevice::WriteOnly));
        } else if (kind != u"missing") {
            QVERIFY(::mkdir(native.constData(), 0700) == 0);
            const mode_t mode = kind == u"other" ? 0700 : mode_t(kind.toUInt(nullptr, 8));
            QVERIFY(::chmod(native.constData(), mode) == 0);
            if (kind == u"other") {
                if (::geteuid() != 0)
                    QSKIP("only root can give a folder to another user");
                QVERIFY(::chown(native.constData(), 65534, 65534) == 0);
            }
        }
        qputenv("XDG_RUNTIME_DIR", native);
        QString error;
        const std::optional<StartupPaths> paths = StartupPaths::system(&error);
        QVERIFY2(paths.has_value(), qPrintable(error));
        const QString fallback = tmp.filePath(u"corvane-"_s + QString::number(::getuid()));
        QCOMPARE(paths->tempFolder, used ? runtime : fallback);
    }
};

QTEST_GUILESS_MAIN(TestPrivateData)
#include "tst_privatedata.moc"

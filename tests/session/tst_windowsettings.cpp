/*
 * Checks the window settings file through WindowSettings' public calls. filePath names the file
 * inside a preferences folder. write stores nine lines, plus a tenth only when synopsis wrap is
 * off. read fills settings from as many lines as exist, and readValues returns at most nine
 * numbers, each bounded by what its line may mean. Each test makes its own QTemporaryDir, so no
 * file carries over between tests, and test::writeFile plants raw bytes to probe parsing. Writes
 * are also tested against symbolic links, a file size limit and folders that cannot hold the file;
 * ReadingHistory appears only to check its write against links the same way.
 */
#include "session/ReadingHistory.h"
#include "session/WindowSettings.h"
#include "support/DataFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <limits>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

using namespace corvane;
using namespace Qt::Literals::StringLiterals;

namespace {

// Returns an empty array when the file cannot be opened, so a missing file compares equal to an
// empty one; the link test relies on this to expect no bytes where a dangling link's target never
// came into being.
QByteArray contents(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

WindowSettings sample() {
    WindowSettings settings;
    settings.left = 10;
    settings.top = -20;
    settings.width = 1404;
    settings.height = 1021;
    settings.witnessRow = -1;
    settings.editionRow = 1;
    settings.modeRow = 0;
    settings.fontRow = 57;
    settings.sizeText = u"12.5"_s;
    return settings;
}

} // namespace

class WindowSettingsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The fixed file name is appended to the folder exactly as given, with one slash between.
    void filePath() {
        QCOMPARE(WindowSettings::filePath(u"/prefs/Belmor_SoftWare/Corvane"_s),
                 u"/prefs/Belmor_SoftWare/Corvane/Mainwindow.txt"_s);
    }

    void writeAndReadBack() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString file = WindowSettings::filePath(dir.path());
        QString error;
        QVERIFY(sample().write(file, &error));
        // One value per line, each ending in LF, in the order left, top, width, height, witness,
        // edition, mode and font rows, then the size text as typed; sample() leaves synopsisWrap
        // at its default, and no tenth line appears.
        QCOMPARE(contents(file), QByteArray("10\n-20\n1404\n1021\n-1\n1\n0\n57\n12.5\n"));
        // The size typed as a fraction comes back as its whole part.
        QCOMPARE(WindowSettings::readValues(file),
                 QList<qint64>({10, -20, 1404, 1021, -1, 1, 0, 57, 12}));
    }

    // Reading into settings follows the same lines as writing: a written file
    // reads back as the settings written (the size as its whole number), and
    // a short file sets only its lines.
    void readSettings() {
        QTemporaryDir dir;
        const QString file = WindowSettings::filePath(dir.path());
        QVERIFY(sample().write(file));
        // read returns settings even from a partial file, and linesRead counts the lines it found.
        const std::optional<WindowSettings> full = WindowSettings::read(file);
        QVERIFY(full);
        WindowSettings expected = sample();
        expected.sizeText = u"12"_s;
        QCOMPARE(full->linesRead, 9);
        // Member pointers let one loop compare the eight integer fields; sizeText is a QString and
        // is compared on its own below.
        for (const auto member :
             {&WindowSettings::left, &WindowSettings::top, &WindowSettings::width,
              &WindowSettings::height, &WindowSettings::witnessRow, &WindowSettings::editionRow,
              &WindowSettings::modeRow, &WindowSettings::fontRow})
            QCOMPARE((*full).*member, expected.*member);
        QCOMPARE(full->sizeText, expected.sizeText);

        // The same path is overwritten with three lines: only left, top and width come from the
        // file, and every other field keeps the value of a default-constructed WindowSettings.
        test::writeFile(dir.path(), u"Mainwindow.txt"_s, "5\n6\n700\n");
        const std::optional<WindowSettings> part = WindowSettings::read(file);
        QVERIFY(part);
        QCOMPARE(part->linesRead, 3);
        QCOMPARE(part->width, 700);
        QCOMPARE(part->height, WindowSettings().height);
        // A missing size line leaves sizeText empty, not "0".
        QCOMPARE(part->sizeText, QString());

        // A file that does not exist gives no settings at all, unlike a short file.
        QCOMPARE(WindowSettings::read(dir.filePath(u"missing.txt"_s)).has_value(), false);
    }

    // The synopsis view's wrap choice: a tenth line, written only when off,
    // which the nine designed values never include.
    void synopsisWrapLine_data() {
        // linesRead never counts the tenth line, so it stays 9 in every row with ten or more
        // lines, while synopsisWrap is decided by that tenth line alone.
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("wrap");
        QTest::addColumn<qsizetype>("linesRead");
        const QByteArray nine = "10\n-20\n1404\n1021\n-1\n1\n0\n57\n12\n";
        QTest::newRow("nine lines: on") << nine << true << qsizetype(9);
        QTest::newRow("tenth line 0: off") << nine + "0\n" << false << qsizetype(9);
        QTest::newRow("tenth line 1: on") << nine + "1\n" << true << qsizetype(9);
        // A tenth line of 99 leaves wrap on, and the lines after it are ignored.
        QTest::newRow("lines of another version after the ninth: on")
            << nine + "99\n-1\nxyz\n" << true << qsizetype(9);
        QTest::newRow("a short file: on") << QByteArray("5\n6\n") << true << qsizetype(2);
    }
    void synopsisWrapLine() {
        QFETCH(QByteArray, content);
        QFETCH(bool, wrap);
        QFETCH(qsizetype, linesRead);
        QTemporaryDir dir;
        const QString file = test::writeFile(dir.path(), u"Mainwindow.txt"_s, content);
        const std::optional<WindowSettings> settings = WindowSettings::read(file);
        QVERIFY(settings);
        QCOMPARE(settings->synopsisWrap, wrap);
        QCOMPARE(settings->linesRead, linesRead);
        // readValues never returns more than nine values; for example, the two-line file gives
        // min(2, 9) = 2.
        QCOMPARE(WindowSettings::readValues(file)->size(), std::min<qsizetype>(linesRead, 9));
    }

    void synopsisWrapWrittenOnlyWhenOff_data() {
        QTest::addColumn<bool>("wrap");
        QTest::addColumn<QByteArray>("written");
        // With wrap on, the output is byte for byte the nine-line layout checked in
        // writeAndReadBack; with wrap off it gains a line holding 0.
        QTest::newRow("on") << true << QByteArray("10\n-20\n1404\n1021\n-1\n1\n0\n57\n12.5\n");
        QTest::newRow("off") << false
                             << QByteArray("10\n-20\n1404\n1021\n-1\n1\n0\n57\n12.5\n0\n");
    }
    void synopsisWrapWrittenOnlyWhenOff() {
        QFETCH(bool, wrap);
        QFETCH(QByteArray, written);
        QTemporaryDir dir;
        const QString file = WindowSettings::filePath(dir.path());
        WindowSettings settings = sample();
        settings.synopsisWrap = wrap;
        QVERIFY(settings.write(file));
        QCOMPARE(contents(file), written);
        // Reading the file back restores the same choice, so write and read agree on the meaning
        // of the tenth line.
        QCOMPARE(WindowSettings::read(file)->synopsisWrap, wrap);
    }

    void sizeTextWrittenUnchanged() {
        QTemporaryDir dir;
        const QString file = WindowSettings::filePath(dir.path());
        WindowSettings settings = sample();
        settings.sizeText = u"grand é"_s;
        QVERIFY(settings.write(file));
        // The size text is stored as its UTF-8 bytes, neither checked nor turned into a number.
        QVERIFY(contents(file).endsWith("\n57\ngrand \xC3\xA9\n"));
        // readValues reads that line as 0, the value for a line that does not start with a number.
        QCOMPARE(WindowSettings::readValues(file)->constLast(), 0);
    }

    void rewriteReplaces() {
        QTemporaryDir dir;
        const QString file = WindowSettings::filePath(dir.path());
        // The eleven lines already there are replaced whole rather than overwritten in place, so
        // only nine lines remain afterwards.
        test::writeFile(dir.path(), u"Mainwindow.txt"_s, "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n");
        QVERIFY(sample().write(file));
        QCOMPARE(WindowSettings::readValues(file)->size(), 9);
        // Only the settings file is left in the folder, so write leaves nothing else beside it.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{u"Mainwindow.txt"_s});
    }

    void readValues_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QList<qint64>>("values");
        // LF, CR LF and a lone CR each end a line, and a last line with no ending still counts.
        QTest::newRow("LF") << QByteArray("1\n2\n3\n") << QList<qint64>{1, 2, 3};
        QTest::newRow("CR LF") << QByteArray("1\r\n2\r\n3\r\n") << QList<qint64>{1, 2, 3};
        QTest::newRow("CR") << QByteArray("1\r2\r3\r") << QList<qint64>{1, 2, 3};
        QTest::newRow("mixed, no final line end")
            << QByteArray("1\r\n2\r3\n4") << QList<qint64>{1, 2, 3, 4};
        // An empty line, including an empty CR LF line, reads as 0 and still takes its place in
        // the list.
        QTest::newRow("blank lines") << QByteArray("1\n\n\r\n3\n") << QList<qint64>{1, 0, 0, 3};
        // Fractions are cut toward zero, so -3.7 gives -3, not -4.
        QTest::newRow("fractions cut toward zero")
            << QByteArray("12.9\n-3.7\n0.5\n") << QList<qint64>{12, -3, 0};
        // Leading spaces are skipped and trailing letters dropped, so " 7px" gives 7, but a line
        // that starts with a letter gives 0.
        QTest::newRow("not numbers") << QByteArray("abc\n 7px\nx9\n") << QList<qint64>{0, 7, 0};
        // A byte-order mark before the first line is skipped and does not spoil the first value.
        QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF"
                                                       "5\n6\n")
                                         << QList<qint64>{5, 6};
        // The ninth line holds 12 so that it cannot be mistaken for the 10 and 11 after it, which
        // are never read.
        QTest::newRow("more than nine: the nine read")
            << QByteArray("1\n2\n3\n4\n5\n6\n7\n8\n12\n10\n11\n")
            << QList<qint64>{1, 2, 3, 4, 5, 6, 7, 8, 12};
        QTest::newRow("fewer than nine") << QByteArray("100\n200\n") << QList<qint64>{100, 200};
        // An empty file gives an empty list, not nullopt, because the file does exist.
        QTest::newRow("empty file") << QByteArray() << QList<qint64>();
    }

    void readValues() {
        QFETCH(QByteArray, content);
        QFETCH(QList<qint64>, values);
        QTemporaryDir dir;
        const QString file = test::writeFile(dir.path(), u"Mainwindow.txt"_s, content);
        QCOMPARE(WindowSettings::readValues(file), values);
    }

    // Files no run of the program writes: every value within what its line
    // may mean, and nothing read past the nine lines or the file's first 4 KiB.
    void hostileFiles_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QList<qint64>>("values");
        const QByteArray huge = "99999999999999999999";
        const QByteArray eightLines = "0\n0\n800\n600\n0\n0\n0\n-1\n";
        // Width and height are clamped to 32000, so a 20-digit number beyond the qint64 range
        // still gives a bounded size.
        QTest::newRow("huge width and height") << QByteArray("0\n0\n" + huge + '\n' + huge + '\n')
                                               << QList<qint64>{0, 0, 32000, 32000};
        // Positions are clamped to ±1,000,000: the huge negative left becomes -1,000,000, and a
        // top of 3,000,000 becomes 1,000,000.
        QTest::newRow("positions far off any desktop")
            << QByteArray('-' + huge + "\n3000000\n") << QList<qint64>{-1'000'000, 1'000'000};
        // A negative width or height becomes 0.
        QTest::newRow("negative width and height")
            << QByteArray("5\n5\n-300\n-" + huge + '\n') << QList<qint64>{5, 5, 0, 0};
        // The four row lines are not bounded here: the overflowing witness row saturates at the
        // qint64 maximum, while -7 and 99999 pass through unchanged.
        QTest::newRow("rows left to the menus")
            << QByteArray("0\n0\n800\n600\n" + huge + "\n-7\n3\n99999\n")
            << QList<qint64>{0, 0, 800, 600, std::numeric_limits<qint64>::max(), -7, 3, 99999};
        // The ninth line is held between 10 and 32, so a huge size gives 32 and 3 gives 10.
        QTest::newRow("huge text size: the menu's largest")
            << QByteArray(eightLines + huge + '\n')
            << QList<qint64>{0, 0, 800, 600, 0, 0, 0, -1, 32};
        QTest::newRow("tiny text size: the menu's smallest")
            << QByteArray(eightLines + "3\n") << QList<qint64>{0, 0, 800, 600, 0, 0, 0, -1, 10};
        // A size of 0 or below reads as 0 rather than 10, which stands for the default size.
        QTest::newRow("text size 0 and below: the default size")
            << QByteArray(eightLines + "-" + huge + '\n')
            << QList<qint64>{0, 0, 800, 600, 0, 0, 0, -1, 0};
        // Reading stops after nine lines, so a million line ends still give exactly nine zeros.
        QTest::newRow("a million blank lines: nine read")
            << QByteArray(1'000'000, '\n') << QList<qint64>(9, 0);
        // Only the first 4 KiB of the line is read; those 4096 sevens form the left position,
        // which is clamped to 1,000,000.
        QTest::newRow("one endless line: its start read")
            << QByteArray(1'000'000, '7') << QList<qint64>{1'000'000};
        // 4094 spaces, then "5" and its line end, fill exactly 4096 bytes, so the 5 is read and
        // the 6 and 7 after it lie past the limit.
        QTest::newRow("lines past the first 4 KiB unread")
            << QByteArray(QByteArray(4094, ' ') + "5\n6\n7\n") << QList<qint64>{5};
    }

    void hostileFiles() {
        QFETCH(QByteArray, content);
        QFETCH(QList<qint64>, values);
        QTemporaryDir dir;
        const QString file = test::writeFile(dir.path(), u"Mainwindow.txt"_s, content);
        QCOMPARE(WindowSettings::readValues(file), values);
    }

    // readValues returns nullopt both when the file is absent and when a folder stands at its
    // path.
    void noFileToRead() {
        QTemporaryDir dir;
        QCOMPARE(WindowSettings::readValues(WindowSettings::filePath(dir.path())), std::nullopt);
        QVERIFY(QDir(dir.path()).mkdir(u"Mainwindow.txt"_s));
        QCOMPARE(WindowSettings::readValues(WindowSettings::filePath(dir.path())), std::nullopt);
    }

    void unwritableFolder() {
        QTemporaryDir dir;
        // A file stands where the preferences folder should be.
        const QString notAFolder = test::writeFile(dir.path(), u"Corvane"_s, "x");
        QString error;
        // write fails and fills error when the folder part of the path is a file.
        QVERIFY(!sample().write(WindowSettings::filePath(notAFolder), &error));
        QVERIFY(!error.isEmpty());
        // write also fails when the folder does not exist, so it does not create missing folders.
        QVERIFY(!sample().write(WindowSettings::filePath(dir.filePath(u"missing/folder"_s))));
        // The file standing in the way still holds its one byte.
        QCOMPARE(contents(notAFolder), QByteArray("x"));
    }

    // A settings or history file made a symbolic link to another file (or to
    // none) is replaced by a file of its own; the link's target is never
    // written, whatever it is.
    void writeReplacesALinkNeverItsTarget_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("targetExists");
        QTest::newRow("settings, link to a file") << u"settings"_s << true;
        QTest::newRow("settings, dangling link") << u"settings"_s << false;
        QTest::newRow("history, link to a file") << u"history"_s << true;
        QTest::newRow("history, dangling link") << u"history"_s << false;
    }
    void writeReplacesALinkNeverItsTarget() {
        QFETCH(QString, kind);
        QFETCH(bool, targetExists);
        QTemporaryDir outside;
        QTemporaryDir prefs;
        // Known bytes for the link's target, so any write through the link would show as changed
        // contents.
        const QByteArray passwd = "root:x:0:0:root:/root:/bin/bash\n";
        const QString target = outside.filePath(u"passwd"_s);
        if (targetExists)
            test::writeFile(outside.path(), u"passwd"_s, passwd);
        const bool settings = kind == u"settings";
        const QString file = settings ? WindowSettings::filePath(prefs.path())
                                      : ReadingHistory::filePath(prefs.path());
        // The settings or history path becomes a symbolic link to the target, which may not exist.
        QVERIFY(QFile::link(target, file));

        QString error;
        ReadingHistory history;
        history.visit({u"P"_s, u"12"_s, -1, {}, {}, -1, -1});
        // QVERIFY2 prints write's error text if the write fails.
        QVERIFY2(settings ? sample().write(file, &error) : history.write(file, &error),
                 qPrintable(error));

        // The target keeps its bytes, and the target of a dangling link is not created.
        QCOMPARE(contents(target), targetExists ? passwd : QByteArray());
        QCOMPARE(QFileInfo::exists(target), targetExists);
        // The path now holds a plain file instead of the link.
        QVERIFY(!QFileInfo(file).isSymLink());
        if (settings)
            QCOMPARE(WindowSettings::read(file)->sizeText, u"12"_s);
        else
            QCOMPARE(*ReadingHistory::read(file), history);
    }

    // A write that fails half-way (here: the file size limit, as a full disk
    // would) leaves the previous settings as they were.
    void failedWriteKeepsThePreviousFile() {
#ifdef Q_OS_UNIX
        QTemporaryDir dir;
        const QString file = WindowSettings::filePath(dir.path());
        QVERIFY(sample().write(file));
        const QByteArray previous = contents(file);

        WindowSettings large = sample();
        // 4096 characters of size text make the file far larger than the 64-byte limit set below.
        large.sizeText = QString(4096, u'9');
        rlimit saved{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
        rlimit small = saved;
        // Only the soft limit is lowered, and the saved pair is restored afterwards.
        small.rlim_cur = 64;
        // Exceeding RLIMIT_FSIZE raises SIGXFSZ, which by default ends the process; with the
        // signal ignored, the write call fails with an error instead.
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        QString error;
        const bool written = large.write(file, &error);
        // The limit and the handler are restored before any check can return early, so later tests
        // write normally.
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldHandler);

        QVERIFY(!written);
        QVERIFY(!error.isEmpty());
        // The earlier contents survive, so the failed write did not cut the settings file short.
        QCOMPARE(contents(file), previous);
        // QDir::Hidden also lists dot files, so a leftover hidden file from the failed write would
        // show up here.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{u"Mainwindow.txt"_s});
#else
        // Without Q_OS_UNIX there is no setrlimit to impose the limit, so the test is skipped.
        QSKIP("needs a file size limit");
#endif
    }
};

// Runs the test class without a GUI application object; the moc include supplies the Q_OBJECT code
// for a class declared in a .cpp file.
QTEST_GUILESS_MAIN(WindowSettingsTest)
#include "tst_windowsettings.moc"

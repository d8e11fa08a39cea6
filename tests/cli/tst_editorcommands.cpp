// corvane-cli check and pack, run as the program itself on small data
// folders: exit statuses, the report's forms, and an archive that answers a
// reading session exactly as the folder it was packed from.
#include "editor/EditorFixture.h"
#include "support/CliProcess.h"
#include "support/ZipDamage.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

using namespace corvane;
using namespace Qt::Literals::StringLiterals;

namespace {

using Result = test::CliRun;
using test::RunCli;

// The script switches between witnesses P and T and uses pick, select, copy and edition; the
// archive test compares its whole output between two runs rather than checking it line by line.
const QByteArray Script = "witness P\ntype 2\nok\npick 0 1\nselect 0 1\ncopy 2\nwitness T\ntype "
                          "1\nok\nedition 1\ntype 2\nok\n";

} // namespace

class EditorCommandsTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString clean_;
    QString broken_;

private Q_SLOTS:
    // The clean and broken folders are two copies of the same data set; the broken copy then gets
    // a PTL.txt whose only entry writes T as 02 instead of three digits.
    void initTestCase() {
        QVERIFY(dir_.isValid());
        test::writeCleanDataSet(dir_.filePath(u"clean"_s));
        clean_ = dir_.filePath(u"clean/Data"_s);
        test::writeCleanDataSet(dir_.filePath(u"broken"_s));
        broken_ = dir_.filePath(u"broken/Data"_s);
        test::writeFile(broken_, u"Correspondances/PTL.txt"_s, "P=001\tT=02\n");
    }

    void checkExitStatus_data() {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("lines");
        // check prints one "file:line: error:" line per finding and a summary, and exits 0 when
        // clean, 1 with errors and 2 with no data folder, in which case it prints no output lines.
        QTest::newRow("clean") << clean_ << 0 << QStringList{u"0 error(s), 0 warning(s)"_s};
        QTest::newRow("errors") << broken_ << 1
                                << QStringList{
                                       broken_ + u"/Correspondances/PTL.txt:1: error: entry 02 of "
                                                 u"column T is not written with three digits "
                                                 u"and no further leading zeros: lookups look "
                                                 u"for 002 and never find it"_s,
                                       u"1 error(s), 0 warning(s)"_s};
        QTest::newRow("no data folder") << dir_.filePath(u"nowhere"_s) << 2 << QStringList();
    }

    void checkExitStatus() {
        QFETCH(QString, folder);
        QFETCH(int, code);
        QFETCH(QStringList, lines);
        const Result result = RunCli({u"--data"_s, folder, u"check"_s});
        QCOMPARE(result.code, code);
        QCOMPARE(result.lines, lines);
    }

    void checkJson() {
        // With --json each finding is one JSON object on standard output, while the summary goes
        // to standard error.
        const Result result = RunCli({u"--data"_s, broken_, u"check"_s, u"--json"_s});
        QCOMPARE(result.code, 1);
        QCOMPARE(result.lines.size(), 1);
        QJsonParseError error;
        const QJsonObject finding =
            QJsonDocument::fromJson(result.lines.at(0).toUtf8(), &error).object();
        QCOMPARE(error.error, QJsonParseError::NoError);
        QCOMPARE(finding.value(u"file").toString(), broken_ + u"/Correspondances/PTL.txt"_s);
        QCOMPARE(finding.value(u"line").toInteger(), 1);
        QCOMPARE(finding.value(u"severity").toString(), u"error"_s);
        QVERIFY(finding.value(u"message").toString().contains(u"002"_s));
        QVERIFY(result.errors.contains(u"1 error(s)"_s));
    }

    void archiveAnswersAsTheFolder_data() {
        QTest::addColumn<QStringList>("options");
        QTest::newRow("traditional") << QStringList();
        // Each archive is packed once with the default encryption and once with --aes.
        QTest::newRow("AES-256") << QStringList{u"--aes"_s};
    }

    void archiveAnswersAsTheFolder() {
        QFETCH(QStringList, options);
        QTemporaryDir out;
        QVERIFY(out.isValid());
        const QString archive = out.filePath(u"Data.zip"_s);
        const Result packed = RunCli(QStringList{u"pack"_s, clean_, u"--out"_s, archive} + options);
        QCOMPARE(packed.code, 0);

        const Result fromFolder = RunCli({u"--data"_s, clean_, u"session"_s}, Script);
        const Result fromArchive = RunCli({u"--archive"_s, archive, u"session"_s}, Script);
        QCOMPARE(fromFolder.code, 0);
        QCOMPARE(fromArchive.code, 0);
        // The archive must give the same output lines and the same errors as the folder it was
        // packed from.
        QCOMPARE(fromArchive.lines, fromFolder.lines);
        QCOMPARE(fromArchive.errors, fromFolder.errors);

        const Result checked = RunCli({u"--archive"_s, archive, u"check"_s});
        QCOMPARE(checked.code, 0);
        QCOMPARE(checked.lines, QStringList{u"0 error(s), 0 warning(s)"_s});
    }

    // Packing the same folder twice must give identical archive bytes.
    void packingTwiceGivesTheSameBytes() {
        QTemporaryDir out;
        QVERIFY(out.isValid());
        QCOMPARE(RunCli({u"pack"_s, clean_, u"--out"_s, out.filePath(u"a.zip"_s)}).code, 0);
        QCOMPARE(RunCli({u"pack"_s, clean_, u"--out"_s, out.filePath(u"b.zip"_s)}).code, 0);
        const QByteArray first = test::readFile(out.filePath(u"a.zip"_s));
        QVERIFY(!first.isEmpty());
        QCOMPARE(test::readFile(out.filePath(u"b.zip"_s)), first);
    }

    void errorsHoldThePackBack() {
        QTemporaryDir out;
        QVERIFY(out.isValid());
        const QString archive = out.filePath(u"Data.zip"_s);
        // A folder with errors is refused with code 1 and no archive, while --force packs it
        // anyway with code 0.
        const Result refused = RunCli({u"pack"_s, broken_, u"--out"_s, archive});
        QCOMPARE(refused.code, 1);
        QVERIFY(refused.errors.contains(u"PTL.txt:1: error:"_s));
        QVERIFY(!QFile::exists(archive));

        const Result forced = RunCli({u"pack"_s, broken_, u"--out"_s, archive, u"--force"_s});
        QCOMPARE(forced.code, 0);
        QVERIFY(QFile::exists(archive));
    }

    void passwordFromAFileIsNeverShown() {
        QTemporaryDir out;
        QVERIFY(out.isValid());
        // The password is read from the first line of a file, with its newline.
        const QByteArray secret = "Secret-7fq2";
        const QString passwordFile = test::writeFile(out.path(), u"pw.txt"_s, secret + '\n');
        const QString archive = out.filePath(u"Data.zip"_s);
        const Result packed =
            RunCli({u"pack"_s, clean_, u"--out"_s, archive, u"--password-file"_s, passwordFile});
        QCOMPARE(packed.code, 0);
        // Not the build's password: the program's archive check cannot open it.
        const Result checked = RunCli({u"--archive"_s, archive, u"check"_s});
        // The archive is sealed with a password that is not the build's, so the archive check
        // cannot open it and ends with code 2.
        QCOMPARE(checked.code, 2);

        // An output path inside the very folder being packed ends with code 1, and this run too
        // must not show the password.
        const Result refused = RunCli({u"pack"_s, clean_, u"--out"_s, clean_ + u"/Data.zip"_s,
                                       u"--password-file"_s, passwordFile});
        QCOMPARE(refused.code, 1);
        // The password must appear neither on standard error nor in any output line of the three
        // runs.
        for (const Result& result : {packed, checked, refused}) {
            QVERIFY(!result.errors.contains(QString::fromUtf8(secret)));
            QVERIFY(!result.lines.join(u'\n').contains(QString::fromUtf8(secret)));
        }
    }

    // Only the first line of a regular file is a password, and an empty one
    // is none: a device, a FIFO without a writer, a folder, an empty file or
    // a first line too long are refused at once, and nothing is written.
    void passwordFileRefused_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("endless device") << u"/dev/zero"_s << u"not a regular file"_s;
        QTest::newRow("FIFO without a writer") << u"fifo"_s << u"not a regular file"_s;
        QTest::newRow("folder") << u"folder"_s << u"not a regular file"_s;
        QTest::newRow("missing") << u"missing"_s << u"cannot be read"_s;
        QTest::newRow("empty file") << u"empty"_s << u"is empty"_s;
        QTest::newRow("empty first line") << u"blank"_s << u"is empty"_s;
        QTest::newRow("one line of 2 MB") << u"long"_s << u"longer than"_s;
        QTest::newRow("NUL bytes") << u"nul"_s << u"NUL byte"_s;
    }
    void passwordFileRefused() {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QTemporaryDir out;
        QString passwordFile = out.filePath(u"pw"_s);
        // /dev/zero is used as it stands; every other kind writes or makes something at out/pw.
        if (kind == u"/dev/zero")
            passwordFile = kind;
        else if (kind == u"fifo")
            QCOMPARE(::mkfifo(QFile::encodeName(passwordFile).constData(), 0600), 0);
        else if (kind == u"folder")
            QVERIFY(QDir(out.path()).mkdir(u"pw"_s));
        else if (kind == u"empty")
            test::writeFile(out.path(), u"pw"_s, {});
        else if (kind == u"blank")
            test::writeFile(out.path(), u"pw"_s, "\nSecret on the second line\n");
        else if (kind == u"long")
            test::writeFile(out.path(), u"pw"_s, QByteArray(2 << 20, 'x'));
        else if (kind == u"nul")
            test::writeFile(out.path(), u"pw"_s, QByteArray("abc\0def\n", 8));
        const QString archive = out.filePath(u"Data.zip"_s);
        const Result result =
            RunCli({u"pack"_s, clean_, u"--out"_s, archive, u"--password-file"_s, passwordFile});
        QCOMPARE(result.code, 1);
        QVERIFY2(result.errors.contains(reason), qPrintable(result.errors));
        QVERIFY(!QFile::exists(archive));
    }

    // An entry of the archive that extraction leaves out (here one bit of
    // an AES entry flipped) is an error of check, named by its entry.
    void checkReportsDamagedEntries() {
        QTemporaryDir out;
        const QString archive = out.filePath(u"Data.zip"_s);
        // The damage needs an AES archive, so the data is packed with --aes first.
        QCOMPARE(RunCli({u"pack"_s, clean_, u"--out"_s, archive, u"--aes"_s}).code, 0);
        // After one bit of P's text entry is flipped, check must exit 1 and name that entry as
        // damaged.
        QVERIFY(test::flipBitInEntry(archive, u"Data/Manuscripts/P/Texte.txt"_s));
        const Result checked = RunCli({u"--archive"_s, archive, u"check"_s});
        QCOMPARE(checked.code, 1);
        QVERIFY2(checked.out.contains(u"Data/Manuscripts/P/Texte.txt: error: damaged"_s),
                 qPrintable(checked.out));
    }

    void packUsageErrors_data() {
        QTest::addColumn<QStringList>("arguments");
        // Each of these usage errors exits with code 2 and prints something on standard error:
        // pack without --out or a folder, a password given on the command line, --data together
        // with pack, and an unknown check option.
        QTest::newRow("no --out") << QStringList{u"pack"_s, clean_};
        QTest::newRow("no folder") << QStringList{u"pack"_s, u"--out"_s, u"x.zip"_s};
        QTest::newRow("password on the command line")
            << QStringList{u"pack"_s, clean_, u"--out"_s, u"x.zip"_s, u"--password"_s, u"pw"_s};
        QTest::newRow("--data with pack")
            << QStringList{u"--data"_s, clean_, u"pack"_s, clean_, u"--out"_s, u"x.zip"_s};
        QTest::newRow("unknown check option")
            << QStringList{u"--data"_s, clean_, u"check"_s, u"--fix"_s};
    }

    void packUsageErrors() {
        QFETCH(QStringList, arguments);
        const Result result = RunCli(arguments);
        QCOMPARE(result.code, 2);
        QVERIFY(!result.errors.isEmpty());
    }
};

QTEST_GUILESS_MAIN(EditorCommandsTest)
#include "tst_editorcommands.moc"

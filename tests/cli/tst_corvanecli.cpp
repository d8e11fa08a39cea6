// The corvane-cli program itself, run as a separate process on a data folder
// and on an archive that the test builds.

#include "base/BuildConfig.h"
#include "support/CliProcess.h"
#include "support/DataFixture.h"
#include "support/ZipBuilder.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using namespace corvane;
using namespace Qt::Literals::StringLiterals;

namespace {

using Result = test::CliRun;

const QByteArray Script = "# look up laisse 2 of P\ntype 2\nok\nselect 1\ncopy 2\n";

} // namespace

class CorvaneCliTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    static Result runCli(const QStringList& arguments, const QByteArray& input,
                         const QString& tempFolder = QString()) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (!tempFolder.isEmpty())
            env.insert(u"TMPDIR"_s, tempFolder);
        return test::RunCli(arguments, input, env);
    }

    static void checkReading(const Result& result) {
        QCOMPARE(result.code, 0);
        QCOMPARE(result.errors, QString());
        QCOMPARE(result.lines.size(), 4);
        const QJsonObject last = QJsonDocument::fromJson(result.lines.at(3).toUtf8()).object();
        QCOMPARE(last.value(u"sigla").toString(), u"P"_s);
        QCOMPARE(last.value(u"laisseNum").toInteger(), 2);
        QCOMPARE(last.value(u"clipboard").toString(), u"Verse 4 of P\nP 4-4"_s);
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        test::writeSmallDataSet(dir_.path());
    }

    void dataFolder() {
        checkReading(runCli({u"--data"_s, dir_.filePath(u"Data"_s), u"session"_s}, Script));
    }

    void archive() {
        const QString zip = dir_.filePath(u"Other.zip"_s);
        QVERIFY(test::ZipBuilder(QString::fromUtf8(build::DataPassword))
                    .addTree(dir_.filePath(u"Data"_s))
                    .write(zip));
        QTemporaryDir temp;
        QVERIFY(temp.isValid());
        checkReading(runCli({u"--archive"_s, zip, u"session"_s}, Script, temp.path()));
        // The private extraction went with the command.
        QCOMPARE(
            QDir(temp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList());
    }

    void archiveWithAnotherPassword() {
        const QString zip = dir_.filePath(u"Locked.zip"_s);
        QVERIFY(
            test::ZipBuilder(u"not the password"_s).addTree(dir_.filePath(u"Data"_s)).write(zip));
        QTemporaryDir temp;
        const Result result = runCli({u"--archive"_s, zip, u"session"_s}, Script, temp.path());
        // Start-up reports what it could not read; the session goes on without it.
        QCOMPARE(result.code, 0);
        QVERIFY(!result.errors.isEmpty());
        QCOMPARE(result.lines.size(), 4);
        const QJsonObject last = QJsonDocument::fromJson(result.lines.at(3).toUtf8()).object();
        QCOMPARE(last.value(u"text").toObject().value(u"rows").toArray(), QJsonArray());
    }

    void usageErrors_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("no command") << QStringList();
        QTest::newRow("unknown option") << QStringList{u"--bogus"_s, u"session"_s};
        QTest::newRow("unknown command")
            << QStringList{u"--data"_s, dir_.filePath(u"Data"_s), u"list"_s};
    }

    void usageErrors() {
        QFETCH(QStringList, arguments);
        const Result result = runCli(arguments, Script);
        QCOMPARE(result.code, 2);
        QCOMPARE(result.lines, QStringList());
        QVERIFY(result.errors.contains(u"Usage: corvane-cli"_s));
    }
};

QTEST_GUILESS_MAIN(CorvaneCliTest)
#include "tst_corvanecli.moc"

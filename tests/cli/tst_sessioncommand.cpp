// The session command and the argument handling of corvane-cli, run in the
// test process on captured streams.

#include "SessionFixture.h"
#include "cli/CliMain.h"
#include "cli/SessionCommand.h"
#include "session/ReadingSession.h"
#include "startup/ThisApp.h"
#include "support/DataFixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using namespace corvane;
using namespace Qt::Literals::StringLiterals;

namespace {

// A malformed or non-object line aborts the whole test binary through qFatal rather than failing
// one test. It is used only on lines every case expects to be JSON objects.
QJsonObject parse(const QString& line) {
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(line.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        qFatal("not a JSON object: %s", qPrintable(line));
    return doc.object();
}

} // namespace

class SessionCommandTest : public QObject {
    Q_OBJECT

    QTemporaryDir small_;
    QTemporaryDir reading_;

    // Runs the session command over the data folder; returns its output lines.
    static QStringList run(const QString& dataRoot, QString input, QString* errors = nullptr) {
        // A new ThisApp loads the data for each call, so no two runs share reading state. The
        // lambda ignores the progress messages.
        ThisApp app;
        if (app.LoadData(dataRoot + u"/Data"_s, [](const QString&) {}) != StartupOutcome::Ready)
            qFatal("fixture did not load");
        QTextStream in(&input);
        QString output;
        QString error;
        QTextStream out(&output);
        QTextStream err(&error);
        ReadingSession session(app.data());
        // The session command ends with a status. A non-zero status is a broken fixture, not a
        // case under test, so it is fatal.
        if (SessionCommand::run(session, in, out) != 0)
            qFatal("the session command failed");
        out.flush();
        err.flush();
        if (errors)
            *errors = error;
        // SkipEmptyParts drops the empty piece after the final newline, leaving one element per
        // answered command.
        return output.split(u'\n', Qt::SkipEmptyParts);
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(small_.isValid() && reading_.isValid());
        test::writeSmallDataSet(small_.path());
        // A text that needs escaping: quotes, a backslash, control characters.
        test::writeFile(small_.path(), u"Data/Manuscripts/T/Texte.txt"_s,
                        "1r\t1\t1\tSay \"hi\" \\ \x01 \xC3\xA9\n1r\t1\t2\tb\n");
        // The reading data set is the one used by the history and command-sequence tests.
        test::writeReadingDataSet(reading_.path());
    }

    void wholeStateLine() {
        // "type 1" and "ok" each produce one answer line. The second line is the full state after
        // the laisse number is confirmed.
        const QStringList lines = run(small_.path(), u"type 1\nok\n"_s);
        QCOMPARE(lines.size(), 2);
        // Three of the four lists are still empty. Each has this title, no rows and no selection
        // (-1).
        const QString untitled = u"{\"title\": \"名称未設定\", \"rows\": [], \"selected\": -1}"_s;
        // The whole line is compared character for character, so key order and the ", " and ": "
        // separators are part of the output format.
        QCOMPARE(
            lines.at(1),
            u"{\"status\": \"You can get the laisse text from laisse of verse number.\", "
            u"\"witnessMenu\": 0, \"edition\": 0, \"mode\": 0, \"sigla\": \"P\", "
            u"\"laisseNum\": 1, \"text\": {\"rows\": [[\"1r\", \"1\", \"1\", \"Verse 1 of P\"], "
            u"[\"1r\", \"1\", \"2\", \"Verse 2 of P\"]], \"selected\": []}, \"lists\": "
            u"[{\"title\": \"PTL\", \"rows\": [[\"P\", \"001\", \"1\"], [\"T\", \"001\", "
            u"\"1\"], [\"L\", \"001\", \"1\"]], \"selected\": -1}, "_s +
                untitled + u", "_s + untitled + u", "_s + untitled +
                u"], \"clipboard\": null, \"size\": 12, \"location\": \"Witness P, laisse 1 "
                u"(Dravelle 1), verses 1–2\", \"history\": {\"current\": 0, \"places\": 1}}"_s);
    }

    void escaping() {
        const QStringList lines =
            run(small_.path(), u"witness T\ntype 1\nok\nselect 0\ncopy 0\n"_s);
        QCOMPARE(lines.size(), 5);
        QVERIFY(lines.at(2).contains(u"\"Say \\\"hi\\\" \\\\ \\u0001 é\""_s));
        QVERIFY(lines.at(4).contains(u"\"clipboard\": \"1r\\t1\\t1\\tSay"_s));
        // Parsing the copied row back must restore the tabs, quote, backslash and control
        // character exactly.
        QCOMPARE(parse(lines.at(4)).value(u"clipboard").toString(),
                 u"1r\t1\t1\tSay \"hi\" \\ \x01 é"_s);
    }

    // Each row is one command that the session must refuse: an unknown or wrongly cased word, or a
    // missing, extra, malformed or out-of-range argument.
    void errors_data() {
        QTest::addColumn<QString>("line");
        for (const char* line :
             {"bogus",      "OK",        "witness",  "witness X", "witness P T", "edition 2",
              "edition -2", "edition x", "edition",  "mode 2",    "mode 1.5",    "pick 0 3",
              "pick 4 0",   "pick 0",    "pick a b", "select 2",  "select -1",   "select 0 x",
              "copy 3",     "copy -1",   "copy",     "ok now",    "prev 1",      "next x",
              "back 1",     "forward",   "forward x"})
            QTest::newRow(line) << QString::fromLatin1(line);
    }

    void errors() {
        QFETCH(QString, line);
        // Row 1 of list 0 exists, row 0 of the text list is selected.
        const QStringList lines =
            run(small_.path(), u"type 1\nok\nselect 0\n"_s + line + u"\nselect 0\n"_s);
        QCOMPARE(lines.size(), 5);
        const QJsonObject error = parse(lines.at(3));
        // An error answer has exactly one key, so no state fields leak into it.
        QCOMPARE(error.keys(), QStringList{u"error"_s});
        QVERIFY(!error.value(u"error").toString().isEmpty());
        QVERIFY(lines.at(3).startsWith(u"{\"error\": \""_s));
        QCOMPARE(lines.at(4), lines.at(2)); // nothing changed
    }

    void commentsAndBlankLines() {
        // Blank lines, whitespace-only lines and lines starting with # get no answer. Even "#ok"
        // is not taken as ok, which leaves two answers.
        const QStringList lines = run(small_.path(), u"\n   \n# a comment\n#ok\ntype 1\n\nok\n"_s);
        QCOMPARE(lines.size(), 2);
        QCOMPARE(parse(lines.at(1)).value(u"laisseNum").toInteger(), 1);
    }

    void crLfInput() {
        // A trailing carriage return must be dropped, so CRLF input answers exactly as LF input
        // does.
        QCOMPARE(run(small_.path(), u"type 1\r\nok\r\n"_s), run(small_.path(), u"type 1\nok\n"_s));
    }

    void copyAndSize() {
        // The answers are type (0), ok (1), select 0 1 (2), copy 2 (3), copy 0 (4), select (5),
        // copy 1 (6), size 12.5 (7), size (8) and size abc (9).
        const QStringList lines = run(small_.path(), u"type 1\nok\nselect 0 1\ncopy 2\ncopy 0\n"
                                                     u"select\ncopy 1\nsize 12.5\nsize\n"
                                                     u"size abc\n"_s);
        QCOMPARE(lines.size(), 10);
        // Copy mode 2 gives the verse texts only, one per line, followed by the reference "P 1-2"
        // for witness P, verses 1 to 2.
        QCOMPARE(parse(lines.at(3)).value(u"clipboard").toString(),
                 u"Verse 1 of P\nVerse 2 of P\nP 1-2"_s);
        const QString rows = u"1r\t1\t1\tVerse 1 of P\n1r\t1\t2\tVerse 2 of P"_s;
        // Copy mode 0 gives whole rows with tab-separated folio, laisse, verse and text.
        QCOMPARE(parse(lines.at(4)).value(u"clipboard").toString(), rows);
        // "select" with no rows clears the selection instead of being refused.
        QCOMPARE(parse(lines.at(5)).value(u"text").toObject().value(u"selected").toArray(),
                 QJsonArray());
        // Nothing selected: the clipboard keeps what it had.
        QCOMPARE(parse(lines.at(6)).value(u"clipboard").toString(), rows);
        QVERIFY(lines.at(7).contains(u"\"size\": 12.5, "_s));
        // A size with no value, or one that is not a number, is answered with 0 rather than an
        // error line.
        QVERIFY(lines.at(8).contains(u"\"size\": 0, "_s));
        QVERIFY(lines.at(9).contains(u"\"size\": 0, "_s));
    }

    // Clearing a selection that is already empty changes nothing and is no
    // error; comparing two empty selections once handed a null pointer to memcmp.
    void clearingAnEmptySelection() {
        // The answers are type (0), ok (1), select (2), select 0 (3), ok (4) and select (5).
        // Clearing is tried twice, each time on a selection the next comparison shows was already
        // empty.
        const QStringList lines =
            run(small_.path(), u"type 1\nok\nselect\nselect 0\nok\nselect\n"_s);
        QCOMPARE(lines.size(), 6);
        for (const QString& line : lines)
            QCOMPARE(parse(line).contains(u"error"), false);
        QCOMPARE(lines.at(2), lines.at(1));
        QCOMPARE(lines.at(5), lines.at(4));
    }

    // back and forward bring back the text and lists of the places visited.
    void history() {
        // The answers are type 3 (0), ok (1) opening the first place, pick 0 1 (2) opening a
        // second, back (3), forward (4), back (5), and a second back (6). That last one has no
        // earlier place.
        const QStringList lines =
            run(reading_.path(), u"type 3\nok\npick 0 1\nback\nforward\nback\nback\n"_s);
        QCOMPARE(lines.size(), 7);
        const auto view = [&](qsizetype line) {
            const QJsonObject state = parse(lines.at(line));
            // Only text and lists are compared; status and the history counters differ between
            // visits to the same place.
            return QJsonArray{state.value(u"text"), state.value(u"lists")};
        };
        QCOMPARE(view(3), view(1));
        QCOMPARE(view(4), view(2));
        QCOMPARE(view(5), view(1));
        QCOMPARE(parse(lines.at(6)).value(u"error").toString(), u"back: no place to go back to"_s);
    }

    void readingThroughCommands() {
        // The answers run in order: 0 witness L, 1 edition 1, 2 type 10, 3 ok, 4 next, 5 witness
        // P, 6 edition 0, 7 type 3, 8 ok, 9 pick 0 1, 10 mode 1, 11 type 5, 12 ok.
        const QStringList lines =
            run(reading_.path(), u"witness L\nedition 1\ntype 10\nok\nnext\nwitness P\nedition 0\n"
                                 u"type 3\nok\npick 0 1\nmode 1\ntype 5\nok\n"_s);
        QCOMPARE(lines.size(), 13);
        QCOMPARE(parse(lines.at(3)).value(u"laisseNum").toInteger(), 10);
        // "next" moves from laisse 10 to 11.
        QCOMPARE(parse(lines.at(4)).value(u"laisseNum").toInteger(), 11);
        const QJsonObject picked = parse(lines.at(9));
        // Picking row 1 of list 0 opens that row's witness, T, and marks the row as selected in
        // the list.
        QCOMPARE(picked.value(u"sigla").toString(), u"T"_s);
        QCOMPARE(picked.value(u"status").toString(), u"This is the text of ms. T"_s);
        QCOMPARE(picked.value(u"lists").toArray().at(0).toObject().value(u"selected").toInt(), 1);
        const QJsonObject verse = parse(lines.at(12));
        QCOMPARE(verse.value(u"sigla").toString(), u"P"_s);
        QCOMPARE(verse.value(u"mode").toInt(), 1);
        // In mode 1, typing 5 and confirming selects a single text row, row 0, of witness P.
        QCOMPARE(verse.value(u"text").toObject().value(u"selected").toArray(), QJsonArray{0});
    }

    void arguments_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("source");
        QTest::addColumn<QString>("path");
        using S = CliRequest::Source;
        QTest::newRow("session") << QStringList{u"session"_s} << true << int(S::BesideProgram)
                                 << QString();
        QTest::newRow("--data DIR") << QStringList{u"--data"_s, u"/d"_s, u"session"_s} << true
                                    << int(S::DataFolder) << u"/d"_s;
        QTest::newRow("--data=DIR after")
            << QStringList{u"session"_s, u"--data=/d"_s} << true << int(S::DataFolder) << u"/d"_s;
        QTest::newRow("--archive FILE") << QStringList{u"--archive"_s, u"/a.zip"_s, u"session"_s}
                                        << true << int(S::Archive) << u"/a.zip"_s;
        // Options alone, or no arguments at all, are refused because a command is required.
        QTest::newRow("no command") << QStringList{u"--data"_s, u"/d"_s} << false << 0 << QString();
        QTest::newRow("nothing") << QStringList() << false << 0 << QString();
        QTest::newRow("unknown command") << QStringList{u"read"_s} << false << 0 << QString();
        QTest::newRow("two commands")
            << QStringList{u"session"_s, u"session"_s} << false << 0 << QString();
        QTest::newRow("unknown option")
            << QStringList{u"--verbose"_s, u"session"_s} << false << 0 << QString();
        QTest::newRow("missing value")
            << QStringList{u"session"_s, u"--data"_s} << false << 0 << QString();
        // --data and --archive cannot both name the source.
        QTest::newRow("both sources")
            << QStringList{u"--data"_s, u"/d"_s, u"--archive"_s, u"/a"_s, u"session"_s} << false
            << 0 << QString();
        // "--data=" with nothing after the sign is an empty path and is refused.
        QTest::newRow("empty path")
            << QStringList{u"--data="_s, u"session"_s} << false << 0 << QString();
    }

    void arguments() {
        QFETCH(QStringList, arguments);
        QFETCH(bool, valid);
        QFETCH(int, source);
        QFETCH(QString, path);
        QString error;
        const std::optional<CliRequest> request = ParseCliArguments(arguments, &error);
        QCOMPARE(request.has_value(), valid);
        // The error text is filled exactly when parsing fails, and left empty when it succeeds.
        QCOMPARE(error.isEmpty(), valid);
        if (request) {
            QCOMPARE(int(request->source), source);
            QCOMPARE(request->path, path);
            // session is the only command the valid rows name.
            QCOMPARE(request->command, u"session"_s);
        }
    }

    void runCli_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("inOut");
        QTest::addColumn<QString>("inErr");
        // A usage error exits with 2 and prints the usage on stderr, not stdout.
        QTest::newRow("usage error")
            << QStringList{u"--data"_s} << 2 << QString() << u"Usage: corvane-cli"_s;
        // --help exits with 0 and prints the usage on stdout.
        QTest::newRow("help") << QStringList{u"--help"_s} << 0 << u"Usage: corvane-cli"_s
                              << QString();
        // Without data the run fails, saying why, as the manual page says.
        QTest::newRow("no data folder")
            << QStringList{u"--data"_s, u"/nonexistent/Data"_s, u"session"_s} << 1 << QString()
            << u"Error: ThisAp/OpenThis\n"_s;
        QTest::newRow("missing archive")
            << QStringList{u"--archive"_s, u"/nonexistent/Data.zip"_s, u"session"_s} << 1
            << QString() << u"Cannot find the archive"_s;
    }

    void runCli() {
        QFETCH(QStringList, arguments);
        QFETCH(int, code);
        QFETCH(QString, inOut);
        QFETCH(QString, inErr);
        // Every row gets the same input. It is read only by a run that gets as far as the session.
        QString input = u"type 1\nok\n"_s;
        QString output;
        QString errors;
        QTextStream in(&input);
        QTextStream out(&output);
        QTextStream err(&errors);
        QCOMPARE(RunCli(arguments, in, out, err), code);
        out.flush();
        err.flush();
        // contains() with an empty string is always true, so an empty inOut is checked for exact
        // emptiness below.
        QVERIFY2(output.contains(inOut), qPrintable(output));
        QVERIFY2(errors.contains(inErr), qPrintable(errors));
        if (inOut.isEmpty())
            QCOMPARE(output, QString());
        if (code != 0)
            QVERIFY(!errors.isEmpty());
    }
};

QTEST_GUILESS_MAIN(SessionCommandTest)
#include "tst_sessioncommand.moc"

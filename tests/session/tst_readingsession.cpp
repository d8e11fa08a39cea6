/*
 * Drives ReadingSession the way a reader at the window does: menu choices, typed text, OK, the
 * previous/next buttons, list picks, row selection, copying and the font size. It works over a
 * small data set that test::writeReadingDataSet writes once into a temporary directory. Each test
 * loads a fresh ThisApp through load() and builds a session on its data, so no state passes
 * between tests. Results are checked through the session's text rows, selection, status line,
 * correspondence lists, current witness and laisse number, and through the signals counted by
 * QSignalSpy. Data-driven tests pair a _data method with the test of the same name.
 */
#include "SessionFixture.h"
#include "session/ReadingSession.h"
#include "startup/ThisApp.h"
#include "support/DataFixture.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <limits>
#include <memory>

using namespace corvane;
using namespace Qt::Literals::StringLiterals;

using Rows = QList<QStringList>;

namespace {

// Menu positions in the order that witnessItems returns, as initialState checks.
constexpr int P = 0, T = 1, L = 2, C = 3, V7 = 4, V4 = 5, O = 6;

// The Verse cells of the text list, which name the rows shown.
QStringList verses(const ReadingSession& session) {
    QStringList cells;
    for (const QStringList& row : session.textRows())
        cells.append(row.at(2));
    return cells;
}

// Returns the description text stored for the siglum, and an empty string for a siglum with no
// entry. Tests expect it as the status line after choosing that witness.
QString description(const ThisApp& app, const QString& siglum) {
    return app.data()->DescriptionDic.value(siglum);
}

} // namespace

class ReadingSessionTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    // A start-up that gives any message at all counts as failure. qFatal stops the whole run, so a
    // broken data set cannot surface as misleading comparisons in every test.
    std::unique_ptr<ThisApp> load() {
        auto app = std::make_unique<ThisApp>();
        QStringList messages;
        const StartupOutcome outcome =
            app->LoadData(dir_.filePath(u"Data"_s), [&](const QString& m) { messages.append(m); });
        if (outcome != StartupOutcome::Ready || !messages.isEmpty())
            qFatal("fixture did not load: %s", qPrintable(messages.join(u'\n')));
        return app;
    }

    // Chooses the menus, types the text and presses OK, as a reader does.
    static void lookUp(ReadingSession& session, int witness, int edition, int mode,
                       const QString& text) {
        // A failing QVERIFY returns only from this helper, not from the calling test. The test
        // then goes on with whatever choice the session kept.
        QVERIFY(session.chooseWitness(witness));
        QVERIFY(session.chooseEdition(edition));
        QVERIFY(session.chooseMode(mode));
        session.setSearchText(text);
        session.OKpressed();
    }

private Q_SLOTS:
    // Only the data files are written here. Every test loads its own app, because a session may
    // change state that later tests must not see.
    void initTestCase() {
        QVERIFY(dir_.isValid());
        test::writeReadingDataSet(dir_.path());
    }

    void initialState() {
        auto app = load();
        ReadingSession session(app->data());
        QCOMPARE(session.witnessMenu(), 0);
        QCOMPARE(session.edition(), 0);
        QCOMPARE(session.mode(), 0);
        QCOMPARE(session.searchText(), QString());
        QCOMPARE(session.status(), u"You can get the laisse text from laisse of verse number."_s);
        QCOMPARE(session.textRows(), Rows());
        QCOMPARE(session.textSelection(), QList<int>());
        for (int i = 0; i < ReadingSession::ListCount; ++i) {
            // Every list starts under the untitled title with no rows and no selected row (-1).
            QCOMPARE(session.list(i).title, u"名称未設定"_s);
            QCOMPARE(session.list(i).rows, Rows());
            QCOMPARE(session.list(i).selected, -1);
        }
        QCOMPARE(session.clipboard(), std::nullopt);
        // The size field starts as the text "12", and the applied size is parsed from it.
        QCOMPARE(session.sizeText(), u"12"_s);
        QCOMPARE(session.appliedSize(), 12.0);
        // The initial "P" reached no handler.
        QCOMPARE(session.CurrentSigla(), QString());
        // This is the menu order that the position constants above rely on.
        QCOMPARE(ReadingSession::witnessItems(),
                 QStringList({u"P"_s, u"T"_s, u"L"_s, u"C"_s, u"V7"_s, u"V4"_s, u"O"_s}));
    }

    void witnessChoice() {
        auto app = load();
        ReadingSession session(app->data());
        // Counts witnessMenuChanged so the test can show that re-choosing the current item emits
        // nothing.
        QSignalSpy menu(&session, &ReadingSession::witnessMenuChanged);

        // Choosing the selected item again changes no selection: no handler.
        QVERIFY(session.chooseWitness(P));
        QCOMPARE(menu.count(), 0);
        QCOMPARE(session.CurrentSigla(), QString());
        QCOMPARE(session.status(), ReadingSession::initialStatus());

        QVERIFY(session.chooseWitness(O));
        QCOMPARE(session.CurrentSigla(), u"O"_s);
        QCOMPARE(session.status(), description(*app, u"O"_s));
        QCOMPARE(session.witnessMenu(), O);

        // Positions outside 0 to 6 are refused, and the menu keeps O.
        QVERIFY(!session.chooseWitness(7));
        QVERIFY(!session.chooseWitness(-2));
        QCOMPARE(session.witnessMenu(), O);
    }

    void unreadableWitness_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("siglum");
        QTest::newRow("C") << C << u"C"_s;
        QTest::newRow("V7") << V7 << u"V7"_s;
        QTest::newRow("V4") << V4 << u"V4"_s;
    }

    // After T 1 is shown, choosing C, V7 or V4 puts the witness's description on the status line.
    // The menu goes to -1 while the current witness stays T and the text is not touched.
    void unreadableWitness() {
        QFETCH(int, position);
        QFETCH(QString, siglum);
        auto app = load();
        ReadingSession session(app->data());
        lookUp(session, T, 0, 0, u"1"_s);
        const Rows shown = session.textRows();

        QVERIFY(session.chooseWitness(position));
        QCOMPARE(session.status(), description(*app, siglum));
        QCOMPARE(session.witnessMenu(), -1);
        QCOMPARE(session.CurrentSigla(), u"T"_s);
        QCOMPARE(session.textRows(), shown);

        // With no witness in the menu, OK does nothing.
        session.setSearchText(u"2"_s);
        session.OKpressed();
        QCOMPARE(session.textRows(), shown);
        // The laisse number also stays at 1, which shows that OK did not even attempt laisse 2.
        QCOMPARE(session.CurrentLaisseNum(), 1);
    }

    // Typed laisse text is read as a leading integer: spaces before it are skipped and anything
    // after it is ignored, so "12abc" and "12.9" both give 12. A negative or missing laisse
    // empties the text and says so. Text that reads as 0 leaves laisse 1 from the first lookup in
    // place.
    void typedLaisse_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<qint64>("laisseNum");
        QTest::addColumn<QString>("status");
        const QString initial = ReadingSession::initialStatus();
        const QStringList laisse1{u"1"_s, u"2"_s};
        const QStringList laisse12{u"23"_s, u"24"_s};
        // Laisse 12 of P holds verses 23 and 24.
        QTest::newRow("12abc") << u"12abc"_s << laisse12 << qint64(12) << initial;
        QTest::newRow("12.9") << u"12.9"_s << laisse12 << qint64(12) << initial;
        QTest::newRow("leading spaces") << u"  12"_s << laisse12 << qint64(12) << initial;
        // A negative laisse is kept as typed in the number and the message, not rejected before
        // the lookup.
        QTest::newRow("-3") << u"-3"_s << QStringList() << qint64(-3)
                            << u"Laisse -3 does not exist."_s;
        QTest::newRow("missing 30")
            << u"30"_s << QStringList() << qint64(30) << u"Laisse 30 does not exist."_s;
        // Text that reads as 0 changes nothing at all.
        QTest::newRow("abc") << u"abc"_s << laisse1 << qint64(1) << initial;
        QTest::newRow("0") << u"0"_s << laisse1 << qint64(1) << initial;
        QTest::newRow("empty") << QString() << laisse1 << qint64(1) << initial;
    }

    void typedLaisse() {
        QFETCH(QString, typed);
        QFETCH(QStringList, shown);
        QFETCH(qint64, laisseNum);
        QFETCH(QString, status);
        auto app = load();
        ReadingSession session(app->data());
        lookUp(session, P, 0, 0, u"1"_s);

        session.setSearchText(typed);
        session.OKpressed();
        QCOMPARE(verses(session), shown);
        QCOMPARE(session.CurrentLaisseNum(), laisseNum);
        QCOMPARE(session.status(), status);
        // A laisse lookup marks no verse.
        QCOMPARE(session.textSelection(), QList<int>());
    }

    // Mode 1 looks up a verse and selects its row in the laisse that holds it. An empty status
    // column means the status line must stay as the first lookup left it.
    void typedVerse_data() {
        QTest::addColumn<int>("witness");
        QTest::addColumn<int>("edition");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QList<int>>("selected");
        QTest::addColumn<qint64>("laisseNum");
        QTest::addColumn<QString>("status"); // empty: unchanged
        const QString initial;
        QTest::newRow("own verse, first of laisse")
            << P << 0 << u"5"_s << QStringList{u"5"_s, u"6"_s} << QList<int>{0} << qint64(3)
            << initial;
        QTest::newRow("own verse, second of laisse")
            << P << 0 << u"6x"_s << QStringList{u"5"_s, u"6"_s} << QList<int>{1} << qint64(3)
            << initial;
        // A missing verse empties the text but leaves the laisse number from the earlier lookup.
        QTest::newRow("own verse missing") << P << 0 << u"999"_s << QStringList() << QList<int>()
                                           << qint64(1) << u"Verse 999 does not exist."_s;
        // Under the reference edition a typed verse is a reference verse.
        QTest::newRow("reference verse") << L << 1 << u"106"_s << QStringList{u"5"_s, u"6"_s}
                                         << QList<int>{1} << qint64(3) << initial;
        QTest::newRow("reference verse missing")
            << L << 1 << u"6"_s << QStringList() << QList<int>() << qint64(1)
            << u"Verse 6 does not exist."_s;
        QTest::newRow("reference verse typed as own")
            << L << 0 << u"106"_s << QStringList() << QList<int>() << qint64(1)
            << u"Verse 106 does not exist."_s;
    }

    void typedVerse() {
        QFETCH(int, witness);
        QFETCH(int, edition);
        QFETCH(QString, typed);
        QFETCH(QStringList, shown);
        QFETCH(QList<int>, selected);
        QFETCH(qint64, laisseNum);
        QFETCH(QString, status);
        auto app = load();
        ReadingSession session(app->data());
        // The first lookup is a laisse lookup of laisse 1. It sets the status and laisse number
        // that a failed verse lookup must leave unchanged.
        lookUp(session, witness, 0, 0, u"1"_s);
        const QString before = session.status();

        lookUp(session, witness, edition, 1, typed);
        QCOMPARE(verses(session), shown);
        QCOMPARE(session.textSelection(), selected);
        QCOMPARE(session.CurrentLaisseNum(), laisseNum);
        QCOMPARE(session.status(), status.isEmpty() ? before : status);
    }

    void verseLookupFillsLists() {
        auto app = load();
        ReadingSession session(app->data());
        lookUp(session, P, 0, 1, u"5"_s);
        QCOMPARE(session.list(0).title, u"PTL"_s);
        QCOMPARE(session.list(0).rows.size(), 3);
        // Each list row holds a siglum, a laisse range as zero-padded numbers, and the same range
        // unpadded.
        QCOMPARE(session.list(0).rows.at(0), QStringList({u"P"_s, u"003,003"_s, u"3,3"_s}));
    }

    // Under the reference edition, both the typed number and CurrentLaisseNum are reference
    // numbers. Next goes from reference 10 to 11, which shows verses 21 and 22, and reference 50
    // does not exist.
    void referenceLaisse() {
        auto app = load();
        ReadingSession session(app->data());
        lookUp(session, L, 1, 0, u"10"_s);
        // L's own laisse 3 stands at reference laisse 10.
        QCOMPARE(verses(session), QStringList({u"5"_s, u"6"_s}));
        QCOMPARE(session.CurrentLaisseNum(), 10);
        QVERIFY(session.pressPrevNext(1));
        QCOMPARE(verses(session), QStringList({u"21"_s, u"22"_s}));
        QCOMPARE(session.CurrentLaisseNum(), 11);

        lookUp(session, L, 1, 0, u"50"_s);
        QCOMPARE(session.textRows(), Rows());
        QCOMPARE(session.status(), u"Laisse 50 does not exist."_s);
        QCOMPARE(session.CurrentLaisseNum(), 50);
    }

    // Previous from laisse 1 tries laisse 0, which does not exist. Next then steps back to 1, so
    // each press emits textChanged once.
    void previousOfFirstLaisse() {
        auto app = load();
        ReadingSession session(app->data());
        lookUp(session, P, 0, 0, u"1"_s);
        QSignalSpy text(&session, &ReadingSession::textChanged);
        QVERIFY(session.pressPrevNext(0));
        QCOMPARE(session.textRows(), Rows());
        QCOMPARE(session.status(), u"Laisse 0 does not exist."_s);
        QCOMPARE(session.CurrentLaisseNum(), 0);
        QVERIFY(session.pressPrevNext(1));
        QCOMPARE(verses(session), QStringList({u"1"_s, u"2"_s}));
        QCOMPARE(session.CurrentLaisseNum(), 1);
        // A success leaves the failure message in place.
        QCOMPARE(session.status(), u"Laisse 0 does not exist."_s);
        QCOMPARE(text.count(), 2);
        // Only 0 (previous) and 1 (next) are accepted.
        QVERIFY(!session.pressPrevNext(2));
    }

    // A typed number too large for qint64 is taken as its maximum. Next cannot step past the
    // maximum and stays there, while previous still subtracts one.
    void prevNextAtTheEndOfTheRange() {
        auto app = load();
        ReadingSession session(app->data());
        lookUp(session, P, 0, 0, u"99999999999999999999"_s);
        constexpr qint64 last = std::numeric_limits<qint64>::max();
        QCOMPARE(session.CurrentLaisseNum(), last);
        QVERIFY(session.pressPrevNext(1));
        QCOMPARE(session.CurrentLaisseNum(), last);
        QCOMPARE(session.status(), u"Laisse 9223372036854775807 does not exist."_s);
        QVERIFY(session.pressPrevNext(0));
        QCOMPARE(session.CurrentLaisseNum(), last - 1);
    }

    void linesOfFewerOrMoreFields() {
        auto app = load();
        ReadingSession session(app->data());
        lookUp(session, P, 0, 0, u"19"_s);
        // The buttons mark verse 0: the row whose Verse cell is no number.
        QVERIFY(session.pressPrevNext(1));
        // The middle row holds only its folio, and absent fields come back as empty strings, so
        // every row keeps four cells.
        QCOMPARE(session.textRows(), Rows({{u"20r"_s, u"20"_s, u"39"_s, QString()},
                                           {u"20r"_s, QString(), QString(), QString()},
                                           {u"20v"_s, u"20"_s, u"40"_s, u"Last"_s}}));
        QCOMPARE(session.textSelection(), QList<int>{1});
    }

    // Laisse 13 of L shows verses 8 and 9. Laisse 14 shows nothing but, unlike a missing laisse,
    // leaves the status line as it was.
    void linesOutOfOrderOrMissing() {
        auto app = load();
        ReadingSession session(app->data());
        lookUp(session, L, 0, 0, u"13"_s);
        QCOMPARE(verses(session), QStringList({u"8"_s, u"9"_s}));
        const QString before = session.status();
        lookUp(session, L, 0, 0, u"14"_s);
        QCOMPARE(session.textRows(), Rows());
        QCOMPARE(session.status(), before);
    }

    void missingText() {
        auto app = load();
        ReadingSession session(app->data());
        lookUp(session, O, 0, 0, u"1"_s);
        QCOMPARE(session.textRows(), Rows());
        // O is in the menu but has no text, and the status line says so.
        QCOMPARE(session.status(), u"Sorry, the text of O is not yet available."_s);
    }

    void workedExample() {
        auto app = load();
        // The five loaded tables are checked here so that the list titles below line up with them.
        QCOMPARE(app->data()->Correspondances.size(), 5);
        ReadingSession session(app->data());
        lookUp(session, P, 0, 0, u"3"_s);
        const Rows ptl{{u"P"_s, u"003,003"_s, u"3,3"_s},
                       {u"T"_s, u"003,004"_s, u"3,5"_s},
                       {u"L"_s, u"002,002"_s, u"2,2"_s}};
        QCOMPARE(session.list(0).title, u"PTL"_s);
        QCOMPARE(session.list(0).rows, ptl);
        // Tables without the laisse: titled, empty. The fifth table has no list.
        QCOMPARE(session.list(1).title, u"Q_Fragments"_s);
        QCOMPARE(session.list(2).title, u"R_Pairs"_s);
        QCOMPARE(session.list(3).title, u"S_Others"_s);
        for (int i = 1; i < ReadingSession::ListCount; ++i)
            QCOMPARE(session.list(i).rows, Rows());

        QSignalSpy lists(&session, &ReadingSession::listChanged);
        QVERIFY(session.pickCorrespondence(0, 1));
        QCOMPARE(session.CurrentSigla(), u"T"_s);
        // Picking a list row makes that row's witness current, shows its description and opens its
        // laisse. The list stays as it was, with the picked row selected, and listChanged is
        // emitted once.
        QCOMPARE(session.status(), u"This is the text of ms. T"_s);
        QCOMPARE(verses(session), QStringList({u"5"_s, u"6"_s}));
        QCOMPARE(session.textRows().at(0).at(3), u"T verse 5"_s);
        QCOMPARE(session.CurrentLaisseNum(), 3);
        QCOMPARE(session.list(0).rows, ptl);
        QCOMPARE(session.list(0).selected, 1);
        QCOMPARE(lists.count(), 1);

        // The buttons step through T now; OK returns to the menu's witness.
        QVERIFY(session.pressPrevNext(1));
        // The buttons step through T's own numbering, so next from T 3 looks for T 4.
        QCOMPARE(session.status(), u"Laisse 4 does not exist."_s);
        session.OKpressed();
        // OK looks up the search text again with the menu's witness P, so P 3 is shown once more.
        QCOMPARE(session.CurrentSigla(), u"P"_s);
        QCOMPARE(verses(session), QStringList({u"5"_s, u"6"_s}));
        QCOMPARE(session.textRows().at(0).at(3), u"P verse 5"_s);
    }

    // Typed "7" finds the table entry written "007", while "1204" is matched as typed. Both
    // expected rows are compared cell by cell exactly as the data set gives them.
    void queryText_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<Rows>("rows");
        QTest::newRow("7 as 007") << u"7"_s
                                  << Rows{{u"P"_s, u"007"_s, u"7"_s},
                                          {u"T"_s, u"005"_s, u"-"_s},
                                          {u"L"_s, QString(), QString()}};
        QTest::newRow("1204 as 1204") << u"1204"_s
                                      << Rows{{u"P"_s, u"1204"_s, u"1204"_s},
                                              {u"T"_s, u"001"_s, u"1"_s},
                                              {u"L"_s, QString(), QString()}};
    }

    void queryText() {
        QFETCH(QString, typed);
        QFETCH(Rows, rows);
        auto app = load();
        ReadingSession session(app->data());
        lookUp(session, P, 0, 0, typed);
        QCOMPARE(session.list(0).rows, rows);
    }

    // The tables hold reference numbers: a witness whose own numbering differs
    // is looked up there by the reference number of the laisse shown, whichever
    // numbering the reader typed it in.
    void tablesQueriedByReferenceNumber_data() {
        QTest::addColumn<int>("edition");
        QTest::addColumn<QString>("typed");
        QTest::newRow("own numbering") << 0 << u"3"_s;
        QTest::newRow("reference numbering") << 1 << u"10"_s;
    }

    void tablesQueriedByReferenceNumber() {
        QFETCH(int, edition);
        QFETCH(QString, typed);
        auto app = load();
        ReadingSession session(app->data());
        lookUp(session, L, edition, 0, typed);
        QCOMPARE(verses(session), QStringList({u"5"_s, u"6"_s}));
        QCOMPARE(session.list(3).title, u"S_Others"_s);
        QCOMPARE(session.list(3).rows,
                 Rows({{u"T"_s, u"002"_s, u"2"_s}, {u"L"_s, u"010"_s, u"3"_s}}));
        // While list 3 gets the rows found under L's reference number, list 0 comes back empty.
        QCOMPARE(session.list(0).rows, Rows());
    }

    void listsKeptWhenTheCheckFails_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("no reference number") << u"6"_s;
        QTest::newRow("no laisse at all") << u"30"_s;
    }

    // Picking row 0 opens P 3 with that row selected. A later lookup whose list check fails must
    // leave every title, row and selection as they were and emit no listChanged.
    void listsKeptWhenTheCheckFails() {
        QFETCH(QString, typed);
        auto app = load();
        ReadingSession session(app->data());
        lookUp(session, P, 0, 0, u"3"_s);
        QVERIFY(session.pickCorrespondence(0, 0));
        QList<CorrespondenceList> before;
        for (int i = 0; i < ReadingSession::ListCount; ++i)
            before.append(session.list(i));

        QSignalSpy lists(&session, &ReadingSession::listChanged);
        lookUp(session, P, 0, 0, typed);
        QCOMPARE(lists.count(), 0);
        for (int i = 0; i < ReadingSession::ListCount; ++i) {
            QCOMPARE(session.list(i).title, before.at(i).title);
            QCOMPARE(session.list(i).rows, before.at(i).rows);
            QCOMPARE(session.list(i).selected, before.at(i).selected);
        }
    }

    void firstLaisseOfAGroup() {
        auto app = load();
        ReadingSession session(app->data());
        lookUp(session, P, 0, 0, u"12"_s);
        QCOMPARE(session.list(2).rows,
                 Rows({{u"P"_s, u"012,012"_s, u"12,12"_s}, {u"C"_s, u"012,014"_s, u"12,14"_s}}));
        // The C row covers laisses 12 to 14. Picking it opens C at 12, the first laisse of the
        // group, which shows verses 23 and 24.
        QVERIFY(session.pickCorrespondence(2, 1));
        QCOMPARE(session.CurrentSigla(), u"C"_s);
        QCOMPARE(verses(session), QStringList({u"23"_s, u"24"_s}));
        QCOMPARE(session.CurrentLaisseNum(), 12);
    }

    // A table naming P 012 on 317 lines of 317 columns: its list stays empty,
    // the status line says why, and the laisse itself is shown.
    void anAnswerTooLargeToShow() {
        QTemporaryDir dir;
        test::writeReadingDataSet(dir.path());
        QByteArray line = "P=012";
        // Each line has P=012 plus 316 more columns, which makes 317 columns. Repeated 317 times,
        // that gives 317 × 317 = 100489 groups, which exceeds the 100000 bound quoted in the
        // status line.
        for (int column = 1; column < 317; ++column)
            line += "\tc" + QByteArray::number(column) + "=1";
        test::writeFile(dir.path(), u"Data/Correspondances/R_Pairs.txt"_s,
                        QByteArray(line + '\n').repeated(317));
        ThisApp app;
        QStringList messages;
        QCOMPARE(
            app.LoadData(dir.filePath(u"Data"_s), [&](const QString& m) { messages.append(m); }),
            StartupOutcome::Ready);

        ReadingSession session(app.data());
        lookUp(session, P, 0, 0, u"12"_s);
        QCOMPARE(session.list(2).title, u"R_Pairs"_s);
        QCOMPARE(session.list(2).rows, Rows());
        QCOMPARE(session.status(), u"Too large to show: P 012 stands in 317 rows of table "
                                   u"R_Pairs, which has 317 columns (more than 100000 groups "
                                   u"of laisses)."_s);
        QCOMPARE(verses(session), QStringList({u"23"_s, u"24"_s}));
        // Loading gives no message; the size problem only shows at lookup, and the laisse text is
        // still shown.
        QCOMPARE(messages, QStringList());
    }

    void fragmentRow() {
        auto app = load();
        ReadingSession session(app->data());
        lookUp(session, P, 0, 0, u"5"_s);
        QCOMPARE(session.list(1).rows, Rows({{u"P"_s, u"005"_s, u"5"_s},
                                             {u"lv"_s, u"001"_s, u"-"_s},
                                             {u"F"_s, u"002"_s, u"-"_s}}));
        const Rows shown = session.textRows();
        // Row 1 names lv, which the data has no witness object for. Picking it still makes lv
        // current and shows its description, but keeps the text and laisse number of P 5.
        QVERIFY(session.pickCorrespondence(1, 1));
        QCOMPARE(session.CurrentSigla(), u"lv"_s);
        QCOMPARE(session.status(), u"This is the text of ms. lv"_s);
        QCOMPARE(session.textRows(), shown);
        QCOMPARE(session.CurrentLaisseNum(), 5);

        // No witness object: the buttons empty the list and change nothing else.
        QVERIFY(session.pressPrevNext(0));
        QCOMPARE(session.textRows(), Rows());
        QCOMPARE(session.status(), u"This is the text of ms. lv"_s);
        // The laisse number still moves from 5 to 4 and back to 5, even though no text is shown.
        QCOMPARE(session.CurrentLaisseNum(), 4);
        QVERIFY(session.pressPrevNext(1));
        QCOMPARE(session.textRows(), Rows());
        QCOMPARE(session.CurrentLaisseNum(), 5);
    }

    void pickRefusals() {
        auto app = load();
        ReadingSession session(app->data());
        lookUp(session, P, 0, 0, u"3"_s);
        QSignalSpy lists(&session, &ReadingSession::listChanged);
        // These calls are refused: list 4 and list -1 are outside the lists, row 3 is past the
        // three PTL rows, list 1 has no rows, and -2 is no row. A refused pick emits nothing.
        QVERIFY(!session.pickCorrespondence(4, 0));
        QVERIFY(!session.pickCorrespondence(-1, 0));
        QVERIFY(!session.pickCorrespondence(0, 3));
        QVERIFY(!session.pickCorrespondence(1, 0));
        QVERIFY(!session.pickCorrespondence(0, -2));
        QVERIFY(session.pickCorrespondence(0, -1)); // already clear: no handler
        QCOMPARE(lists.count(), 0);
        QVERIFY(session.pickCorrespondence(0, 2));
        // Clearing the selection with -1 does not undo the pick: L, opened from row 2, stays
        // current.
        QVERIFY(session.pickCorrespondence(0, -1));
        QCOMPARE(session.list(0).selected, -1);
        QCOMPARE(session.CurrentSigla(), u"L"_s);
        QCOMPARE(lists.count(), 2);
    }

    void textSelection() {
        auto app = load();
        ReadingSession session(app->data());
        lookUp(session, P, 0, 0, u"19"_s);
        QVERIFY(session.pressPrevNext(1));
        // Row 3 is past the three rows, so the whole request is refused and the earlier selection
        // {1} stays.
        QVERIFY(!session.selectTextRows({0, 3}));
        QCOMPARE(session.textSelection(), QList<int>{1});
        QVERIFY(session.selectTextRows({2, 0, 2}));
        // Duplicates are removed and the rows come back in ascending order.
        QCOMPARE(session.textSelection(), QList<int>({0, 2}));
        QVERIFY(session.selectTextRows({}));
        QCOMPARE(session.textSelection(), QList<int>());
    }

    void copyForms() {
        auto app = load();
        ReadingSession session(app->data());
        QSignalSpy clipboard(&session, &ReadingSession::clipboardChanged);
        lookUp(session, P, 0, 0, u"3"_s);
        QCOMPARE(session.copy(0), std::nullopt); // nothing selected
        QCOMPARE(session.clipboard(), std::nullopt);

        QVERIFY(session.pickCorrespondence(0, 1));
        QVERIFY(session.selectTextRows({0, 1}));
        // Form 0 copies each selected row's four cells joined by tabs, with one line per row.
        QCOMPARE(session.copy(0), u"1r\t3\t5\tT verse 5\n1r\t3\t6\tT verse 6"_s);
        // The reference names the witness shown, not the menu's.
        QCOMPARE(session.copy(2), u"T verse 5\nT verse 6\nT 5-6"_s);
        QVERIFY(session.selectTextRows({1}));
        // With one row selected, the citation range runs from that verse to itself.
        QCOMPARE(session.copy(2), u"T verse 6\nT 6-6"_s);
        // Only successful copies emit clipboardChanged, so the failed copy at the start is not
        // counted.
        QCOMPARE(clipboard.count(), 3);

        QCOMPARE(session.copy(3), std::nullopt);
        QCOMPARE(session.copy(-1), std::nullopt);
        QVERIFY(session.selectTextRows({}));
        QCOMPARE(session.copy(1), std::nullopt);
        // The failed calls above leave the clipboard with the last successful copy and emit
        // nothing more.
        QCOMPARE(session.clipboard(), u"T verse 6\nT 6-6"_s);
        QCOMPARE(clipboard.count(), 3);
    }

    void copyWithGaps() {
        auto app = load();
        ReadingSession session(app->data());
        lookUp(session, P, 0, 0, u"19"_s);
        QVERIFY(session.pressPrevNext(1));
        QVERIFY(session.selectTextRows({0, 2}));
        // An empty text cell still yields its tab-separated row, and in form 2 an empty line.
        QCOMPARE(session.copy(0), u"20r\t20\t39\t\n20v\t20\t40\tLast"_s);
        QCOMPARE(session.copy(2), u"\nLast\nP 39-40"_s);
    }

    // The applied size is the leading number read from the text after any spaces. Text with no
    // number, empty text and a negative value all apply 0.
    void size_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("applied");
        QTest::newRow("whole") << u"16"_s << 16.0;
        QTest::newRow("fraction") << u"12.5"_s << 12.5;
        QTest::newRow("leading number") << u" 18pt"_s << 18.0;
        QTest::newRow("not a number") << u"abc"_s << 0.0;
        QTest::newRow("empty") << QString() << 0.0;
        QTest::newRow("negative") << u"-4"_s << 0.0;
    }

    void size() {
        QFETCH(QString, text);
        QFETCH(double, applied);
        auto app = load();
        ReadingSession session(app->data());
        QSignalSpy spy(&session, &ReadingSession::sizeChanged);
        session.setSizeText(text);
        // The typed text is kept as typed, whatever size is applied, and sizeChanged is emitted
        // once for each change.
        QCOMPARE(session.sizeText(), text);
        QCOMPARE(session.appliedSize(), applied);
        QCOMPARE(spy.count(), 1);
    }

    // Start-up stopped at "Error: ThisAp/OpenThis": no witnesses, no
    // descriptions, no tables. Nothing the reader does may fail.
    void noRegistries() {
        ThisApp app;
        QStringList messages;
        QCOMPARE(app.LoadData(dir_.filePath(u"Nowhere"_s),
                              [&](const QString& m) { messages.append(m); }),
                 StartupOutcome::DataMissing);
        QCOMPARE(messages, QStringList{u"Error: ThisAp/OpenThis"_s});

        ReadingSession session(app.data());
        // With no data loaded, every menu choice is still accepted. Lookups, buttons and direct
        // calls go through without failing, while picks, selections and copies are refused.
        QVERIFY(session.chooseWitness(V7));
        QVERIFY(session.chooseWitness(T));
        QVERIFY(session.chooseEdition(1));
        QVERIFY(session.chooseMode(1));
        session.setSearchText(u"3"_s);
        session.OKpressed();
        QVERIFY(session.chooseMode(0));
        session.OKpressed();
        QVERIFY(session.pressPrevNext(0));
        QVERIFY(session.pressPrevNext(1));
        session.GetLaisseText(u"1"_s, 0, true);
        session.Search(u"1"_s, 0);
        QVERIFY(!session.pickCorrespondence(0, 0));
        QVERIFY(!session.selectTextRows({0}));
        QCOMPARE(session.copy(2), std::nullopt);
        session.setSizeText(u"14"_s);

        // Opening a place fails. The menu keeps T, the status line gives the no-data message, the
        // lists stay untitled and the laisse number stays 0, while the size typed earlier is still
        // applied.
        QVERIFY(!session.openPlace(u"T"_s, 1, 1));
        QCOMPARE(session.witnessMenu(), T);
        QCOMPARE(session.status(), ReadingSession::noDataStatus());
        QCOMPARE(session.textRows(), Rows());
        QCOMPARE(session.list(0).title, ReadingSession::untitledList());
        QCOMPARE(session.CurrentLaisseNum(), 0);
        QCOMPARE(session.appliedSize(), 14.0);
    }
};

QTEST_GUILESS_MAIN(ReadingSessionTest)
#include "tst_readingsession.moc"

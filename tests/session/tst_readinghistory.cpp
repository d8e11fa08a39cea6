// The reading session's place: the witness the shown text belongs to (which
// the citation names), the line that says where the reader is, and Back and
// Forward through the places looked up or opened from a list, kept in a file
// between runs.
#include "SessionFixture.h"
#include "session/ReadingHistory.h"
#include "session/ReadingSession.h"
#include "startup/ThisApp.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace corvane;
using namespace Qt::Literals::StringLiterals;

namespace {

// Positions in the witness menu that chooseWitness takes: P is item 0 and T is item 1.
constexpr int P = 0, T = 1;

// Edition and mode stay as they are, so a mode chosen earlier still applies to this lookup. An
// example is the verse mode set in aVerseLookupComesBackWithItsVerseMarked.
void lookUp(ReadingSession& session, int witness, const QString& text) {
    session.chooseWitness(witness);
    session.setSearchText(text);
    session.OKpressed();
}

// Column 2 of each text row is the Verse cell. The list of those cells is enough to tell which
// laisse is shown; for example, P laisse 5 gives 9 and 10.
QStringList verses(const ReadingSession& session) {
    QStringList cells;
    for (const QStringList& row : session.textRows())
        cells.append(row.at(2));
    return cells;
}

// What the window shows of a place: the text with its selection and the lists.
QString view(const ReadingSession& session) {
    // Builds one string from several parts: the siglum of the shown text, the comma-joined verses,
    // "sel" with each selected row index, and then, for each list, its title, row count and
    // selected row. Comparing two such strings checks the text, the selection and every list at
    // once.
    QString text = session.textSigla() + u' ' + verses(session).join(u',') + u" sel";
    for (const int row : session.textSelection())
        text += u' ' + QString::number(row);
    for (int i = 0; i < ReadingSession::ListCount; ++i)
        text += u" | "_s + session.list(i).title + u' ' +
                QString::number(session.list(i).rows.size()) + u'/' +
                QString::number(session.list(i).selected);
    return text;
}

} // namespace

// A single ThisApp is loaded once for the whole class from the data set written into dir_. Each
// test builds its own ReadingSession on app_->data(), so no place or history carries over between
// tests.
class ReadingHistoryTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // The app is built in initTestCase, and only after the data set has been written into dir_.
    std::unique_ptr<ThisApp> app_;

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        test::writeReadingDataSet(dir_.path());
        app_ = std::make_unique<ThisApp>();
        // The message callback ignores everything, so only a Ready outcome is checked here. Any
        // other outcome stops the run before tests can work on empty data.
        QCOMPARE(app_->LoadData(dir_.filePath(u"Data"_s), [](const QString&) {}),
                 StartupOutcome::Ready);
    }

    // The citation names the witness whose lines are shown, whatever the
    // witness menu or a list row named since.
    void citationNamesTheShownWitness_data() {
        QTest::addColumn<QString>("afterLookup");
        QTest::newRow("witness chosen, OK not pressed") << u"menu T"_s;
        QTest::newRow("row of a witness without text") << u"pick F"_s;
    }
    // The lookup of P 5 shows verses 9–10. Both data rows then name another witness without
    // showing new text: T in the menu with OK not pressed, or list 1 row 2 (F 002). The citation
    // and copy form 2 must therefore still say P.
    void citationNamesTheShownWitness() {
        QFETCH(QString, afterLookup);
        ReadingSession session(app_->data());
        lookUp(session, P, u"5"_s);
        if (afterLookup == u"menu T")
            QVERIFY(session.chooseWitness(T));
        else
            QVERIFY(session.pickCorrespondence(1, 2)); // F 002: no laisse to show
        QCOMPARE(verses(session), (QStringList{u"9"_s, u"10"_s}));
        QVERIFY(session.selectTextRows({0, 1}));
        QCOMPARE(session.textSigla(), u"P"_s);
        // Copy form 2 gives each selected verse text on its own line, then the siglum with the
        // first and last selected Verse cells.
        QCOMPARE(session.copy(2), u"P verse 9\nP verse 10\nP 9-10"_s);
    }

    void locationNamesWitnessLaisseAndVerses() {
        ReadingSession session(app_->data());
        QCOMPARE(session.location(), u"No laisse shown"_s);
        lookUp(session, P, u"5"_s);
        QCOMPARE(session.location(), u"Witness P, laisse 5 (Dravelle 5), verses 9–10"_s);
        lookUp(session, P, u"3"_s);
        QVERIFY(session.pickCorrespondence(0, 1)); // T 003 is T's own laisse 3
        QCOMPARE(session.location(), u"Witness T, laisse 3 (Dravelle 3), verses 5–6"_s);
        // T has no laisse 4, so the place is cleared and no location is given.
        QVERIFY(session.pressPrevNext(1)); // T 4 does not exist
        QCOMPARE(session.location(), u"No laisse shown"_s);
        lookUp(session, P, u"8"_s); // P 8 has no reference number
        // When a laisse has no reference number, the location says so in place of the Dravelle
        // number.
        QCOMPARE(session.location(), u"Witness P, laisse 8 (no Dravelle number), verses 15–16"_s);
    }

    void backAndForwardLikeABrowser() {
        ReadingSession session(app_->data());
        // With an empty history there is nowhere to go, and both moves are refused.
        QVERIFY(!session.goBack());
        QVERIFY(!session.goForward());
        lookUp(session, P, u"3"_s);
        const QString lookedUp = view(session);
        QVERIFY(session.pickCorrespondence(0, 1)); // opens T 3
        const QString opened = view(session);
        QVERIFY(session.canGoBack());
        QVERIFY(!session.canGoForward());

        QVERIFY(session.goBack());
        QCOMPARE(view(session), lookedUp);
        // Back restores the menu's witness as well as the text and the lists.
        QCOMPARE(session.witnessMenu(), P);
        QVERIFY(!session.goBack());
        QVERIFY(session.goForward());
        QCOMPARE(view(session), opened);
        QCOMPARE(session.CurrentSigla(), u"T"_s);

        // Previous/next moves the place being read; Back returns to the lookup.
        QVERIFY(session.goBack());
        // Previous/next rewrites the current place to P 4 instead of adding a place, so there are
        // still two places. After Forward to T 3, Back lands on P 4 (verses 7 and 8), not P 3.
        QVERIFY(session.pressPrevNext(1)); // P 4
        QCOMPARE(session.history().places().size(), 2);
        QVERIFY(session.goForward());
        QVERIFY(session.goBack());
        QCOMPARE(verses(session), (QStringList{u"7"_s, u"8"_s}));

        // A new place drops the places ahead.
        lookUp(session, P, u"1"_s);
        // We are at the first place (P 4) when P 1 is looked up. The later place T 3 is dropped
        // and P 1 is appended, which leaves two places with P 4 behind.
        QVERIFY(!session.canGoForward());
        QCOMPARE(session.history().places().size(), 2);
        QVERIFY(session.goBack());
        QCOMPARE(verses(session), (QStringList{u"7"_s, u"8"_s}));
    }

    void aVerseLookupComesBackWithItsVerseMarked() {
        ReadingSession session(app_->data());
        // Mode 1 looks up a verse. Verse 6 is the second row of laisse 3, so row 1 is selected,
        // and Back must restore that selection along with the text.
        session.chooseMode(1);
        lookUp(session, P, u"6"_s);
        QCOMPARE(session.textSelection(), QList<int>{1});
        lookUp(session, P, u"9"_s);
        QVERIFY(session.goBack());
        QCOMPARE(verses(session), (QStringList{u"5"_s, u"6"_s}));
        QCOMPARE(session.textSelection(), QList<int>{1});
    }

    void historyFileBringsThePlaceBack() {
        const QString file = ReadingHistory::filePath(dir_.path());
        ReadingHistory kept;
        QString shown;
        {
            ReadingSession session(app_->data());
            lookUp(session, P, u"3"_s);
            QVERIFY(session.pickCorrespondence(0, 1));
            shown = view(session);
            // The history is written while the session is alive, and a copy is kept. The session
            // is then destroyed at the end of the block, so only the file carries the place.
            QVERIFY(session.history().write(file));
            kept = session.history();
        }
        const std::optional<ReadingHistory> read = ReadingHistory::read(file);
        QVERIFY(read);
        // Reading the file back must give a history equal to the one written, and restoring it
        // must reproduce the same view, with P 3 still behind.
        QCOMPARE(*read, kept);
        ReadingSession session(app_->data());
        session.restoreHistory(*read);
        QCOMPARE(view(session), shown);
        QVERIFY(session.goBack());
        QCOMPARE(session.textSigla(), u"P"_s);
    }

    void historyFileLinesThatAreNoPlaceAreSkipped() {
        const QString file = dir_.filePath(u"odd.txt"_s);
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        // The file has an index line of 7, then four more lines. Only the first and last are
        // accepted as places: "broken line" is rejected, and so is the line with "x" in its sixth
        // field.
        out.write("7\nP\t3\t-1\tP\t003\t-1\t-1\nbroken line\nT\t3\t-1\tP\t003\tx\t1\n"
                  "T\t3\t-1\tP\t003\t0\t1\n");
        out.close();
        const std::optional<ReadingHistory> read = ReadingHistory::read(file);
        QVERIFY(read);
        QCOMPARE(read->places().size(), 2);
        // An index past the end is clamped to the last place. A file that does not exist gives
        // nullopt, not an empty history.
        QCOMPARE(read->currentIndex(), 1); // 7 is past the end: the last place
        QCOMPARE(ReadingHistory::read(dir_.filePath(u"none.txt"_s)), std::nullopt);
    }

    // A history file is never more than a hundred short lines; a huge one is
    // read only to its bound, whatever its shape: many places (the first
    // ones kept), or one endless line (no place, no failure).
    void hugeHistoryFileIsReadToItsBound_data() {
        QTest::addColumn<QString>("shape");
        QTest::addColumn<qsizetype>("places");
        QTest::addColumn<QString>("firstLaisse");
        // When the file is read, the first MaxPlaces places are kept, so the first laisse is "0".
        // By contrast, visit keeps the latest places.
        QTest::newRow("700,000 places, 20 MB") << u"places"_s << ReadingHistory::MaxPlaces << u"0"_s;
        QTest::newRow("one line of 64 MB") << u"line"_s << qsizetype(0) << QString();
        QTest::newRow("a place, then one line of 64 MB")
            << u"place and line"_s << qsizetype(1) << u"7"_s;
    }
    void hugeHistoryFileIsReadToItsBound() {
        QFETCH(QString, shape);
        QFETCH(qsizetype, places);
        QFETCH(QString, firstLaisse);
        const QString file = dir_.filePath(u"huge-history.txt"_s);
        {
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
            // The index line comes first, and every shape below follows it.
            out.write("0\n");
            if (shape == u"places") {
                QByteArray block;
                for (int i = 0; i < 700000; ++i) {
                    block += "P\t" + QByteArray::number(i) + "\t-1\tP\t003\t-1\t-1\n";
                    // The file is written in blocks of about 1 MiB, so the 20 MB file is never
                    // held in memory whole.
                    if (block.size() > (1 << 20)) {
                        out.write(block);
                        block.clear();
                    }
                }
                out.write(block);
            } else {
                if (shape == u"place and line")
                    out.write("P\t7\t-1\tP\t007\t-1\t-1\n");
                const QByteArray chunk(1 << 20, 'x');
                for (int i = 0; i < 64; ++i)
                    out.write(chunk);
            }
        }
        const std::optional<ReadingHistory> read = ReadingHistory::read(file);
        QVERIFY(read);
        QCOMPARE(read->places().size(), places);
        if (places > 0)
            QCOMPARE(read->places().constFirst().laisse, firstLaisse);
        // The file is removed because the temporary directory is shared by every test in the
        // class.
        QFile::remove(file);
    }

    // After MaxPlaces + 5 visits, laisses 0 to MaxPlaces + 4 have been visited. The five oldest
    // are dropped, so the first kept is 5 and the current place is the last one visited.
    void historyKeepsTheLatestPlaces() {
        ReadingHistory history;
        for (int i = 0; i < ReadingHistory::MaxPlaces + 5; ++i)
            history.visit({u"P"_s, QString::number(i), -1, {}, {}, -1, -1});
        QCOMPARE(history.places().size(), ReadingHistory::MaxPlaces);
        QCOMPARE(history.places().constFirst().laisse, u"5"_s);
        QCOMPARE(history.current()->laisse, QString::number(ReadingHistory::MaxPlaces + 4));
    }
};

QTEST_GUILESS_MAIN(ReadingHistoryTest)
#include "tst_readinghistory.moc"

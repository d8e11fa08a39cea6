// Opening a place (a search hit, a map click): the laisse of that witness in
// its own numbering, whatever the menus hold, its verse selected, the lists
// filled for that place, the place in the history; and the status line of
// places brought back or whose text cannot be read.
#include "SessionFixture.h"
#include "session/ReadingSession.h"
#include "startup/ThisApp.h"
#include "support/DataFixture.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <unistd.h>

using namespace corvane;
using namespace Qt::Literals::StringLiterals;

using Rows = QList<QStringList>;

namespace {

constexpr int P = 0, T = 1;

QStringList verses(const ReadingSession& session) {
    QStringList cells;
    for (const QStringList& row : session.textRows())
        cells.append(row.at(2));
    return cells;
}

// The lists as "title: rows" lines, so one comparison shows them all.
QStringList lists(const ReadingSession& session) {
    QStringList shown;
    for (int i = 0; i < ReadingSession::ListCount; ++i) {
        QStringList rows;
        for (const QStringList& row : session.list(i).rows)
            rows.append(row.join(u' '));
        shown.append(session.list(i).title + u": "_s + rows.join(u" | "_s));
    }
    return shown;
}

std::unique_ptr<ThisApp> load(const QString& root) {
    auto app = std::make_unique<ThisApp>();
    if (app->LoadData(root + u"/Data"_s, [](const QString&) {}) != StartupOutcome::Ready)
        qFatal("fixture did not load");
    return app;
}

void lookUp(ReadingSession& session, int witness, int edition, const QString& number) {
    QVERIFY(session.chooseWitness(witness));
    QVERIFY(session.chooseEdition(edition));
    session.setSearchText(number);
    session.OKpressed();
}

} // namespace

class OpenPlaceTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    std::unique_ptr<ThisApp> app_;

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        test::writeReadingDataSet(dir_.path());
        app_ = load(dir_.path());
    }

    void opensThatWitnessAndPlace_data() {
        QTest::addColumn<int>("edition"); // of the menu, set by a lookup of P 1 before
        QTest::addColumn<QString>("witness");
        QTest::addColumn<int>("laisse");
        QTest::addColumn<int>("verse");
        QTest::addColumn<QStringList>("shown"); // verse cells of the text list
        QTest::addColumn<QList<int>>("selected");
        QTest::addColumn<int>("witnessMenu"); // after
        QTest::addColumn<QStringList>("lists");

        const QString none = u"名称未設定: "_s;
        const QStringList cTwelve{u"PTL: "_s, u"Q_Fragments: "_s, u"R_Pairs: P 012 12 | C 012 12"_s,
                                  u"S_Others: "_s};
        for (const int edition : {0, 1}) {
            const QByteArray under =
                edition == 0 ? " under the electronic edition" : " under Dravelle";
            // C is named by the witness menu but never held by it.
            QTest::addRow("C 12, verse 24%s", under.constData())
                << edition << u"C"_s << 12 << 24 << QStringList{u"23"_s, u"24"_s} << QList<int>{1}
                << P << cTwelve;
            QTest::addRow("V4 1, in no table%s", under.constData())
                << edition << u"V4"_s << 1 << 1 << QStringList{u"1"_s, u"2"_s} << QList<int>{0} << P
                << QStringList{u"PTL: "_s, u"Q_Fragments: "_s, u"R_Pairs: "_s, u"S_Others: "_s};
            // Own 3 is reference 10: the own number is shown, the tables asked for 10.
            QTest::addRow("L 3, reference 10%s", under.constData())
                << edition << u"L"_s << 3 << 6 << QStringList{u"5"_s, u"6"_s} << QList<int>{1} << 2
                << QStringList{u"PTL: "_s, u"Q_Fragments: "_s, u"R_Pairs: "_s,
                               u"S_Others: T 002 2 | L 010 3"_s};
            QTest::addRow("T 5, reference 4%s", under.constData())
                << edition << u"T"_s << 5 << 9 << QStringList{u"9"_s, u"10"_s} << QList<int>{0} << T
                << QStringList{u"PTL: P 003 3 | T 004 5 | L 002 2"_s, u"Q_Fragments: "_s,
                               u"R_Pairs: "_s, u"S_Others: "_s};
        }
        // A laisse outside the reference edition: the lists speak of no place.
        QTest::newRow("P 6, no reference number")
            << 0 << u"P"_s << 6 << 0 << QStringList{u"11"_s, u"12"_s} << QList<int>{} << P
            << QStringList{none, none, none, none};
        QTest::newRow("a verse of another laisse selects nothing")
            << 0 << u"P"_s << 2 << 9 << QStringList{u"3"_s, u"4"_s} << QList<int>{} << P
            << QStringList{u"PTL: P 002 2 | T 002 2 | L - -"_s, u"Q_Fragments: "_s, u"R_Pairs: "_s,
                           u"S_Others: "_s};
    }
    void opensThatWitnessAndPlace() {
        QFETCH(int, edition);
        QFETCH(QString, witness);
        QFETCH(int, laisse);
        QFETCH(int, verse);
        QFETCH(QStringList, shown);
        QFETCH(QList<int>, selected);
        QFETCH(int, witnessMenu);
        QFETCH(QStringList, lists);

        ReadingSession session(app_->data());
        lookUp(session, P, edition, u"1"_s);
        const QString before = session.location();
        QVERIFY(session.openPlace(witness, laisse, verse));

        QCOMPARE(session.CurrentSigla(), witness);
        QCOMPARE(session.textSigla(), witness);
        QCOMPARE(verses(session), shown);
        for (const QStringList& row : session.textRows()) {
            QCOMPARE(row.at(1), QString::number(laisse));
            QVERIFY(row.at(3).startsWith(witness + u" verse"_s));
        }
        QCOMPARE(session.textSelection(), selected);
        QCOMPARE(::lists(session), lists);
        QCOMPARE(session.status(), u"This is the text of ms. "_s + witness);
        QVERIFY2(
            session.location().startsWith(u"Witness %1, laisse %2 "_s.arg(witness).arg(laisse)),
            qPrintable(session.location()));
        // The menus the reader set stay, the witness menu where it cannot follow.
        QCOMPARE(session.edition(), edition);
        QCOMPARE(session.witnessMenu(), witnessMenu);
        QCOMPARE(session.searchText(), u"1"_s);

        // The place is in the history, after the lookup.
        QCOMPARE(session.history().places().size(), 2);
        QCOMPARE(session.history().current()->witness, witness);
        QVERIFY(session.goBack());
        QCOMPARE(session.location(), before);
        QVERIFY(session.goForward());
        QCOMPARE(session.CurrentSigla(), witness);
        QCOMPARE(verses(session), shown);
        QCOMPARE(session.textSelection(), selected);
        QCOMPARE(::lists(session), lists);
    }

    // A verse alone (a line clicked on a folio, a note on a verse) opens the
    // laisse that holds it; a verse the witness does not number opens nothing.
    void opensTheLaisseOfAVerse_data() {
        QTest::addColumn<QString>("witness");
        QTest::addColumn<int>("verse");
        QTest::addColumn<QString>("laisse"); // empty: refused
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QList<int>>("selected");
        QTest::newRow("P, a verse of laisse 5") << u"P"_s << 9 << u"5"_s
                                                << QStringList{u"9"_s, u"10"_s} << QList<int>{0};
        QTest::newRow("C, the last verse of laisse 12")
            << u"C"_s << 24 << u"12"_s << QStringList{u"23"_s, u"24"_s} << QList<int>{1};
        QTest::newRow("no such verse") << u"P"_s << 999 << QString() << QStringList{}
                                       << QList<int>{};
        QTest::newRow("verse 0") << u"P"_s << 0 << QString() << QStringList{} << QList<int>{};
        QTest::newRow("unknown witness") << u"X"_s << 9 << QString() << QStringList{}
                                         << QList<int>{};
    }
    void opensTheLaisseOfAVerse() {
        QFETCH(QString, witness);
        QFETCH(int, verse);
        QFETCH(QString, laisse);
        QFETCH(QStringList, shown);
        QFETCH(QList<int>, selected);
        ReadingSession session(app_->data());
        lookUp(session, P, 0, u"2"_s);
        const Rows before = session.textRows();
        QCOMPARE(session.openVerse(witness, verse), !laisse.isEmpty());
        if (laisse.isEmpty()) {
            QCOMPARE(session.textRows(), before);
            QCOMPARE(session.history().places().size(), 1);
            return;
        }
        QCOMPARE(session.textSigla(), witness);
        QCOMPARE(session.textLaisse(), laisse);
        QCOMPARE(verses(session), shown);
        QCOMPARE(session.textSelection(), selected);
        QCOMPARE(session.history().places().size(), 2);
    }

    // What cannot be shown is said in the status line and is no place to go back to.
    void placesNotShown_data() {
        QTest::addColumn<QString>("witness");
        QTest::addColumn<int>("laisse");
        QTest::addColumn<QString>("status");
        QTest::newRow("no such laisse") << u"P"_s << 99 << u"Laisse 99 does not exist."_s;
        QTest::newRow("no text") << u"O"_s << 1 << u"Sorry, the text of O is not yet available."_s;
        QTest::newRow("index files only")
            << u"V7"_s << 1 << u"Sorry, the text of V7 is not yet available."_s;
    }
    void placesNotShown() {
        QFETCH(QString, witness);
        QFETCH(int, laisse);
        QFETCH(QString, status);
        ReadingSession session(app_->data());
        lookUp(session, P, 0, u"1"_s);
        QVERIFY(session.openPlace(witness, laisse));
        QCOMPARE(session.textRows(), Rows());
        QCOMPARE(session.status(), status);
        QCOMPARE(session.history().places().size(), 1);
    }

    void refusals_data() {
        QTest::addColumn<QString>("witness");
        QTest::addColumn<int>("laisse");
        QTest::addColumn<int>("verse");
        QTest::newRow("unknown witness") << u"X"_s << 1 << 0;
        QTest::newRow("lower case siglum") << u"p"_s << 1 << 0;
        QTest::newRow("laisse 0") << u"P"_s << 0 << 0;
        QTest::newRow("negative laisse") << u"P"_s << -3 << 0;
        QTest::newRow("negative verse") << u"P"_s << 1 << -1;
    }
    void refusals() {
        QFETCH(QString, witness);
        QFETCH(int, laisse);
        QFETCH(int, verse);
        ReadingSession session(app_->data());
        lookUp(session, P, 0, u"2"_s);
        const Rows rows = session.textRows();
        const QString status = session.status();
        QVERIFY(!session.openPlace(witness, laisse, verse));
        QCOMPARE(session.textRows(), rows);
        QCOMPARE(session.status(), status);
        QCOMPARE(session.history().places().size(), 1);

        ReadingSession empty(nullptr);
        QVERIFY(!empty.openPlace(u"P"_s, 1, 1));
        QCOMPARE(empty.status(), ReadingSession::noDataStatus());
        QCOMPARE(empty.location(), u"No data set is loaded"_s);
    }

    // The status line names the witness of the place brought back, never the
    // witness of the place left; after OK, the menu's witness.
    void statusFollowsBackAndForward() {
        ReadingSession session(app_->data());
        lookUp(session, P, 0, u"3"_s);
        QVERIFY(session.pickCorrespondence(0, 1)); // T 3
        QCOMPARE(session.status(), u"This is the text of ms. T"_s);
        QVERIFY(session.goBack());
        QCOMPARE(session.textSigla(), u"P"_s);
        QCOMPARE(session.status(), u"This is the text of ms. P"_s);
        QVERIFY(session.goForward());
        QCOMPARE(session.status(), u"This is the text of ms. T"_s);
        // OK returns to the menu's witness, and so does the status line.
        session.OKpressed();
        QCOMPARE(session.textSigla(), u"P"_s);
        QCOMPARE(session.status(), app_->data()->DescriptionDic.value(u"P"_s));
        QVERIFY(session.openPlace(u"C"_s, 12));
        session.setSearchText(u"99"_s);
        session.OKpressed();
        QCOMPARE(session.status(), u"Laisse 99 does not exist."_s);
    }

    // A text that cannot be read is said to be so, with the reason, and logged.
    void unreadableText_data() {
        QTest::addColumn<bool>("ioError"); // else no permission to read
        QTest::newRow("read error") << true;
        QTest::newRow("no permission") << false;
    }
    void unreadableText() {
        QFETCH(bool, ioError);
        if (!ioError && ::geteuid() == 0)
            QSKIP("root reads a file of mode 000");
        // /proc/self/mem opens for reading but fails with EIO at offset 0,
        // whoever reads it: a real read error without a damaged disc.
        if (ioError && !QFileInfo(u"/proc/self/mem"_s).isFile())
            QSKIP("needs /proc");
        QTemporaryDir dir;
        test::writeReadingDataSet(dir.path());
        auto app = load(dir.path());
        const QString text = dir.filePath(u"Data/Manuscripts/P/Texte.txt"_s);
        if (ioError) {
            QVERIFY(QFile::remove(text));
            QVERIFY(QFile::link(u"/proc/self/mem"_s, text));
        } else {
            QVERIFY(QFile::setPermissions(text, QFileDevice::Permissions()));
        }

        ReadingSession session(app->data());
        lookUp(session, T, 0, u"1"_s);
        QVERIFY(!session.textRows().isEmpty());
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(u"cannot read laisse 3 of P from .*Texte.txt"_s));
        lookUp(session, P, 0, u"3"_s);
        QCOMPARE(session.textRows(), Rows());
        const QString expected = u"The text of P cannot be read: "_s;
        QVERIFY2(session.status().startsWith(expected), qPrintable(session.status()));
        QVERIFY(session.status().size() > expected.size()); // the reason
        if (!ioError)
            QVERIFY(QFile::setPermissions(text, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    }
};

QTEST_GUILESS_MAIN(OpenPlaceTest)
#include "tst_openplace.moc"

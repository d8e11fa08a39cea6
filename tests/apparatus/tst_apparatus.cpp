/*
 * Checks the apparatus built from the invented tradition of ApparatusFixture.h against entries
 * known by construction. initTestCase writes that tradition into a temporary folder and loads it
 * once. Every test except laissesOutOfOrder builds from that shared LoadedData through
 * BuildApparatus. describe flattens each entry into one line, so a verse's notes compare as a list
 * of strings. unitsInsideOneVerse calls AddWordEntries directly on verses made by hand, and
 * badRequests checks the error text given instead of an apparatus.
 */
#include "ApparatusFixture.h"
#include "apparatus/ApparatusBuilder.h"
#include "apparatus/ApparatusNotes.h"
#include "apparatus/VerseUnits.h"
#include "synopsis/WordVariants.h"
#include "startup/LoadedData.h"
#include "support/DataFixture.h"

#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace corvane;
using namespace Qt::Literals::StringLiterals;

namespace {

// "kind[ ortho]: lemma [lemma witnesses] | reading [witnesses]; ... [| where]",
// an omitted reading written "-".
QString describe(const ApparatusEntry& entry) {
    // Each reading becomes its text, or "-" when empty (an omission), followed by its witnesses in
    // brackets, e.g. "duc [T]".
    QStringList readings;
    for (const ApparatusReading& r : entry.readings)
        readings.append((r.text.isEmpty() ? u"-"_s : r.text) + u" ["_s +
                        r.witnesses.join(u' ') + u']');
    // Kind name, then " ortho" for the orthographic tier, then lemma and lemma witnesses. An empty
    // lemma, as with an addition, leaves two spaces after the colon: "addition:  [P O]".
    QString text = EntryKindName(entry.kind) +
                   (entry.tier == ApparatusEntry::Tier::Orthographic ? u" ortho"_s : u""_s) +
                   u": "_s + entry.lemma + u" ["_s + entry.lemmaWitnesses.join(u' ') + u"] | "_s +
                   readings.join(u"; "_s);
    // where is appended only when set, as 7 for O's lacuna and 5 for T's transposed verse 7.
    if (!entry.where.isEmpty())
        text += u" | "_s + entry.where;
    return text;
}

// Returns the first verse, over all laisses, whose number text matches. The pointer refers into
// apparatus, so it is valid only while that apparatus lives; it is nullptr when no verse matches.
const ApparatusVerse* verseNumbered(const Apparatus& apparatus, const QString& number) {
    for (const ApparatusLaisse& laisse : apparatus.laisses)
        for (const ApparatusVerse& verse : laisse.verses)
            if (verse.number == number)
                return &verse;
    return nullptr;
}

} // namespace

// The apparatus of an invented tradition whose every variant is known by
// construction (ApparatusFixture.h).
class TestApparatus : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // Loaded once in initTestCase and only read afterwards, through a pointer to const.
    std::shared_ptr<const LoadedData> data_;

    // Any failure stops the whole run with the error text, since every caller expects a build to
    // succeed.
    Apparatus build(const ApparatusRequest& request) {
        QString error;
        const std::optional<Apparatus> apparatus = BuildApparatus(*data_, request, &error);
        if (!apparatus)
            qFatal("no apparatus: %s", qPrintable(error));
        return *apparatus;
    }
    // Own laisses 1 to 3 of base P in positive style; only the orthographic tier changes between
    // callers.
    Apparatus wholeRange(ApparatusRequest::OrthographicTier tier =
                             ApparatusRequest::OrthographicTier::Second) {
        return build({u"P"_s, 1, 3, false, ApparatusRequest::Style::Positive, tier});
    }

private Q_SLOTS:
    void initTestCase() {
        // dir_ must exist before the data set is written into it.
        QVERIFY(dir_.isValid());
        test::writeApparatusDataSet(dir_.path());
        // Load problems are printed as warnings; a null result fails the test case.
        data_ =
            LoadedData::load(dir_.filePath(u"Data"_s), [](const QString& m) { qWarning() << m; });
        QVERIFY(data_);
    }

    // One row per verse of base P: its described entries in order, and its text as the critical
    // text gives it.
    void entriesOfEachVerse_data() {
        QTest::addColumn<QString>("verse");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("text");
        // Both words differ only in spelling, so they come out on the second tier. O agrees with
        // P, and L has no laisse here.
        QTest::newRow("1: two spellings, second tier")
            << u"1"_s
            << QStringList{u"variant ortho: Rolant [P O] | Rollant [T]"_s,
                           u"variant ortho: chevalche [P O] | cheualche [T]"_s}
            << u"Rolant chevalche par la terre"_s;
        // T's own verse after verse 2 gives an addition with an empty lemma, attached to verse 2.
        QTest::newRow("2: a verse added after it")
            << u"2"_s
            << QStringList{u"addition:  [P O] | Uns chevaliers i vint poignant [T]"_s}
            << u"Li quens s'en vait a grant dolor"_s;
        QTest::newRow("3: another word") << u"3"_s
                                         << QStringList{u"variant: roi [P O] | duc [T]"_s}
                                         << u"Puis dist au roi: Sire, merci"_s;
        // O's laisse 1 has three verses, so verse 4 is an omission with P and T as lemma
        // witnesses.
        QTest::newRow("4: omitted verse")
            << u"4"_s
            << QStringList{u"omission: Franceis s'en tornent vers Espaigne [P T] | - [O]"_s}
            << u"Franceis s'en tornent vers Espaigne"_s;
        // L begins and O's lacuna begins at P's laisse 2. The lacuna's where, 7, is the last verse
        // of that laisse, and O is absent from the lemma witnesses.
        QTest::newRow("5: a witness begins, a lacuna starts")
            << u"5"_s
            << QStringList{u"witness start: Li reis Marsilies fut en Sarraguce [P T L] | - [L]"_s,
                           u"lacuna start: Li reis Marsilies fut en Sarraguce [P T L] | - [O] | 7"_s}
            << u"Li reis Marsilies fut en Sarraguce"_s;
        // O is in its lacuna, so it is absent from both the lemma and the readings.
        QTest::newRow("6: a word omitted")
            << u"6"_s << QStringList{u"variant: un [P T] | - [L]"_s}
            << u"Alez en est en un vergier suz l'ombre"_s;
        // T reads verse 7 right after verse 5, so the transposition's where is 5. O's lacuna and
        // T's text both close here because laisse 2 is the last one for each.
        QTest::newRow("7: the verse moved, the lacuna ends, a witness ends")
            << u"7"_s
            << QStringList{u"transposition: Sur un perrun de marbre bloi se culchet [P L] | "
                           "Sur un perrun de marbre bloi se culchet [T] | 5"_s,
                           u"lacuna end: Sur un perrun de marbre bloi se culchet [P T L] | - [O]"_s,
                           u"witness end: Sur un perrun de marbre bloi se culchet [P T L] | - [T]"_s}
            << u"Sur un perrun de marbre bloi se culchet"_s;
        // F begins with no verses of its own, so its start reading is empty. T has ended and is
        // not among the lemma witnesses.
        QTest::newRow("8: a fragment begins, a word added")
            << u"8"_s
            << QStringList{u"witness start: Halt sunt li pui e tenebrus e grant [P L O] | - [F]"_s,
                           u"variant: e [P O] | e mult [L]"_s}
            << u"Halt sunt li pui e tenebrus e grant"_s;
        // O's laisse 3 has reference 5, like P's, so its verse 9 is collated here.
        QTest::newRow("9: another word") << u"9"_s
                                         << QStringList{u"variant: curant [P L] | bruiant [O]"_s}
                                         << u"Li val parfunt e les ewes curant"_s;
    }
    void entriesOfEachVerse() {
        QFETCH(QString, verse);
        QFETCH(QStringList, entries);
        QFETCH(QString, text);
        const Apparatus apparatus = wholeRange();
        const ApparatusVerse* found = verseNumbered(apparatus, verse);
        QVERIFY(found);
        QStringList described;
        for (const ApparatusEntry& entry : found->entries)
            described.append(describe(entry));
        QCOMPARE(described, entries);
        QCOMPARE(found->text(), text);
        // Every word entry's lemma is the piece it lies on.
        for (const ApparatusEntry& entry : found->entries)
            if (entry.scope == ApparatusEntry::Scope::Words)
                QCOMPARE(found->pieces.at(entry.piece).text, entry.lemma);
    }

    // laisse is the 0-based position in apparatus.laisses, number is P's own numbering, and
    // reference is the three-digit reference numbering.
    void witnessesPresentPerLaisse_data() {
        QTest::addColumn<int>("laisse");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QString>("line");
        QTest::newRow("1") << 0 << u"1"_s << u"001"_s << u"P 1, T 1, O 1"_s;
        // O's 0 in table PTO makes it deest here; T ends and L begins in this same laisse.
        QTest::newRow("2") << 1 << u"2"_s << u"002"_s
                           << u"P 2, T 2 (ends), L 1 (begins); deest O"_s;
        // F has a table cell, 005, but no folder, hence no text.
        QTest::newRow("3") << 2 << u"3"_s << u"005"_s
                           << u"P 3, L 2, O 3, F 5 (no text, begins)"_s;
    }
    void witnessesPresentPerLaisse() {
        QFETCH(int, laisse);
        QFETCH(QString, number);
        QFETCH(QString, reference);
        QFETCH(QString, line);
        const Apparatus apparatus = wholeRange();
        // The own range 1 to 3 covers all three of P's laisses.
        QCOMPARE(apparatus.laisses.size(), 3);
        QCOMPARE(apparatus.laisses.at(laisse).number, number);
        QCOMPARE(apparatus.laisses.at(laisse).reference, reference);
        QCOMPARE(PlainNoteText(WitnessesLine(apparatus.laisses.at(laisse))), line);
    }

    // The witnesses in no table (C, V7, V4) and the folderless fragment F are still declared; the
    // order is compared exactly.
    void everyWitnessIsDeclared() {
        QCOMPARE(wholeRange().witnesses,
                 (QStringList{u"P"_s, u"T"_s, u"L"_s, u"C"_s, u"V7"_s, u"V4"_s, u"O"_s, u"F"_s}));
    }

    // With the orthographic tier omitted, verse 1's spellings give no entry and the verse stays a
    // single piece, while verse 3's main-tier variant remains.
    void orthographicTierLeftOut() {
        const Apparatus apparatus = wholeRange(ApparatusRequest::OrthographicTier::Omit);
        QVERIFY(verseNumbered(apparatus, u"1"_s)->entries.isEmpty());
        QCOMPARE(verseNumbered(apparatus, u"1"_s)->pieces.size(), 1);
        for (const ApparatusLaisse& laisse : apparatus.laisses)
            for (const ApparatusVerse& verse : laisse.verses)
                for (const ApparatusEntry& entry : verse.entries)
                    QCOMPARE(entry.tier, ApparatusEntry::Tier::Main);
        QCOMPARE(describe(verseNumbered(apparatus, u"3"_s)->entries.value(0)),
                 u"variant: roi [P O] | duc [T]"_s);
    }

    // from and to are own laisse numbers, or reference numbers when reference is true; laisses
    // lists the own numbers that result.
    void rangesInEitherNumbering_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<bool>("reference");
        QTest::addColumn<QStringList>("laisses");
        QTest::newRow("own 2-3") << 2 << 3 << false << QStringList{u"2"_s, u"3"_s};
        // Numbers past P's last laisse are dropped as long as one laisse falls in the range.
        QTest::newRow("own 3-9, past the end") << 3 << 9 << false << QStringList{u"3"_s};
        // Reference 5 is P's own laisse 3.
        QTest::newRow("reference 5") << 5 << 5 << true << QStringList{u"3"_s};
        // No laisse of P has reference 3 or 4, so only the laisses at references 2 and 5 are
        // found.
        QTest::newRow("reference 2-5, a gap") << 2 << 5 << true << QStringList{u"2"_s, u"3"_s};
    }
    void rangesInEitherNumbering() {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(bool, reference);
        QFETCH(QStringList, laisses);
        // The base is given as lower-case p, and {} value-initializes style and tier; the
        // apparatus still reports its base as P.
        const Apparatus apparatus = build({u"p"_s, from, to, reference, {}, {}});
        QStringList numbers;
        for (const ApparatusLaisse& laisse : apparatus.laisses)
            numbers.append(laisse.number);
        QCOMPARE(numbers, laisses);
        QCOMPARE(apparatus.base, u"P"_s);
    }

    // Where a witness begins or ends is a fact of the tradition, not of the
    // range asked for: F begins at laisse 3 also when the range starts there.
    void boundsDoNotDependOnTheRange() {
        const Apparatus apparatus = build({u"P"_s, 3, 3, false, {}, {}});
        QCOMPARE(PlainNoteText(WitnessesLine(apparatus.laisses.first())),
                 u"P 3, L 2, O 3, F 5 (no text, begins)"_s);
        // Verse 8 opens laisse 3, so its first entry is F's start.
        QCOMPARE(describe(verseNumbered(apparatus, u"8"_s)->entries.value(0)),
                 u"witness start: Halt sunt li pui e tenebrus e grant [P L O] | - [F]"_s);
    }

    // Words one witness adds take a base word beside them as lemma, so no
    // lemma is empty; the critical text keeps its spaces and punctuation.
    void unitsInsideOneVerse_data() {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QStringList>("others"); // T's verse, then O's and L's if given
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QStringList>("pieces");
        // Sire, added before the first word, joins the unit of the word after it, so Rolant is the
        // lemma.
        QTest::newRow("added at the head")
            << u"Rolant chevalche"_s << QStringList{u"Sire Rolant chevalche"_s}
            << QStringList{u"variant: Rolant [P] | Sire Rolant [T]"_s}
            << QStringList{u"[Rolant]"_s, u" chevalche"_s};
        // The added "bels sire" joins the Sire before it. The reading drops the comma between
        // them, while the base's punctuation stays in the plain pieces.
        QTest::newRow("added after punctuation")
            << u"Dist li reis: Sire, merci"_s
            << QStringList{u"Dist li reis: Sire, bels sire, merci"_s}
            << QStringList{u"variant: Sire [P] | Sire bels sire [T]"_s}
            << QStringList{u"Dist li reis: "_s, u"[Sire]"_s, u", merci"_s};
        // The marking =12= counts as no difference and does not appear in the pieces.
        QTest::newRow("only markings differ")
            << u"Li quens =12= s'en vait"_s << QStringList{u"Li quens s'en vait"_s}
            << QStringList{} << QStringList{u"Li quens s'en vait"_s};
        // Omitting the last word leaves the space before it in the preceding plain piece.
        QTest::newRow("omitted at the end")
            << u"Puis dist au roi"_s << QStringList{u"Puis dist au"_s}
            << QStringList{u"variant: roi [P] | - [T]"_s}
            << QStringList{u"Puis dist au "_s, u"[roi]"_s};
        // No base word stands free beside the added word: it joins the unit
        // after it.
        QTest::newRow("added between two other units")
            << u"rois dist"_s << QStringList{u"rois fiers dist"_s, u"dux dist"_s, u"rois ber"_s}
            << QStringList{u"variant: rois [P T L] | dux [O]"_s,
                           u"variant: dist [P O] | fiers dist [T]; ber [L]"_s}
            << QStringList{u"[rois]"_s, u" "_s, u"[dist]"_s};
    }
    void unitsInsideOneVerse() {
        QFETCH(QString, base);
        QFETCH(QStringList, others);
        QFETCH(QStringList, entries);
        QFETCH(QStringList, pieces);
        // Sigla follow the column order: P for the base, then T, O and L for the others in turn.
        const QStringList sigla{u"P"_s, u"T"_s, u"O"_s, u"L"_s};
        // Each VerseWords is held by unique_ptr, so the raw pointers in verses stay valid while
        // words grows.
        std::vector<std::unique_ptr<VerseWords>> words;
        std::vector<const VerseWords*> verses;
        for (const QString& text : QStringList{base} + others) {
            words.push_back(std::make_unique<VerseWords>(text));
            verses.push_back(words.back().get());
        }
        ApparatusVerse verse;
        // sigla.first cuts the list to the number of verses given, e.g. P and T for a row with one
        // other verse.
        AddWordEntries(verse, sigla.first(others.size() + 1), verses, true);
        QStringList described;
        for (const ApparatusEntry& entry : verse.entries)
            described.append(describe(entry));
        QCOMPARE(described.join(u'\n'), entries.join(u'\n'));
        QStringList shown;
        for (const VersePiece& piece : verse.pieces)
            shown.append(piece.lemma ? u'[' + piece.text + u']' : piece.text);
        QCOMPARE(shown, pieces);
    }

    // T has its laisses 2 and 3 the other way round: the one off the longest
    // run of its own numbers is marked.
    void laissesOutOfOrder() {
        // A separate folder, apart from the shared tradition, with three one-verse laisses per
        // witness.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        test::writeFixtureWitness(
            dir.path(), u"P"_s,
            {{1, {1}, {"Verse one"}}, {2, {2}, {"Verse two"}}, {3, {3}, {"Verse three"}}});
        // T's own laisse 2 holds reference 3 and its laisse 3 holds reference 2.
        test::writeFixtureWitness(
            dir.path(), u"T"_s,
            {{1, {1}, {"Verse one"}}, {2, {3}, {"Verse three"}}, {3, {2}, {"Verse two"}}});
        // Rows pair reference numbers, so P's laisse 2 meets T's own laisse 3.
        test::writeFile(dir.path(), u"Data/Correspondances/PT.txt"_s,
                        "P=001\tT=001\nP=002\tT=002\nP=003\tT=003\n");
        const auto data =
            LoadedData::load(dir.filePath(u"Data"_s), [](const QString& m) { qInfo() << m; });
        QVERIFY(data);
        QString error;
        const std::optional<Apparatus> apparatus =
            BuildApparatus(*data, {u"P"_s, 1, 3, false, {}, {}}, &error);
        QVERIFY2(apparatus, qPrintable(error));
        QStringList lines;
        for (const ApparatusLaisse& laisse : apparatus->laisses)
            lines.append(PlainNoteText(WitnessesLine(laisse)));
        // T's own numbers run 1, 3, 2 along P. Laisse 2 falls off the longest rising run, 1 then
        // 3, so it alone is marked.
        QCOMPARE(lines, (QStringList{u"P 1, T 1"_s, u"P 2, T 3"_s, u"P 3, T 2 (out of order)"_s}));
        // All verses agree word for word, so no entry is made.
        QCOMPARE(apparatus->entryCount(), 0);
    }

    void badRequests_data() {
        QTest::addColumn<QString>("base");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<bool>("reference");
        QTest::addColumn<QString>("error");
        QTest::newRow("reversed") << u"P"_s << 3 << 2 << false
                                  << u"The range of laisses is empty (from 3 to 2)."_s;
        // 0 to 0 is reported as an empty range, like a reversed one.
        QTest::newRow("zero") << u"P"_s << 0 << 0 << false
                              << u"The range of laisses is empty (from 0 to 0)."_s;
        QTest::newRow("unknown base") << u"X"_s << 1 << 2 << false
                                      << u"There is no witness X."_s;
        // F exists only as a table column, with no witness folder, so it cannot be the base.
        QTest::newRow("fragment as base") << u"F"_s << 1 << 2 << false
                                          << u"There is no witness F."_s;
        // P's own laisses are 1 to 3.
        QTest::newRow("no laisse") << u"P"_s << 7 << 9 << false
                                   << u"P has no laisse numbered 7 to 9."_s;
        // P's reference numbers are 1, 2 and 5, none of them from 3 to 4.
        QTest::newRow("no reference laisse")
            << u"P"_s << 3 << 4 << true
            << u"P has no laisse numbered 3 to 4 in the reference numbering."_s;
    }
    void badRequests() {
        QFETCH(QString, base);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(bool, reference);
        QFETCH(QString, error);
        QString message;
        const std::optional<Apparatus> apparatus =
            BuildApparatus(*data_, {base, from, to, reference, {}, {}}, &message);
        // A failed build gives no apparatus and fills the message.
        QVERIFY(!apparatus);
        QCOMPARE(message, error);
    }
};

// Runs the tests under a non-GUI application object.
QTEST_GUILESS_MAIN(TestApparatus)
#include "tst_apparatus.moc"

/*
 * Builds synopses from the invented data set of SynopsisFixture and checks them end to end. The
 * tests cover the columns and their states, the same place reached from other witnesses and
 * numberings, the errors for places that do not exist, the verse rows, the variants, and the JSON,
 * TEI and HTML writers. The data is written and loaded once in initTestCase and shared through
 * data_. Each test calls BuildSynopsis anew, so no test depends on another's result.
 */
#include "SynopsisFixture.h"
#include "startup/LoadedData.h"
#include "synopsis/SynopsisBuilder.h"
#include "synopsis/SynopsisHtml.h"
#include "synopsis/SynopsisJson.h"
#include "synopsis/SynopsisTei.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

using namespace corvane;
using namespace Qt::Literals::StringLiterals;

namespace {

// Describes one variant as "witness row kind", the form the expected lists use.
QString describe(const Variant& v) {
    return v.witness + u' ' + QString::number(v.row) + u' ' + VariantKindName(v.kind);
}

} // namespace

// The synopsis of one invented place: P's laisse 1, found in T directly and
// in O and V4 only through T.
class TestSynopsis : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // Set once in initTestCase and held const, so every test sees the same loaded data.
    std::shared_ptr<const LoadedData> data_;

    // Stops the whole run with the builder's error when no synopsis comes back, so callers can use
    // the result without checking it.
    Synopsis build(SynopsisRequest request) {
        const SynopsisOutcome outcome = BuildSynopsis(*data_, request);
        if (!outcome.synopsis)
            qFatal("no synopsis: %s", qPrintable(outcome.error));
        return *outcome.synopsis;
    }
    // Asks for laisse 1 by P's own numbering, with the remaining fields left empty or false. This
    // is the place most tests look at.
    Synopsis placeP1() { return build({u"P"_s, u"1"_s, {}, false, {}, {}}); }

private Q_SLOTS:
    // Writes the data set into the temporary directory and loads its Data folder, sending load
    // messages to qWarning. A null result fails the run here.
    void initTestCase() {
        QVERIFY(dir_.isValid());
        test::writeSynopsisDataSet(dir_.path());
        data_ =
            LoadedData::load(dir_.filePath(u"Data"_s), [](const QString& m) { qWarning() << m; });
        QVERIFY(data_);
    }

    // hops counts the tables crossed from P, with -1 for a witness no table reaches. laisses holds
    // the witness's own numbers, and references the three-digit reference numbers.
    void columnsFollowTheTablesAndSharedWitnesses_data() {
        QTest::addColumn<QString>("witness");
        QTest::addColumn<QString>("state");
        QTest::addColumn<int>("hops");
        QTest::addColumn<QStringList>("laisses");
        QTest::addColumn<QStringList>("references");
        QTest::newRow("P, looked up")
            << u"P"_s << u"text"_s << 0 << QStringList{u"1"_s} << QStringList{u"001"_s};
        QTest::newRow("T, same row")
            << u"T"_s << u"text"_s << 1 << QStringList{u"1"_s} << QStringList{u"001"_s};
        // L stands in P's row with 0, so it is one hop away, yet it is a lacuna with no laisse.
        QTest::newRow("L, explicit 0")
            << u"L"_s << u"lacuna"_s << 1 << QStringList{} << QStringList{};
        QTest::newRow("C, in no table")
            << u"C"_s << u"lacuna"_s << -1 << QStringList{} << QStringList{};
        // V4 is reached through T, but its text file is missing, and the expected state for that
        // differs from a lacuna.
        QTest::newRow("V4, through T, no text file")
            << u"V4"_s << u"no text file"_s << 2 << QStringList{u"2"_s} << QStringList{u"002"_s};
        QTest::newRow("O, through T")
            << u"O"_s << u"text"_s << 2 << QStringList{u"3"_s} << QStringList{u"003"_s};
    }
    void columnsFollowTheTablesAndSharedWitnesses() {
        QFETCH(QString, witness);
        QFETCH(QString, state);
        QFETCH(int, hops);
        QFETCH(QStringList, laisses);
        QFETCH(QStringList, references);
        const Synopsis synopsis = placeP1();
        QStringList order;
        for (const SynopsisColumn& column : synopsis.columns)
            order.append(column.witness);
        // The columns keep one fixed order whatever tables reach them. That order is checked again
        // on every data row.
        QCOMPARE(order, (QStringList{u"P"_s, u"T"_s, u"L"_s, u"C"_s, u"V7"_s, u"V4"_s, u"O"_s}));
        const SynopsisColumn& column = synopsis.columns.at(synopsis.columnOf(witness));
        const QString json = SynopsisToJson(synopsis);
        QCOMPARE(column.hops, hops);
        QCOMPARE(column.laisses, laisses);
        QCOMPARE(column.references, references);
        // The JSON is searched for literal fragments, so its spacing and key order are part of
        // what is tested.
        QVERIFY2(json.contains(u"\"witness\": \""_s + witness + u"\", \"laisses\""_s),
                 qPrintable(json));
        QCOMPARE(column.lacuna(), state == u"lacuna");
        QVERIFY2(json.contains(u"\"state\": \""_s + state + u'"'), qPrintable(state));
    }

    // Each request names the same place by another route, with P given as the base.
    void theSamePlaceFromEveryWitnessAndNumbering_data() {
        QTest::addColumn<QString>("witness");
        QTest::addColumn<QString>("number");
        QTest::addColumn<int>("by");
        QTest::addColumn<bool>("reference");
        QTest::newRow("O laisse 3") << u"O"_s << u"3"_s << 0 << false;
        QTest::newRow("O reference laisse 3") << u"O"_s << u"3"_s << 0 << true;
        // With By 1 the number is read as a verse, and O's verse 2 must lead to the same place as
        // O's laisse 3.
        QTest::newRow("O verse 2") << u"O"_s << u"2"_s << 1 << false;
        QTest::newRow("T laisse 1") << u"T"_s << u"1"_s << 0 << false;
    }
    void theSamePlaceFromEveryWitnessAndNumbering() {
        QFETCH(QString, witness);
        QFETCH(QString, number);
        QFETCH(int, by);
        QFETCH(bool, reference);
        // By is built from the int column. Going by the error messages in placesThatDoNotExist, 0
        // asks by laisse and 1 by verse.
        SynopsisRequest request{witness, number, SynopsisRequest::By(by), reference, u"P"_s, {}};
        const Synopsis synopsis = build(request);
        QCOMPARE(synopsis.columns.at(synopsis.columnOf(u"P")).laisses, QStringList{u"1"_s});
        QCOMPARE(synopsis.columns.at(synopsis.columnOf(u"O")).laisses, QStringList{u"3"_s});
        QCOMPARE(synopsis.base, u"P"_s);
    }

    void placesThatDoNotExist_data() {
        QTest::addColumn<QString>("witness");
        QTest::addColumn<QString>("number");
        QTest::addColumn<int>("by");
        QTest::addColumn<QString>("error");
        QTest::newRow("unknown witness") << u"X"_s << u"1"_s << 0 << u"There is no witness X."_s;
        QTest::newRow("laisse") << u"P"_s << u"9"_s << 0 << u"Laisse 9 does not exist in P."_s;
        QTest::newRow("verse") << u"P"_s << u"9"_s << 1 << u"Verse 9 does not exist in P."_s;
        QTest::newRow("not a number")
            << u"P"_s << u"x"_s << 0 << u"\"x\" is not a laisse or verse number."_s;
    }
    void placesThatDoNotExist() {
        QFETCH(QString, witness);
        QFETCH(QString, number);
        QFETCH(int, by);
        QFETCH(QString, error);
        const SynopsisOutcome outcome =
            BuildSynopsis(*data_, {witness, number, SynopsisRequest::By(by), false, {}, {}});
        // A failure returns no synopsis and a message meant for the user, which is compared word
        // for word.
        QVERIFY(!outcome.synopsis);
        QCOMPARE(outcome.error, error);
    }

    // T adds a verse after the second, O lacks the second: both leave gaps.
    void versesAlignedWithGaps() {
        const Synopsis synopsis = placeP1();
        const qsizetype p = synopsis.columnOf(u"P");
        const qsizetype t = synopsis.columnOf(u"T");
        const qsizetype o = synopsis.columnOf(u"O");
        QList<QList<qsizetype>> rows;
        for (const QList<qsizetype>& row : synopsis.rows)
            rows.append({row.at(p), row.at(t), row.at(o)});
        // Cells are verse indexes in each column, with -1 for a gap. T's added verse has a row to
        // itself, and O has nothing in P's second row.
        QCOMPARE(rows, (QList<QList<qsizetype>>{{0, 0, 0}, {1, 1, -1}, {-1, 2, -1}, {2, 3, 1}}));
    }

    void variantsToldApart() {
        QStringList variants;
        const Synopsis synopsis = placeP1();
        for (const Variant& v : synopsis.variants)
            variants.append(describe(v));
        // T's first verse yields two orthographic variants (ROLANT, cheualche) and O's one
        // (Rollant). T's last verse yields a substantive one (duc). The verse T adds and the verse
        // O lacks are not listed among the variants.
        QCOMPARE(variants, (QStringList{u"T 0 orthographic"_s, u"T 0 orthographic"_s,
                                        u"O 0 orthographic"_s, u"T 3 substantive"_s}));
    }

    void jsonOfAKnownPlace() {
        // The last field limits the columns to P and O.
        const Synopsis synopsis = build({u"P"_s, u"1"_s, {}, false, {}, {u"P"_s, u"O"_s}});
        // Written out and checked by hand: P and O only, O's second verse lacking,
        // O's "Rollant" an orthographic variant of P's "Rolant".
        QFile file(QStringLiteral(CORVANE_FIXTURES "/synopsis/P1-with-O.json"));
        // The expected text is trimmed, so a newline at the end of the file does not matter.
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString expected = QString::fromUtf8(file.readAll()).trimmed();
        QCOMPARE(SynopsisToJson(synopsis), expected);
    }

    void teiIsWellFormedWithOneReadingPerText() {
        const QString tei = SynopsisToTei(placeP1());
        QProcess xmllint;
        // xmllint reads the TEI from standard input ("-"), and with --noout it prints only its
        // complaints. Empty standard error and exit code 0 therefore mean the document is well
        // formed.
        xmllint.start(u"xmllint"_s, {u"--noout"_s, u"-"_s});
        QVERIFY2(xmllint.waitForStarted(), "xmllint (libxml2-utils) is needed");
        xmllint.write(tei.toUtf8());
        xmllint.closeWriteChannel();
        QVERIFY(xmllint.waitForFinished());
        QCOMPARE(QString::fromUtf8(xmllint.readAllStandardError()), QString());
        QCOMPARE(xmllint.exitCode(), 0);

        // Every apparatus entry: its type and readings "wit=text".
        QStringList apps;
        QXmlStreamReader xml(tei);
        // Each app starts a new entry and each rdg appends " wit=text" to the last one. This needs
        // every rdg to come after some app, since apps.last() requires an entry to exist.
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == u"app")
                apps.append(xml.attributes().value(u"type"_s).toString() + u':');
            else if (xml.name() == u"rdg") {
                const QString wit = xml.attributes().value(u"wit"_s).toString();
                // IncludeChildElements gathers the text of nested elements too, so a reading with
                // markup inside still compares as plain text.
                apps.last() +=
                    u' ' + wit + u'=' + xml.readElementText(QXmlStreamReader::IncludeChildElements);
            }
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        // Witnesses with the same reading share one rdg, as "#P #O=chevalche" shows. An empty
        // reading stands for a verse the witness lacks.
        QCOMPARE(apps, (QStringList{
                           u"orthographic: #P=Rolant #T=ROLANT #O=Rollant"_s,
                           u"orthographic: #P #O=chevalche #T=cheualche"_s,
                           u"substantive: #P #T=Li quens s'en vait a grant dolor #O="_s,
                           u"substantive: #T=Uns chevaliers i vint poignant #P #O="_s,
                           u"substantive: #P #O=roi #T=duc"_s,
                       }));
    }

    void htmlMarksTheVariants() {
        const QString html = SynopsisToHtml(placeP1());
        // The page stands alone: it has a doctype, its styles are inline, and no stylesheet is
        // linked.
        QVERIFY(html.startsWith(u"<!DOCTYPE html>"));
        QVERIFY(html.contains(u"<style>"));
        QVERIFY(!html.contains(u"<link"));
        // Variants are marked by span classes. The two phrases checked below are the notes for a
        // lacuna column and for a missing text.
        QVERIFY(html.contains(u"<span class=\"subst\">duc</span>"));
        QVERIFY(html.contains(u"<span class=\"orth\">Rollant</span>"));
        QVERIFY(html.contains(u"no laisse here"));
        QVERIFY(html.contains(u"text not available"));
    }
};

QTEST_GUILESS_MAIN(TestSynopsis)
#include "tst_synopsis.moc"

/*
 * Checks the witness registry on the small data set. Sigla gives the seven sigla in a fixed order.
 * MakeManuscriptDic fills a LoadedData's ManuscriptDic from its ManuscriptsFolder and records load
 * problems. FillDescriptionDic fills DescriptionDic with a notice or a one-line description per
 * siglum. Each test builds its own LoadedData and temporary folder, so no state is shared between
 * them.
 */
#include "startup/LoadedData.h"
#include "startup/WitnessRegistry.h"
#include "support/DataFixture.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace corvane;
using namespace Qt::Literals::StringLiterals;

class TestWitnessRegistry : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void sigla();
    void everyWitnessLoaded();
    void missingWitnessStillRegistered();
    void notices_data();
    void notices();
    void descriptions_data();
    void descriptions();
};

void TestWitnessRegistry::sigla() {
    // The list is compared whole, so the order of the sigla matters as much as their set.
    QCOMPARE(Sigla(), (QStringList{u"P"_s, u"T"_s, u"L"_s, u"C"_s, u"V7"_s, u"V4"_s, u"O"_s}));
}

void TestWitnessRegistry::everyWitnessLoaded() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    test::writeSmallDataSet(dir.path());
    LoadedData app;
    app.ManuscriptsFolder = dir.filePath(u"Data/Manuscripts"_s);
    MakeManuscriptDic(app);

    // No problems even though V7 has no Texte.txt; a missing text is not counted as a load
    // problem.
    QCOMPARE(app.Problems, LoadProblems{});
    QCOMPARE(app.ManuscriptDic.size(), 7);
    for (const QString& siglum : Sigla()) {
        const ManuscriptObj* witness = app.manuscript(siglum);
        QVERIFY2(witness, qPrintable(siglum));
        QCOMPARE(witness->MySigla, siglum);
        // V7 has its index files but no text, and loads like the others.
        QCOMPARE(witness->LVdic.value(u"2"_s), u"3,4"_s);
        QCOMPARE(witness->MELdic.value(u"1"_s), u"1"_s);
        QCOMPARE(QFileInfo::exists(witness->TextFi), siglum != u"V7"_s);
    }
    // lv and F have notices in DescriptionDic but no witness entry.
    QVERIFY(!app.manuscript(u"lv"_s));
    QVERIFY(!app.manuscript(u"F"_s));
}

void TestWitnessRegistry::missingWitnessStillRegistered() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    test::writeSmallDataSet(dir.path());
    // Only V4's folder is removed; the other six keep their files.
    QVERIFY(QDir(dir.filePath(u"Data/Manuscripts/V4"_s)).removeRecursively());
    LoadedData app;
    app.ManuscriptsFolder = dir.filePath(u"Data/Manuscripts"_s);
    MakeManuscriptDic(app);

    // V4 is still registered, with empty index data, and the other witnesses load fully; O keeps
    // both its laisses.
    QCOMPARE(app.ManuscriptDic.size(), 7);
    QVERIFY(app.manuscript(u"V4"_s)->LVdic.isEmpty());
    QCOMPARE(app.manuscript(u"O"_s)->LVdic.size(), 2);
    // Exactly one problem is expected, naming the removed folder with native separators.
    QCOMPARE(app.Problems,
             (LoadProblems{{QDir::toNativeSeparators(dir.filePath(u"Data/Manuscripts/V4"_s)), 0,
                            u"missing witness folder"_s}}));
}

void TestWitnessRegistry::notices_data() {
    QTest::addColumn<QString>("siglum");
    QTest::addColumn<QString>("notice");
    QTest::newRow("V7") << u"V7"_s << u"Sorry, ms. de V7, not yet available."_s;
    QTest::newRow("lv") << u"lv"_s << u"Sorry, frag. de Corbisse not yet available."_s;
    QTest::newRow("F") << u"F"_s << u"Sorry, frag. de Fenestrol not yet available."_s;
}

void TestWitnessRegistry::notices() {
    QFETCH(QString, siglum);
    QFETCH(QString, notice);
    LoadedData app;
    FillDescriptionDic(app);
    // Nine entries: the seven sigla plus lv and F.
    QCOMPARE(app.DescriptionDic.size(), 9);
    QCOMPARE(app.DescriptionDic.value(siglum), notice);
}

// The six descriptions of witnesses with text: one line of French naming the
// manuscript's town, the editor and the edition.
void TestWitnessRegistry::descriptions_data() {
    QTest::addColumn<QString>("siglum");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("edition");
    QTest::newRow("P") << u"P"_s << u"ms. de Paris, éd. "_s << u"(in preparation)."_s;
    QTest::newRow("T") << u"T"_s << u"ms. de Cambridge, éd. "_s << u"(in preparation)."_s;
    QTest::newRow("L") << u"L"_s << u"ms. de Lyon, éd. "_s << u"(in preparation)."_s;
    QTest::newRow("C") << u"C"_s << u"ms. de Châteauroux, éd. Thibor Dravelle, "_s << u"poème"_s;
    QTest::newRow("V4") << u"V4"_s << u"ms. de Venise 4, éd. Thibor Dravelle, "_s << u"poème"_s;
    QTest::newRow("O") << u"O"_s << u"ms. d'Oxford, éd. "_s << u"web site)."_s;
}

void TestWitnessRegistry::descriptions() {
    QFETCH(QString, siglum);
    QFETCH(QString, start);
    QFETCH(QString, edition);
    LoadedData app;
    FillDescriptionDic(app);
    const QString description = app.DescriptionDic.value(siglum);
    QVERIFY2(description.startsWith(start), qPrintable(description));
    QVERIFY2(description.contains(edition), qPrintable(description));
    QVERIFY(description.endsWith(u'.'));
    QVERIFY(!description.contains(u'\n'));
    // The C and V4 rows expect different edition text. Every other description must name the
    // electronic edition followed by the first comma section of start, e.g. "ms. de Paris" for P.
    if (siglum != u"C"_s && siglum != u"V4"_s)
        QVERIFY(description.contains(u", Edition électronique du poème, "_s +
                                     start.section(u',', 0, 0)));
    // Sigla are looked up without regard to letter case.
    QCOMPARE(app.DescriptionDic.value(siglum.toLower()), description);
}

QTEST_GUILESS_MAIN(TestWitnessRegistry)
#include "tst_witnessregistry.moc"

// corvane-cli facsimile on the demo data set and its invented facsimiles:
// the folder form, the manifest read as a file and over http from a server
// this test runs, the configured-or-demo default, and the failures.
#include "TestHttpServer.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Every path is built from CORVANE_BIN_DIR as the build defines it.
const QString bin = QStringLiteral(CORVANE_BIN_DIR);
const QString demoData = QStringLiteral(CORVANE_BIN_DIR "/../demodata/Data");
const QString facsimiles = QStringLiteral(CORVANE_BIN_DIR "/Facsimiles");

// code stays -1 if the process did not start, did not finish in time or crashed.
struct Run {
    int code = -1;
    QString out;
    QString errors;
};

// Runs corvane-cli while this thread's event loop keeps serving http.
Run runCli(const QStringList& arguments, const QString& configHome) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Config and cache locations point into the test's temporary folder, so no configured
    // facsimile source is found and the default falls to the demo.
    environment.insert(u"XDG_CONFIG_HOME"_s, configHome);
    environment.insert(u"XDG_CACHE_HOME"_s, configHome + u"/cache"_s);
    process.setProcessEnvironment(environment);
    QSignalSpy finished(&process, &QProcess::finished);
    process.start(bin + u"/corvane-cli"_s, QStringList{u"--data"_s, demoData} + arguments);
    Run run;
    // The CLI gets up to 120,000 ms, two minutes, to finish.
    if (!process.waitForStarted() || !finished.wait(120000))
        return run;
    run.code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.errors = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// The zones.txt of the demo folder: verse -> (folio, rect), and the verses of each folio in order.
struct DemoZones {
    QHash<QString, QPair<QString, QRect>> verses;
    QStringList folios;
};

DemoZones readZones(const QString& siglum) {
    DemoZones zones;
    // Lines are folio, verse and "x,y,width,height" separated by tabs; "#" lines and lines of
    // another field count are skipped.
    QFile file(facsimiles + u'/' + siglum + u"/zones.txt"_s);
    if (!file.open(QIODevice::ReadOnly))
        return zones;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QList<QByteArray> fields = line.split('\t');
        if (line.startsWith('#') || fields.size() != 3)
            continue;
        const QList<QByteArray> n = fields.at(2).split(',');
        const QString folio = QString::fromUtf8(fields.at(0));
        zones.verses.insert(QString::fromUtf8(fields.at(1)),
                            {folio, QRect(n.at(0).toInt(), n.at(1).toInt(), n.at(2).toInt(), n.at(3).toInt())});
        // Folios are kept in order of first appearance, so folios.at(1) is the second folio the
        // file lists.
        if (!zones.folios.contains(folio))
            zones.folios.append(folio);
    }
    return zones;
}

// Any pixel darker than grey level 100 of 255 counts as ink, so a blank or white strip fails.
bool hasInk(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 100)
                return true;
    return false;
}

} // namespace

class TestFacsimileCommand : public QObject {
    Q_OBJECT

private:
    QTemporaryDir home_;
    TestHttpServer server_;
    // Read once in initTestCase and used by the tests on witness P.
    DemoZones zonesP_;

private Q_SLOTS:
    void initTestCase() {
        QVERIFY2(QFile::exists(facsimiles + u"/C/manifest.json"_s), "the demo facsimiles are built");
        zonesP_ = readZones(u"P"_s);
        QVERIFY(zonesP_.folios.size() >= 2);
        QVERIFY(server_.start());
        server_.serveTree(facsimiles, "http://127.0.0.1:8000/");
        // The fields are status, type, body, location, delay and sendOnly; the body's array ends
        // right after a comma.
        server_.set(u"broken/manifest.json"_s, {200, "application/json", "{\"type\": \"Manifest\", \"items\": [1,}", {}, 0, -1});
    }

    // The invented pages hold the text's verses, folio by folio, one zone each.
    void demoZonesMatchText_data() {
        QTest::addColumn<QString>("witness");
        QTest::newRow("P") << u"P"_s;
        QTest::newRow("T") << u"T"_s;
    }

    void demoZonesMatchText() {
        QFETCH(QString, witness);
        const DemoZones zones = readZones(witness);
        QFile text(demoData + u"/Manuscripts/"_s + witness + u"/Texte.txt"_s);
        QVERIFY(text.open(QIODevice::ReadOnly));
        QHash<QString, QString> folioOfVerse;
        for (const QByteArray& line : text.readAll().split('\n')) {
            const QList<QByteArray> fields = line.split('\t');
            // Field 0 is the folio and field 2 the verse; only verses on folios the zones file
            // draws are kept.
            if (fields.size() >= 3 && zones.folios.contains(QString::fromUtf8(fields.at(0))))
                folioOfVerse.insert(QString::fromUtf8(fields.at(2)), QString::fromUtf8(fields.at(0)));
        }
        // Equal counts plus equal folios for each verse mean every drawn verse has exactly one
        // zone on its own folio.
        QCOMPARE(zones.verses.size(), folioOfVerse.size());
        for (auto it = folioOfVerse.cbegin(); it != folioOfVerse.cend(); ++it)
            QCOMPARE(zones.verses.value(it.key()).first, it.value());
        // If verse 1 lies on a drawn folio it must be on the first one; otherwise the default
        // makes both sides equal.
        QCOMPARE(zones.folios.first(), folioOfVerse.value(u"1"_s, zones.folios.first()));
    }

    // The verse's zone as the zones file gives it, cut whatever the source.
    void verseStrip_data() {
        QTest::addColumn<QString>("witness");
        QTest::addColumn<QStringList>("sources");
        QTest::newRow("P, folder") << u"P"_s << QStringList{u"--images"_s, facsimiles + u"/P"_s};
        QTest::newRow("P, demo by default") << u"P"_s << QStringList();
        // T's folder is searched first and lacks P's folio, so the strip must come from the second
        // folder.
        QTest::newRow("P, a folder without the folio first") << u"P"_s
            << QStringList{u"--images"_s, facsimiles + u"/T"_s, u"--images"_s, facsimiles + u"/P"_s};
        QTest::newRow("C, manifest file") << u"C"_s << QStringList{u"--manifest"_s, facsimiles + u"/C/manifest.json"_s};
        QTest::newRow("C, manifest over http") << u"C"_s << QStringList{u"--manifest"_s, server_.url(u"C/manifest.json"_s).toString()};
    }

    void verseStrip() {
        QFETCH(QString, witness);
        QFETCH(QStringList, sources);
        // The lowest-numbered verse on the second folio; toInt keeps "10" from sorting before "9".
        const QString folio = zonesP_.folios.at(1);
        QString verse;
        for (auto it = zonesP_.verses.cbegin(); it != zonesP_.verses.cend(); ++it)
            if (it.value().first == folio && (verse.isEmpty() || it.key().toInt() < verse.toInt()))
                verse = it.key();
        if (witness == u"C"_s) {
            // The JSON names C's own folio and zone for its verse 40.
            const Run listed = runCli(QStringList{u"facsimile"_s, u"--witness"_s, u"C"_s, u"--verse"_s, u"40"_s, u"--json"_s} + sources, home_.path());
            QCOMPARE(listed.code, 0);
            const QJsonObject folioJson = QJsonDocument::fromJson(listed.out.toUtf8()).object()
                                              .value(u"folios"_s).toArray().at(0).toObject();
            QCOMPARE(folioJson.value(u"zones"_s).toArray().size(), 1);
            verse = u"40"_s;
            const QJsonObject zone = folioJson.value(u"zones"_s).toArray().at(0).toObject();
            const Run cut = runCli(QStringList{u"facsimile"_s, u"--witness"_s, witness, u"--verse"_s, verse,
                                    u"--out"_s, home_.filePath(u"c.png"_s)} + sources, home_.path());
            QVERIFY2(cut.code == 0, qPrintable(cut.errors));
            const QImage strip(home_.filePath(u"c.png"_s));
            // For C the expected size comes from the zone the JSON listing gives, not from P's
            // zones file.
            QCOMPARE(strip.size(), QSize(zone.value(u"width"_s).toInt(), zone.value(u"height"_s).toInt()));
            QVERIFY(hasInk(strip));
            return;
        }
        const QString out = home_.filePath(u"strip.png"_s);
        QFile::remove(out);
        const Run run = runCli(QStringList{u"facsimile"_s, u"--witness"_s, witness, u"--verse"_s, verse,
                                u"--out"_s, out} + sources, home_.path());
        QVERIFY2(run.code == 0, qPrintable(run.errors));
        const QImage strip(out);
        // The strip must match the zone rectangle's size exactly.
        QCOMPARE(strip.size(), zonesP_.verses.value(verse).second.size());
        QVERIFY(hasInk(strip));
    }

    void listing() {
        // QHash keys come in no set order; any verse of P serves.
        const QString verse = zonesP_.verses.keys().first();
        const Run run = runCli({u"facsimile"_s, u"--witness"_s, u"P"_s, u"--verse"_s, verse, u"--json"_s}, home_.path());
        QVERIFY2(run.code == 0, qPrintable(run.errors));
        const QJsonObject json = QJsonDocument::fromJson(run.out.toUtf8()).object();
        QCOMPARE(json.value(u"witness"_s).toString(), u"P"_s);
        // The listing names exactly the one verse asked for.
        QCOMPARE(json.value(u"verses"_s).toArray(), QJsonArray{verse});
        const QJsonObject folio = json.value(u"folios"_s).toArray().at(0).toObject();
        QCOMPARE(folio.value(u"folio"_s).toString(), zonesP_.verses.value(verse).first);
        // Both sides are cleaned because the paths may hold "..", as facsimiles does.
        QCOMPARE(QDir::cleanPath(folio.value(u"image"_s).toString()),
                 QDir::cleanPath(facsimiles + u"/P/"_s + zonesP_.verses.value(verse).first + u".jpg"_s));
        const QJsonObject zone = folio.value(u"zones"_s).toArray().at(0).toObject();
        const QRect rect = zonesP_.verses.value(verse).second;
        QCOMPARE(QRect(zone.value(u"x"_s).toInt(), zone.value(u"y"_s).toInt(), zone.value(u"width"_s).toInt(),
                       zone.value(u"height"_s).toInt()), rect);
    }

    // A laisse: the zones of its verses on its folios, stacked 4 pixels apart.
    void laisseStrip() {
        const Run listed = runCli({u"facsimile"_s, u"--witness"_s, u"P"_s, u"--laisse"_s, u"2"_s, u"--json"_s}, home_.path());
        QVERIFY2(listed.code == 0, qPrintable(listed.errors));
        const QJsonObject json = QJsonDocument::fromJson(listed.out.toUtf8()).object();
        int height = 0;
        int pieces = 0;
        for (const QJsonValue& folio : json.value(u"folios"_s).toArray())
            for (const QJsonValue& zone : folio.toObject().value(u"zones"_s).toArray()) {
                height += zone.toObject().value(u"height"_s).toInt();
                ++pieces;
            }
        // One zone per verse of the laisse.
        QCOMPARE(pieces, json.value(u"verses"_s).toArray().size());
        const QString out = home_.filePath(u"laisse.png"_s);
        const Run run = runCli({u"facsimile"_s, u"--witness"_s, u"P"_s, u"--laisse"_s, u"2"_s, u"--out"_s, out}, home_.path());
        QVERIFY2(run.code == 0, qPrintable(run.errors));
        // Example: zones of heights 40, 50 and 60 give 150 + 4 × 2 = 158 pixels.
        QCOMPARE(QImage(out).height(), height + 4 * (pieces - 1));
    }

    void failures_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("error");
        QTest::newRow("folio not drawn") << QStringList{u"--witness"_s, u"P"_s, u"--verse"_s, u"2000"_s}
                                         << u"no image for folio %1 of P"_s;
        QTest::newRow("no such verse") << QStringList{u"--witness"_s, u"P"_s, u"--verse"_s, u"999999"_s}
                                       << u"verse 999999 of P does not exist"_s;
        QTest::newRow("no facsimile") << QStringList{u"--witness"_s, u"L"_s, u"--laisse"_s, u"5"_s}
                                      << u"no images for L"_s;
        QTest::newRow("malformed manifest") << QStringList{u"--witness"_s, u"C"_s, u"--laisse"_s, u"1"_s, u"--manifest"_s, u"%1"_s}
                                            << u"%1, line 1, column 35: object is missing after a comma"_s;
        QTest::newRow("no folder") << QStringList{u"--witness"_s, u"P"_s, u"--laisse"_s, u"1"_s, u"--images"_s, u"/nonexistent"_s}
                                   << u"the facsimile folder /nonexistent of P does not exist"_s;
    }

    void failures() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, error);
        const QString broken = server_.url(u"broken/manifest.json"_s).toString();
        // %1 in the arguments becomes the broken manifest's URL; rows without %1 are unchanged.
        arguments.replaceInStrings(u"%1"_s, broken);
        const Run run = runCli(QStringList{u"facsimile"_s, u"--out"_s, home_.filePath(u"x.png"_s)} + arguments, home_.path());
        QCOMPARE(run.code, 1);
        // Only the last line of the error output is compared.
        const QString last = run.errors.trimmed().split(u'\n').last();
        if (error.contains(u"no image for folio"_s)) {
            // Verse 2000 stands on a folio past those the demo draws.
            const QString folio = last.section(u"no image for folio "_s, 1).section(u' ', 0, 0);
            QVERIFY2(!folio.isEmpty() && !zonesP_.folios.contains(folio), qPrintable(last));
            error = error.arg(folio);
        } else {
            error.replace(u"%1"_s, broken);
        }
        QCOMPARE(last, u"corvane-cli: facsimile: "_s + error);
        // No image is written when the command fails.
        QVERIFY(!QFile::exists(home_.filePath(u"x.png"_s)));
    }
};

QTEST_GUILESS_MAIN(TestFacsimileCommand)
#include "tst_facsimilecommand.moc"

// Exporting the map: a well-formed SVG with one titled band per witness of the
// tables, a PNG of the requested width, and refusals that leave no file.
#include "MapFixture.h"
#include "map/MapBuilder.h"
#include "mapdraw/MapExport.h"

#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace corvane {

namespace {

// The id and <title> of each group directly below the root, in order.
QStringList titledGroups(const QString& path, QString* documentTitle) {
    // If the file cannot be opened, the function returns a single "cannot open" entry, so the
    // caller's comparison fails and shows why.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {u"cannot open"_s};
    QXmlStreamReader xml(&file);
    QStringList groups;
    // depth counts the open elements: the root is 1, its direct children are 2 and their children
    // are 3.
    int depth = 0;
    QString id;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement()) {
            --depth;
            continue;
        }
        if (!xml.isStartElement())
            continue;
        ++depth;
        // Only groups directly below the root record an id. A title at depth 3 is paired with the
        // last id recorded.
        if (depth == 2 && xml.name() == u"g")
            id = xml.attributes().value(u"id"_s).toString();
        if (xml.name() != u"title")
            continue;
        // readElementText consumes the end tag, so the end-element branch never sees it.
        // Decrementing here keeps depth balanced, while 'at' keeps the title's own depth.
        const int at = depth--; // readElementText reads through the end tag
        const QString text = xml.readElementText();
        // A title at depth 2 is the document's own title. At depth 3, std::exchange clears the id,
        // so only the first title of a group is listed, and a group with no title is not listed at
        // all.
        if (at == 2)
            *documentTitle = text;
        else if (at == 3 && !id.isEmpty())
            groups.append(std::exchange(id, QString()) + u" | "_s + text);
    }
    // A parse error is appended so that the comparison fails and shows it.
    if (xml.hasError())
        groups.append(u"XML error: "_s + xml.errorString());
    return groups;
}

} // namespace

class TestMapExport : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void svgHasOneTitledBandPerWitness() {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"map.svg"_s);
        const PoemMap map = BuildPoemMap(test::SmallTradition());
        QString error;
        QVERIFY2(MapExport::write(map, MapExport::Format::Svg, 900, path, &error),
                 qPrintable(error));
        QString title;
        QStringList groups = titledGroups(path, &title);
        QVERIFY(title.startsWith(u"Map of the poem"));
        // Cutting at the first colon drops the counts after "Witness P:". The fragment's title has
        // no colon, so it stays whole.
        for (QString& group : groups)
            group = group.section(u':', 0, 0); // id and the title's first words
        QCOMPARE(groups, (QStringList{u"ruler | Places of the poem, in the order of the "
                                      u"correspondence tables"_s,
                                      u"band-P | Witness P"_s, u"band-T | Witness T"_s,
                                      u"band-L | Witness L"_s,
                                      u"band-F | Fragment F (numbered by the tables only)"_s,
                                      u"legend | Legend"_s}));

        // The lint step is optional. QSKIP comes after the group checks, so those still run when
        // xmllint is missing.
        const QString xmllint = QStandardPaths::findExecutable(u"xmllint"_s);
        if (xmllint.isEmpty())
            QSKIP("xmllint is not installed (package libxml2-utils)");
        QProcess lint;
        lint.start(xmllint, {u"--noout"_s, path});
        QVERIFY(lint.waitForFinished(60000));
        // With --noout, xmllint prints nothing and exits with 0 only for a well-formed file.
        QCOMPARE(lint.readAllStandardError(), QByteArray());
        QCOMPARE(lint.exitCode(), 0);
    }

    // An export marks no current place, so its legend has no key for one.
    void legendKeysOnlyWhatTheExportShows() {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"map.svg"_s);
        QString error;
        QVERIFY(MapExport::write(BuildPoemMap(test::SmallTradition()), MapExport::Format::Svg, 900,
                                 path, &error));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray svg = file.readAll();
        QVERIFY(svg.contains("laisse at its place"));
        QVERIFY(svg.contains("lacuna: the tables record no laisse"));
        QVERIFY(!svg.contains("current place"));
    }

    void svgBandTitleCounts() {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"map.svg"_s);
        QString error;
        QVERIFY(MapExport::write(BuildPoemMap(test::SmallTradition()), MapExport::Format::Svg, 900,
                                 path, &error));
        QString title;
        const QStringList groups = titledGroups(path, &title);
        // These are SmallTradition's counts: T has 5 cells, one lacuna run and one laisse out of
        // order, and P also has own laisse 7 in no table. Index 0 is the ruler, so P is at 1 and T
        // at 2.
        QCOMPARE(groups.at(2), u"band-T | Witness T: 5 laisses placed, 1 lacuna, 1 laisse out "
                               u"of order"_s);
        QCOMPARE(groups.at(1), u"band-P | Witness P: 6 laisses placed, 1 lacuna, 0 laisses out "
                               u"of order, 1 own laisse in no table"_s);
    }

    void pngHasRequestedWidth_data() {
        QTest::addColumn<int>("width");
        QTest::newRow("narrowest") << MapExport::MinimumWidth;
        QTest::newRow("slide") << 1600;
        QTest::newRow("wide") << 4000;
    }
    void pngHasRequestedWidth() {
        QFETCH(int, width);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"map.png"_s);
        const PoemMap map = BuildPoemMap(test::SmallTradition());
        QString error;
        QVERIFY2(MapExport::write(map, MapExport::Format::Png, width, path, &error),
                 qPrintable(error));
        QImageReader reader(path);
        QCOMPARE(reader.format(), QByteArray("png"));
        // The height is not fixed but derived by heightFor from the same map and width.
        QCOMPARE(reader.size(), QSize(width, MapExport::heightFor(map, width)));
    }

    // The too-narrow case uses PNG and the too-wide case uses SVG, so both formats are checked
    // against the bounds. The "missing" folder is never created inside the temporary directory.
    void refusals_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("message");
        QTest::newRow("too narrow")
            << MapExport::MinimumWidth - 1 << u"map.png"_s << u"The width must lie between"_s;
        QTest::newRow("too wide") << MapExport::MaximumWidth + 1 << u"map.svg"_s
                                  << u"The width must lie between"_s;
        QTest::newRow("folder missing") << 800 << u"missing/map.svg"_s << u"Cannot write"_s;
    }
    void refusals() {
        QFETCH(int, width);
        QFETCH(QString, file);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString path = dir.filePath(file);
        QString error;
        const auto format = MapExport::formatOfFile(path);
        QVERIFY(format.has_value());
        QVERIFY(
            !MapExport::write(BuildPoemMap(test::SmallTradition()), *format, width, path, &error));
        QVERIFY2(error.startsWith(message), qPrintable(error));
        // A refused export must leave no file behind, not even a partial one.
        QVERIFY(!QFile::exists(path));
    }

    void formats_data() {
        QTest::addColumn<QString>("name");
        // An int column is used so that -1 can stand for "no format". The extension is matched
        // regardless of letter case.
        QTest::addColumn<int>("format"); // -1 none
        QTest::newRow("svg") << u"map.svg"_s << int(MapExport::Format::Svg);
        QTest::newRow("PNG in capitals") << u"MAP.PNG"_s << int(MapExport::Format::Png);
        QTest::newRow("other") << u"map.pdf"_s << -1;
        QTest::newRow("none") << u"map"_s << -1;
    }
    void formats() {
        QFETCH(QString, name);
        QFETCH(int, format);
        const auto found = MapExport::formatOfFile(name);
        QCOMPARE(found ? int(*found) : -1, format);
    }
};

} // namespace corvane

// This file uses QTEST_MAIN rather than the GUI-less form, which creates a GUI application object
// for the PNG export.
QTEST_MAIN(corvane::TestMapExport)
#include "tst_mapexport.moc"

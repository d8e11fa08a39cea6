// The readers of outside facsimile input: zones files, IIIF manifests, IIIF
// image information and the settings file, with the hostile inputs that must
// be refused or skipped with a message naming the place.
#include "facsimile/FacsimileLibrary.h"
#include "facsimile/IiifImageService.h"
#include "facsimile/IiifManifest.h"
#include "facsimile/ZonesFile.h"

#include <QTest>

using namespace corvane;
using namespace Qt::Literals::StringLiterals;

namespace {

// The samples are written with placeholders rather than raw strings cut
// around the inserted values.
QByteArray canvas(const QByteArray& id, const QByteArray& label, const QByteArray& extra = {}) {
    return QByteArray("{\"id\": \"@ID\", \"type\": \"Canvas\", \"label\": {\"none\": [\"@LABEL\"]}, \"width\": 1000, \"height\": 1500,\n"
        "      \"items\": [{\"type\": \"AnnotationPage\", \"items\": [{\"type\": \"Annotation\", \"motivation\": \"painting\",\n"
        "        \"body\": {\"id\": \"http://h/iiif/@LABEL/full/max/0/default.jpg\", \"type\": \"Image\",\n"
        "          \"service\": [{\"id\": \"http://h/iiif/@LABEL\", \"type\": \"ImageService3\", \"profile\": \"level0\"}]},\n"
        "        \"target\": \"@ID\"}]}]@EXTRA}")
        .replace("@ID", id)
        .replace("@LABEL", label)
        .replace("@EXTRA", extra);
}

// A Presentation 3 manifest labelled "Witness T". canvases is pasted raw into items, which lets
// callers put values of any JSON type there.
QByteArray manifest(const QByteArray& canvases) {
    return QByteArray("{\"@context\": \"http://iiif.io/api/presentation/3/context.json\",\n"
        "      \"id\": \"http://h/T/manifest.json\", \"type\": \"Manifest\", \"label\": {\"en\": [\"Witness T\"]},\n"
        "      \"items\": [@CANVASES]}")
        .replace("@CANVASES", canvases);
}

// A supplementing annotation. target is inserted raw, so callers pass either a quoted string or a
// whole selector object.
QByteArray zone(const QByteArray& target, const QByteArray& verse) {
    return QByteArray("{\"type\": \"Annotation\", \"motivation\": \"supplementing\",\n"
        "      \"body\": {\"type\": \"TextualBody\", \"value\": \"@VERSE\"}, \"target\": @TARGET}")
        .replace("@VERSE", verse)
        .replace("@TARGET", target);
}

} // namespace

class TestFacsimileParsers : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Zones are written folio:verse@x,y,w,h and joined by ';', in folio order. Each problem names
    // the file and the line, counted from 1.
    void zonesFile_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("zones");    // folio:verse@x,y,w,h; ...
        QTest::addColumn<QStringList>("problems");
        // The comment line and the blank line yield no zones and no problems. Runs of spaces or
        // tabs split the fields, and a closing CR is dropped.
        QTest::newRow("tabs and spaces, comments") << QByteArray("# folio verse xywh\n4r\t12\t10,20,300,40\n\n  4r 13   10,60,300,40\r\n")
                                                   << u"4r:12@10,20,300,40;4r:13@10,60,300,40"_s << QStringList();
        // One verse may have zones on two folios, and each folio keeps its own.
        QTest::newRow("a verse over two lines") << QByteArray("4r 12 10,20,300,40\n4v 12 10,20,100,40\n")
                                               << u"4r:12@10,20,300,40;4v:12@10,20,100,40"_s << QStringList();
        QTest::newRow("bad lines skipped, named")
            << QByteArray("4r 12\n4r 13 10,20,0,40\n4r 14 a,b,c,d\n4r 15 -1,2,3,4\n4r 16 1,2,3,4,5\n4r 17 1,2,3,4\n")
            << u"4r:17@1,2,3,4"_s
            << QStringList{u"zones.txt line 1: three fields expected (folio, verse, x,y,width,height), found 2"_s,
                           u"zones.txt line 2: \"10,20,0,40\" is not x,y,width,height in whole pixels"_s,
                           u"zones.txt line 3: \"a,b,c,d\" is not x,y,width,height in whole pixels"_s,
                           u"zones.txt line 4: \"-1,2,3,4\" is not x,y,width,height in whole pixels"_s,
                           u"zones.txt line 5: \"1,2,3,4,5\" is not x,y,width,height in whole pixels"_s};
        // A number beyond integer range is refused as not whole pixels, rather than wrapped or
        // clamped.
        QTest::newRow("coordinates beyond any page") << QByteArray("1r 1 0,0,99999999999999999999,5\n")
                                                     << QString() << QStringList{u"zones.txt line 1: \"0,0,99999999999999999999,5\" is not x,y,width,height in whole pixels"_s};
        QTest::newRow("binary bytes") << QByteArray("\x00\xff\xfe 1 1,1,1,1\n4r\x01 2 1,1,1,1\n", 27) << QString()
                                     << QStringList{u"zones.txt line 1: not text (a control character or bytes that are not UTF-8)"_s,
                                                    u"zones.txt line 2: not text (a control character or bytes that are not UTF-8)"_s};
    }

    void zonesFile() {
        QFETCH(QByteArray, text);
        QFETCH(QString, zones);
        QFETCH(QStringList, problems);
        const ZonesFile read = ZonesFile::parse(text, u"zones.txt"_s);
        QStringList got;
        // Sorting the folio names keeps the joined output independent of the container's order.
        // Zones within a folio stay in the parser's order.
        QStringList folios = read.folios.keys();
        folios.sort();
        for (const QString& folio : std::as_const(folios))
            for (const FolioZone& z : read.folios.value(folio))
                got << u"%1:%2@%3,%4,%5,%6"_s.arg(folio, z.verse).arg(z.rect.x()).arg(z.rect.y())
                           .arg(z.rect.width()).arg(z.rect.height());
        QCOMPARE(got.join(u';'), zones);
        QCOMPARE(read.problems, problems);
    }

    void manifestRead() {
        // Verse 101 has a string target with #xywh, and 102 a SpecificResource with an xywh=pixel:
        // fragment. Both belong to c1 and are kept. 103 targets c2 from c1's list, and 104 the
        // whole canvas, and both are reported. The second page is only referenced by its id.
        const QByteArray zones = ", \"annotations\": [{\"type\": \"AnnotationPage\", \"items\": [" +
                                 zone("\"c1#xywh=10,20,300,40\"", "101") + "," +
                                 zone("{\"type\": \"SpecificResource\", \"source\": \"c1\", \"selector\": {\"type\": \"FragmentSelector\", \"value\": \"xywh=pixel:10,70,300,40\"}}", "102") + "," +
                                 zone("\"c2#xywh=1,1,1,1\"", "103") + "," +
                                 zone("\"c1\"", "104") + "]}, {\"id\": \"http://h/page2\", \"type\": \"AnnotationPage\"}]";
        // c3 has no label and c4 has a negative width. Only c1 (4r) and c2 (4v) become folios,
        // which is why two folios are expected.
        const QByteArray json = manifest(canvas("c1", "4r", zones) + "," + canvas("c2", "4v") + "," +
                                         "{\"id\": \"c3\", \"type\": \"Canvas\", \"width\": 5, \"height\": 5}" + "," +
                                         "{\"id\": \"c4\", \"type\": \"Canvas\", \"label\": \"5r\", \"width\": -5, \"height\": 5}");
        IiifManifest read;
        QString error;
        QVERIFY2(IiifManifest::parse(json, u"m.json"_s, &read, &error), qPrintable(error));
        QCOMPARE(read.label, u"Witness T"_s);
        QCOMPARE(read.id, QUrl(u"http://h/T/manifest.json"_s));
        QCOMPARE(read.folios.size(), 2);
        const Folio* recto = read.folio(u"4r");
        QVERIFY(recto);
        QCOMPARE(recto->size, QSize(1000, 1500));
        QCOMPARE(recto->image.kind, ImageLocation::Kind::ImageService);
        QCOMPARE(recto->image.url, QUrl(u"http://h/iiif/4r"_s));
        const QList<FolioZone> expected{{u"101"_s, QRect(10, 20, 300, 40)}, {u"102"_s, QRect(10, 70, 300, 40)}};
        QCOMPARE(recto->zones, expected);
        // The point 50,80 lies in 10,70,300,40, which covers y 70 to 109, and not in 10,20,300,40,
        // which ends at y 59. So the verse is 102.
        QCOMPARE(recto->verseAt(QPoint(50, 80)), u"102"_s);
        // Each problem gives the JSON path to the offending value, with array indexes, after the
        // file name.
        QCOMPARE(read.problems,
                 (QStringList{u"m.json: items[0].annotations[0].items[2]: the target c2 is another canvas"_s,
                              u"m.json: items[0].annotations[0].items[3]: the target is not a region (#xywh=x,y,w,h) of a canvas"_s,
                              u"m.json: items[0].annotations[1]: annotation page http://h/page2 is not embedded; it is not fetched"_s,
                              u"m.json: items[2].label: no folio name"_s,
                              u"m.json: items[3].width: the canvas has no usable width and height"_s}));
    }

    void manifestRefused_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("error");
        // The column lands one past the faulty character. In the cut-short row the bracket is the
        // 31st character, and column 32 is reported.
        QTest::newRow("JSON fault, its place") << QByteArray("{\n  \"type\": \"Manifest\",\n  \"items\": [,]\n}")
                                              << u"m.json, line 3, column 14: illegal value"_s;
        QTest::newRow("cut short") << QByteArray("{\"type\": \"Manifest\", \"items\": [")
                                  << u"m.json, line 1, column 32: unterminated array"_s;
        // A Presentation 2 manifest is recognised by its @type and refused by name, rather than as
        // an unknown type.
        QTest::newRow("Presentation 2") << QByteArray("{\"@type\": \"sc:Manifest\", \"sequences\": []}")
                                       << u"m.json: a IIIF Presentation 2 manifest (sc:Manifest); Corvane reads Presentation 3"_s;
        // items present but an object rather than an array is refused, with the path items.
        QTest::newRow("no canvases") << QByteArray("{\"type\": \"Manifest\", \"items\": {}}")
                                    << u"m.json: items: a Presentation 3 manifest lists its canvases in \"items\""_s;
        QTest::newRow("not a manifest") << QByteArray("{\"type\": \"Collection\", \"items\": []}")
                                       << u"m.json: not a IIIF manifest (the top object's type is not \"Manifest\")"_s;
        // A top-level array has no type, so it gets the same message as a Collection.
        QTest::newRow("an array") << QByteArray("[1, 2]") << u"m.json: not a IIIF manifest (the top object's type is not \"Manifest\")"_s;
        QTest::newRow("empty") << QByteArray() << u"m.json, line 1, column 1: illegal value"_s;
        // 100000 open brackets are refused at the JSON parser's nesting limit. The error's column
        // is therefore near the start, not at the end of the input.
        QTest::newRow("deep nesting") << QByteArray(100000, '[') << u"m.json, line 1, column 1026: too deeply nested document"_s;
    }

    void manifestRefused() {
        QFETCH(QByteArray, json);
        QFETCH(QString, error);
        IiifManifest read;
        QString got;
        QVERIFY(!IiifManifest::parse(json, u"m.json"_s, &read, &got));
        QCOMPARE(got, error);
    }

    void hostileCanvases_data() {
        QTest::addColumn<QByteArray>("items");
        // Array items of number, string, null and array type, and a canvas whose label value is a
        // number and which has no size.
        QTest::newRow("items of every type") << QByteArray("1, \"x\", null, [], {\"type\": \"Canvas\", \"label\": {\"none\": [7]}}");
        QTest::newRow("painting body without address") << QByteArray("{\"id\": \"c\", \"type\": \"Canvas\", \"label\": \"1r\", \"width\": 1, \"height\": 1, \"items\": [{\"items\": [{\"motivation\": \"painting\", \"body\": {\"id\": \"file:///etc/passwd\"}}]}]}");
        // annotations is an object and items a string where arrays are expected.
        QTest::newRow("annotations not arrays") << QByteArray("{\"id\": \"c\", \"type\": \"Canvas\", \"label\": \"1r\", \"width\": 1, \"height\": 1, \"annotations\": {\"items\": 3}, \"items\": \"x\"}");
    }

    void hostileCanvases() {
        QFETCH(QByteArray, items);
        IiifManifest read;
        QString error;
        // Hostile canvases are skipped with problems, yet the manifest as a whole still parses.
        QVERIFY(IiifManifest::parse(manifest(items), u"m.json"_s, &read, &error));
        for (const Folio& folio : std::as_const(read.folios)) {
            QCOMPARE(folio.image.kind, ImageLocation::Kind::None); // file: is never an image address
            QVERIFY(folio.zones.isEmpty());
        }
        QVERIFY(!read.problems.isEmpty());
    }

    void imageService_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QRect>("region");
        QTest::addColumn<int>("width");
        QTest::addColumn<QStringList>("urls");
        // A 1000 by 600 level 0 image in 512-pixel tiles at scale factors 1, 2 and 4.
        const QByteArray level0 = "{\"@context\": \"http://iiif.io/api/image/3/context.json\", \"id\": \"http://h/i/4r\",\n"
        "            \"type\": \"ImageService3\", \"profile\": \"level0\", \"width\": 1000, \"height\": 600,\n"
        "            \"tiles\": [{\"width\": 512, \"scaleFactors\": [1, 2, 4]}]}";
        // A width of 500 on the 1000-pixel image is scale factor 2, which is listed, so one
        // full-image request at 500,300 suffices.
        QTest::newRow("level 0, whole at half size") << level0 << QRect() << 500
            << QStringList{u"http://h/i/4r/full/500,300/0/default.jpg"_s};
        // At scale 1 the region 500,500,100,20 crosses the tile edge at 512 in both directions, so
        // four tiles are needed. The right and bottom tiles are clipped to 1000-512=488 and
        // 600-512=88.
        QTest::newRow("level 0, a line at full size") << level0 << QRect(500, 500, 100, 20) << 100
            << QStringList{u"http://h/i/4r/0,0,512,512/512,512/0/default.jpg"_s,
                           u"http://h/i/4r/512,0,488,512/488,512/0/default.jpg"_s,
                           u"http://h/i/4r/0,512,512,88/512,88/0/default.jpg"_s,
                           u"http://h/i/4r/512,512,488,88/488,88/0/default.jpg"_s};
        // Width 100 would need scale 10. The largest listed factor, 4, gives 250,150, the smallest
        // available image still at least 100 wide.
        QTest::newRow("level 0, fourth size") << level0 << QRect() << 100
            << QStringList{u"http://h/i/4r/full/250,150/0/default.jpg"_s};
        // The version 2 id ends in a slash, yet the request has no doubled slash. The region is
        // asked for directly, at "400,".
        QTest::newRow("level 2 version 2, a region")
            << QByteArray("{\"@id\": \"http://h/i2/\", \"profile\": [\"http://iiif.io/api/image/2/level2.json\"], \"width\": 2000, \"height\": 3000}")
            << QRect(100, 200, 800, 50) << 400 << QStringList{u"http://h/i2/100,200,800,50/400,/0/default.jpg"_s};
        // Without tiles, the sizes list is used. For 300 asked, 400,200 is chosen over 200,100,
        // the smaller one being narrower than asked.
        QTest::newRow("level 0 sizes without tiles")
            << QByteArray("{\"id\": \"http://h/s\", \"profile\": \"level0\", \"width\": 800, \"height\": 400, \"sizes\": [{\"width\": 200, \"height\": 100}, {\"width\": 400, \"height\": 200}]}")
            << QRect() << 300 << QStringList{u"http://h/s/full/400,200/0/default.jpg"_s};
    }

    void imageService() {
        QFETCH(QByteArray, json);
        QFETCH(QRect, region);
        QFETCH(int, width);
        QFETCH(QStringList, urls);
        IiifImageService service;
        QString error;
        QVERIFY2(IiifImageService::parse(json, u"info.json"_s, &service, &error), qPrintable(error));
        double scale = 0;
        QStringList got;
        QRect covered;
        // The requests' regions are united so that the test can check they cover what was asked.
        // An empty region stands for the whole image.
        for (const IiifImageService::Request& request : service.requestsFor(region, width, &scale)) {
            got << request.url.toString();
            covered = covered.united(request.region);
        }
        QCOMPARE(got, urls);
        QVERIFY(covered.contains(region.isEmpty() ? QRect(QPoint(), service.size) : region));
    }

    void imageServiceRefused_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("error");
        QTest::newRow("no level") << QByteArray("{\"id\": \"http://h/x\", \"width\": 5, \"height\": 5}") << u"info.json: profile: not a IIIF Image API level (level0, level1 or level2)"_s;
        QTest::newRow("no size") << QByteArray("{\"id\": \"http://h/x\", \"profile\": \"level1\"}") << u"info.json: width: the image has no usable width and height"_s;
        QTest::newRow("level 0 with nothing to fetch") << QByteArray("{\"id\": \"http://h/x\", \"profile\": \"level0\", \"width\": 5, \"height\": 5, \"tiles\": []}") << u"info.json: a level 0 image service must list its tiles or sizes"_s;
        // Tiles of 1 pixel on a 900000-pixel image are refused when info.json is read, not when
        // requests are made.
        QTest::newRow("tiny tiles") << QByteArray("{\"id\": \"http://h/x\", \"profile\": \"level0\", \"width\": 900000, \"height\": 900000, \"tiles\": [{\"width\": 1, \"scaleFactors\": [1]}]}") << u"info.json: tiles: tiles of fewer than 16 pixels a side are not fetched"_s;
        QTest::newRow("no id") << QByteArray("{\"profile\": \"level1\", \"width\": 5, \"height\": 5}") << u"info.json: id: the image service has no address"_s;
    }

    void imageServiceRefused() {
        QFETCH(QByteArray, json);
        QFETCH(QString, error);
        IiifImageService service;
        QString got;
        QVERIFY(!IiifImageService::parse(json, u"info.json"_s, &service, &got));
        QCOMPARE(got, error);
    }

    // A huge image in small tiles: the requests are refused, not listed.
    void tooManyTiles() {
        // A 900000-pixel square in 16-pixel tiles at factors 1 and 64.
        IiifImageService service;
        QString error;
        QVERIFY(IiifImageService::parse("{\"id\": \"http://h/x\", \"profile\": \"level0\", \"width\": 900000, \"height\": 900000, \"tiles\": [{\"width\": 16, \"scaleFactors\": [1, 64]}]}",
                                        u"info.json"_s, &service, &error));
        double scale = 0;
        // The whole image at full width needs scale 1, that is 56250 by 56250 tiles, so the list
        // comes back empty.
        QVERIFY(service.requestsFor({}, 900000, &scale).isEmpty());
        // At scale 1, x 1000 to 1099 falls in tile columns 62 to 68 (7 columns), and y 1000 to
        // 1019 in rows 62 and 63 (2 rows). That makes 7 times 2, or 14 requests.
        QCOMPARE(service.requestsFor(QRect(1000, 1000, 100, 20), 100, &scale).size(), 14);
    }

    void settingsRoundTrip() {
        QStringList problems;
        const QMap<QString, FacsimileOrigin> read = FacsimileLibrary::parseSettings(
            "P\tfolder\t/images/P\nT\tmanifest\thttps://h/T/manifest.json\r\nL\tzip\t/x\nC folder /y\n# V4\tfolder\t/z\n"
            "O\tmanifest\thttp://h\r\r\r\n",
            u"Facsimiles.txt"_s, &problems);
        QCOMPARE(read.size(), 2);
        QCOMPARE(read.value(u"P"_s), (FacsimileOrigin{FacsimileOrigin::Kind::Folder, u"/images/P"_s}));
        QCOMPARE(read.value(u"T"_s), (FacsimileOrigin{FacsimileOrigin::Kind::Manifest, u"https://h/T/manifest.json"_s}));
        QCOMPARE(problems, (QStringList{u"Facsimiles.txt line 3: \"zip\" is neither folder nor manifest"_s,
                                        u"Facsimiles.txt line 4: siglum, folder or manifest, and location expected, apart by tabs"_s,
                                        u"Facsimiles.txt line 6: siglum, folder or manifest, and location expected, apart by tabs"_s}));
        // What cannot be written back faithfully is not written.
        QMap<QString, FacsimileOrigin> withTab = read;
        // The tab in O's folder and the CR in V4's address cannot be written back as fields.
        // Reading settingsText's output must give back exactly the two entries first read.
        withTab.insert(u"O"_s, {FacsimileOrigin::Kind::Folder, u"/a\tb"_s});
        withTab.insert(u"V4"_s, {FacsimileOrigin::Kind::Manifest, u"http://h\r"_s});
        QCOMPARE(FacsimileLibrary::parseSettings(FacsimileLibrary::settingsText(withTab), u"f"_s, &problems), read);
    }
};

// The parsers need no GUI, so a core application object is enough.
QTEST_GUILESS_MAIN(TestFacsimileParsers)
#include "tst_facsimileparsers.moc"

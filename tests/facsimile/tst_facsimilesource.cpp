// A witness's facsimile from a folder of images with a zones file, and from a
// manifest copied with its static IIIF tree; image decoding with its limits;
// the two caches and their bounds; the library's choice of source.
#include "facsimile/DiskCache.h"
#include "facsimile/FacsimileLibrary.h"
#include "facsimile/FacsimileSource.h"
#include "facsimile/IiifTileWriter.h"
#include "facsimile/ImageCache.h"
#include "facsimile/ImageDecode.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace corvane;
using namespace Qt::Literals::StringLiterals;

namespace {

// A page: white, with a coloured band where verse 12 stands.
QImage page(QSize size, QColor band) {
    // Fills the page white and paints the band from x = 40 to width − 40 and from y = 100 to y =
    // 160. For 400 x 600 that is QRect(40, 100, 320, 60), verse 12's zone in the zones file. For
    // 1200 x 1800 it is QRect(40, 100, 1120, 60). The temporary QPainter is destroyed at the end
    // of the statement, which ends its painting before the image is returned.
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter(&image).fillRect(QRect(40, 100, size.width() - 80, 60), band);
    return image;
}

// Allows up to 39 per channel, so pixels from a lossy format such as JPEG still count as the
// colour that was painted.
bool nearColor(QRgb got, QColor want) {
    return qAbs(qRed(got) - want.red()) < 40 && qAbs(qGreen(got) - want.green()) < 40 &&
           qAbs(qBlue(got) - want.blue()) < 40;
}

// The QFile closes, and flushes what was written, when it goes out of scope at the end of the
// helper.
void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

// Runs each test function with a fresh shared image cache. The temporary folders vanish with their
// QTemporaryDir at the end of each function.
class TestFacsimileSource : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // In test mode QStandardPaths gives test locations, so caches and settings written here stay
    // out of the user's own folders.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // Clears the shared cache before every test function and data row, so an image decoded earlier
    // cannot answer a later loadImage.
    void init() { ImageCache::shared().clear(); }

    // Each row saves the same page in another format, under its own folio name.
    void folderImages_data() {
        QTest::addColumn<QString>("folio");
        QTest::addColumn<QByteArray>("format");
        QTest::newRow("png") << u"4r"_s << QByteArray("PNG");
        QTest::newRow("jpeg") << u"4v"_s << QByteArray("JPEG");
        QTest::newRow("tiff") << u"5r"_s << QByteArray("TIFF");
    }

    void folderImages() {
        QFETCH(QString, folio);
        QFETCH(QByteArray, format);
        QTemporaryDir dir;
        // JPEG is saved with the suffix "jpg". Every other format uses its lower-cased name:
        // "png", "tiff".
        const QString suffix = format == "JPEG" ? u"jpg"_s : QString::fromLatin1(format).toLower();
        QVERIFY(page({400, 600}, Qt::red).save(dir.filePath(folio + u'.' + suffix), format.constData()));
        // The first line is a comment. Each other line is tab-separated: folio, verse, then
        // x,y,w,h. The last line names folio 9r, which has no image file, so open() reports it as
        // a problem without failing.
        writeBytes(dir.filePath(u"zones.txt"_s),
                   "# folio verse x,y,w,h\n" + folio.toUtf8() + "\t12\t40,100,320,60\n" +
                       folio.toUtf8() + "\t13\t40,170,320,60\n9r\t1\t1,1,1,1\n");
        FacsimileSource source(u"T"_s, {FacsimileOrigin::Kind::Folder, dir.path()});
        QString error;
        QVERIFY2(source.open(&error), qPrintable(error));
        // The problem message names the zones file, the folio, the siglum and the folder.
        QCOMPARE(source.problems(), QStringList{u"zones.txt: no image for folio 9r of T in %1"_s.arg(dir.path())});
        const Folio* found = source.folio(folio);
        QVERIFY(found);
        QCOMPARE(found->zonesOf(u"12"), QList<QRect>{QRect(40, 100, 320, 60)});

        QImage whole;
        // An empty rectangle and a width of 0 ask for the whole image at its own size, 400 x 600.
        QVERIFY2(source.loadImage(*found, {}, 0, &whole, &error), qPrintable(error));
        QCOMPARE(whole.size(), QSize(400, 600));
        // (200, 130) lies inside the band, which runs from y = 100 to y = 160. (200, 300) lies
        // below it on the white page.
        QVERIFY(nearColor(whole.pixel(200, 130), Qt::red));
        QVERIFY(nearColor(whole.pixel(200, 300), Qt::white));

        QImage line;
        // Verse 12's zone crops the page to its 320 x 60 rectangle. Points near two opposite
        // corners of the crop are both inside the red band.
        QVERIFY2(source.loadImage(*found, found->zonesOf(u"12").first(), 0, &line, &error), qPrintable(error));
        QCOMPARE(line.size(), QSize(320, 60));
        QVERIFY(nearColor(line.pixel(10, 10), Qt::red));
        QVERIFY(nearColor(line.pixel(310, 50), Qt::red));

        // A folio with no image gives null. Unlike the problem message above, noImageMessage names
        // no folder.
        QVERIFY(!source.folio(u"12v"));
        QCOMPARE(source.noImageMessage(u"12v"_s), u"no image for folio 12v of T"_s);
    }

    // A folder's folios come in the order of the pages, whatever the order of
    // their file names: numbers as numbers, recto before verso.
    void folderFoliosInPageOrder() {
        // The names mix upper and lower case, a leading-zero number and a suffix other than r or
        // v.
        QTemporaryDir dir;
        for (const QString& name : {u"10r"_s, u"2v"_s, u"1R"_s, u"2r"_s, u"1v"_s, u"002bis"_s})
            QVERIFY(page({40, 60}, Qt::red).save(dir.filePath(name + u".png"_s)));
        FacsimileSource source(u"T"_s, {FacsimileOrigin::Kind::Folder, dir.path()});
        QString error;
        QVERIFY2(source.open(&error), qPrintable(error));
        QStringList names;
        for (const Folio& folio : source.folios())
            names.append(folio.name);
        // 10r comes last, so numbers are compared as numbers: as plain text, "10r" would sort
        // before "2r". 1R keeps its capital and still comes before 1v. 002bis is placed among the
        // folios numbered 2, before 2r.
        QCOMPARE(names, (QStringList{u"1R"_s, u"1v"_s, u"002bis"_s, u"2r"_s, u"2v"_s, u"10r"_s}));
    }

    void missingFolder() {
        // open() fails for a folder that does not exist. The error names both the folder and the
        // siglum.
        FacsimileSource source(u"L"_s, {FacsimileOrigin::Kind::Folder, u"/nonexistent/L"_s});
        QString error;
        QVERIFY(!source.open(&error));
        QCOMPARE(error, u"the facsimile folder /nonexistent/L of L does not exist"_s);
    }

    // Each row gives a format to save in (empty: the plain-text bytes are kept), how many bytes to
    // keep, the decode limit in megabytes, and the expected message suffix.
    void refusedImages_data() {
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<int>("keep");     // bytes kept of the file; -1 all
        QTest::addColumn<int>("limitMegabytes");
        QTest::addColumn<QString>("error"); // after the file's path
        // The 256 MB limit is far above these images, so the cut-short rows fail only because
        // bytes are missing.
        QTest::newRow("JPEG cut short") << QByteArray("JPEG") << 3000 << 256 << u" is cut short (3000 bytes): the image is incomplete"_s;
        QTest::newRow("PNG cut short") << QByteArray("PNG") << 3000 << 256 << u" is cut short (3000 bytes): the image is incomplete"_s;
        // The full file is kept, and the 1 MB limit alone refuses the 1000 x 1000 image before it
        // is decoded.
        QTest::newRow("over the limit") << QByteArray("PNG") << -1 << 1 << u" is 1000 x 1000 pixels, more than the limit of 1 MB decoded; not loaded"_s;
        QTest::newRow("not an image") << QByteArray() << -1 << 256 << u" is not an image that can be read (Unsupported image format)"_s;
    }

    void refusedImages() {
        QFETCH(QByteArray, format);
        QFETCH(int, keep);
        QFETCH(int, limitMegabytes);
        QFETCH(QString, error);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"4r.img"_s);
        // The row with no format keeps these bytes, which no image reader accepts.
        QByteArray bytes = "plain text, not pixels";
        if (!format.isEmpty()) {
            // The varied pixels keep the compressed file well above the 3000 bytes that are kept,
            // so the truncation really removes image data.
            QImage noisy(1000, 1000, QImage::Format_RGB32);
            for (int y = 0; y < noisy.height(); ++y)
                for (int x = 0; x < noisy.width(); ++x)
                    noisy.setPixel(x, y, qRgb((x * 7) % 256, (y * 13) % 256, (x * y) % 256));
            QFile out(path);
            QVERIFY(out.open(QIODevice::WriteOnly));
            QVERIFY(noisy.save(&out, format.constData()));
            // Closing flushes the saved file before it is read back into bytes.
            out.close();
            QFile in(path);
            QVERIFY(in.open(QIODevice::ReadOnly));
            bytes = in.readAll();
        }
        // A keep of −1 leaves the whole file.
        if (keep >= 0)
            bytes.truncate(keep);
        writeBytes(path, bytes);
        QImage image;
        QString got;
        // From a file, the message begins with the file's path.
        QVERIFY(!ImageDecode::fromFile(path, &image, &got, limitMegabytes));
        QCOMPARE(got, path + error);
        // From memory, the same message suffix follows the name passed in, here "x".
        QVERIFY(!ImageDecode::fromData(bytes, u"x"_s, &image, &got, limitMegabytes));
        QCOMPARE(got, u"x"_s + error);
    }

    // A manifest copied with the static tree its addresses name opens offline.
    void manifestWithItsTree() {
        QTemporaryDir dir;
        // This page's band sits at image QRect(40, 100, 1120, 60).
        const QImage image = page({1200, 1800}, Qt::blue);
        QString error;
        QVERIFY2(IiifTileWriter().write(image, QUrl(u"http://127.0.0.1:1/C/iiif/4r"_s),
                                        dir.filePath(u"iiif/4r"_s), &error), qPrintable(error));
        // The canvas is half the image's size: zones are in canvas coordinates.
        writeBytes(dir.filePath(u"manifest.json"_s), "{\"id\": \"http://127.0.0.1:1/C/manifest.json\", \"type\": \"Manifest\",\n"
        "          \"items\": [{\"id\": \"http://127.0.0.1:1/C/canvas/4r\", \"type\": \"Canvas\", \"label\": {\"none\": [\"4r\"]}, \"width\": 600, \"height\": 900,\n"
        "            \"items\": [{\"type\": \"AnnotationPage\", \"items\": [{\"type\": \"Annotation\", \"motivation\": \"painting\",\n"
        "              \"body\": {\"id\": \"http://127.0.0.1:1/C/iiif/4r/full/max/0/default.jpg\", \"type\": \"Image\",\n"
        "                \"service\": [{\"id\": \"http://127.0.0.1:1/C/iiif/4r\", \"type\": \"ImageService3\", \"profile\": \"level0\"}]},\n"
        "              \"target\": \"http://127.0.0.1:1/C/canvas/4r\"}]}],\n"
        "            \"annotations\": [{\"type\": \"AnnotationPage\", \"items\": [{\"type\": \"Annotation\", \"motivation\": \"supplementing\",\n"
        "              \"body\": {\"type\": \"TextualBody\", \"value\": \"12\"}, \"target\": \"http://127.0.0.1:1/C/canvas/4r#xywh=20,50,560,30\"}]}]}]}");
        // This is a Manifest origin: the location is the manifest file itself, not a folder.
        FacsimileSource source(u"C"_s, {FacsimileOrigin::Kind::Manifest, dir.filePath(u"manifest.json"_s)});
        QVERIFY2(source.open(&error), qPrintable(error));
        const Folio* folio = source.folio(u"4r");
        QVERIFY(folio);
        QImage whole;
        // Asking for a width of 600 scales the 1200 x 1800 image to 600 x 900. In it the band
        // spans y = 50 to 80, so (300, 65) is blue.
        QVERIFY2(source.loadImage(*folio, {}, 600, &whole, &error), qPrintable(error));
        QCOMPARE(whole.size(), QSize(600, 900));
        QVERIFY(nearColor(whole.pixel(300, 65), Qt::blue));
        QVERIFY(nearColor(whole.pixel(300, 300), Qt::white));
        QImage line;
        // The canvas zone 20,50,560,30 doubles to image QRect(40, 100, 1120, 60). Asking for a
        // width of 1120 therefore returns the band at full resolution, 1120 x 60.
        QVERIFY2(source.loadImage(*folio, folio->zonesOf(u"12").first(), 1120, &line, &error), qPrintable(error));
        QCOMPARE(line.size(), QSize(1120, 60));
        QVERIFY(nearColor(line.pixel(560, 30), Qt::blue));
    }

    // An address that climbs out of the manifest's folder is never read from
    // the disk beside it, however it is spelt.
    void copyStaysInItsFolder_data() {
        // The same climbing address is written once with literal dots and once percent-encoded in
        // both cases.
        QTest::addColumn<QString>("service");
        QTest::newRow("dot dot") << u"http://127.0.0.1:1/C/iiif/../../outside/4r"_s;
        QTest::newRow("encoded dots") << u"http://127.0.0.1:1/C/iiif/%2e%2e/%2E%2E/outside/4r"_s;
    }

    void copyStaysInItsFolder() {
        QFETCH(QString, service);
        QTemporaryDir dir;
        QString error;
        // Relative to the manifest's folder C, the address /C/iiif/../../outside/4r resolves to
        // outside/4r. A real tree is written exactly there, so a load would succeed if the
        // climbing address were followed on disk.
        QVERIFY(IiifTileWriter().write(page({64, 64}, Qt::red), QUrl(service), dir.filePath(u"outside/4r"_s), &error));
        QVERIFY(QDir(dir.path()).mkpath(u"C"_s));
        // This is a minimal manifest: a plain-string label, and annotation pages without types.
        writeBytes(dir.filePath(u"C/manifest.json"_s),
                   "{\"id\": \"http://127.0.0.1:1/C/manifest.json\", \"type\": \"Manifest\", \"items\": [{\"id\": \"c\", "
                   "\"type\": \"Canvas\", \"label\": \"4r\", \"width\": 64, \"height\": 64, \"items\": [{\"items\": [{"
                   "\"motivation\": \"painting\", \"body\": {\"id\": \"http://127.0.0.1:1/x.jpg\", \"service\": [{\"id\": \"" +
                       service.toUtf8() + "\", \"type\": \"ImageService3\", \"profile\": \"level0\"}]}}]}]}]}");
        FacsimileSource source(u"C"_s, {FacsimileOrigin::Kind::Manifest, dir.filePath(u"C/manifest.json"_s)});
        QVERIFY2(source.open(&error), qPrintable(error));
        QImage image;
        // The load fails with the network's refusal, which shows the source went to the address
        // and not to the tree beside the manifest.
        QVERIFY(!source.loadImage(*source.folio(u"4r"), {}, 64, &image, &error));
        QVERIFY2(error.contains(u"Connection refused"_s), qPrintable(error));
    }

    void imageCacheBound() {
        // The limit is 4 MB, 4,194,304 bytes. Each 500 x 500 RGB32 image takes 1,000,000 bytes.
        ImageCache cache(4 * 1024 * 1024);
        // The ten inserts total 10,000,000 bytes, far over the limit, so older entries must be
        // evicted.
        for (int i = 0; i < 10; ++i)
            cache.insert(QString::number(i), QImage(500, 500, QImage::Format_RGB32)); // 1 MB each
        QVERIFY(cache.bytes() <= cache.limitBytes());
        QImage image;
        // The newest entry, "9", stays and the oldest, "0", is gone.
        QVERIFY(cache.find(u"9"_s, &image));
        QVERIFY(!cache.find(u"0"_s, &image));
        // A 2000 x 2000 image is 16,000,000 bytes, larger than the whole limit, so it is not kept
        // at all.
        cache.insert(u"huge"_s, QImage(2000, 2000, QImage::Format_RGB32));
        QVERIFY(!cache.find(u"huge"_s, &image));
    }

    void diskCacheBound() {
        QTemporaryDir dir;
        // The limit is 2500 bytes. Three entries of 1000 bytes make 3000, one entry too many.
        DiskCache cache(dir.path(), 2500);
        for (int i = 0; i < 3; ++i) {
            cache.store(QUrl(u"http://h/%1"_s.arg(i)), QByteArray(1000, char('a' + i)));
            QTest::qWait(20); // distinct modification times
        }
        QByteArray bytes;
        // Entry 0, the oldest, is evicted. Entry 2, the newest, comes back with its own bytes.
        QVERIFY(!cache.find(QUrl(u"http://h/0"_s), &bytes));
        QVERIFY(cache.find(QUrl(u"http://h/2"_s), &bytes));
        QCOMPARE(bytes, QByteArray(1000, 'c'));
        QVERIFY(cache.bytes() <= 2500);
    }

    void libraryChoice() {
        QTemporaryDir dir;
        // P is an empty folder. C holds a manifest.json whose content is not a manifest.
        QVERIFY(QDir(dir.path()).mkpath(u"Facsimiles/P"_s));
        QVERIFY(QDir(dir.path()).mkpath(u"Facsimiles/C"_s));
        writeBytes(dir.filePath(u"Facsimiles/C/manifest.json"_s), "{}");
        // The first candidate does not exist, and the second holds a Facsimiles folder, which is
        // returned.
        const QString demo = FacsimileLibrary::findDemoFolder({u"/nonexistent"_s, dir.path()});
        QCOMPARE(demo, dir.filePath(u"Facsimiles"_s));
        FacsimileLibrary library;
        // The scan gives a Manifest origin to the folder holding manifest.json, and a Folder
        // origin at its own path to the other.
        library.setFallback(FacsimileLibrary::scanFolder(demo));
        QCOMPARE(library.origin(u"C"_s)->kind, FacsimileOrigin::Kind::Manifest);
        QCOMPARE(library.origin(u"P"_s)->location, dir.filePath(u"Facsimiles/P"_s));
        // A chosen origin takes precedence over the scanned fallback for the same siglum.
        library.setChosen({{u"P"_s, {FacsimileOrigin::Kind::Folder, u"/elsewhere"_s}}});
        QCOMPARE(library.origin(u"P"_s)->location, u"/elsewhere"_s);
        QString error;
        // A siglum with no origin at all gives no source, with "no images for T".
        QVERIFY(!library.source(u"T"_s, &error));
        QCOMPARE(error, u"no images for T"_s);
        // C's origin exists, but opening its "{}" fails. The error names the manifest file and the
        // missing "Manifest" type.
        QVERIFY(!library.source(u"C"_s, &error));
        QCOMPARE(error, u"%1: not a IIIF manifest (the top object's type is not \"Manifest\")"_s
                            .arg(dir.filePath(u"Facsimiles/C/manifest.json"_s)));

        const QString settings = FacsimileLibrary::settingsPath(dir.path());
        // Written and read back, the chosen origins compare equal to the map that was written.
        QVERIFY(FacsimileLibrary::writeSettings(settings, library.chosen(), &error));
        QMap<QString, FacsimileOrigin> read;
        QStringList problems;
        QVERIFY(FacsimileLibrary::readSettings(settings, &read, &problems, &error));
        QCOMPARE(read, library.chosen());
    }
};

QTEST_MAIN(TestFacsimileSource)
#include "tst_facsimilesource.moc"

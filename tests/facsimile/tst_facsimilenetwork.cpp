// Fetching facsimiles over http from a server this test runs on 127.0.0.1:
// a static IIIF tree, and the ways a server fails (slow, 404, redirects,
// wrong content type, an image cut short, a manifest that does not parse).
// Nothing but GET reaches the server; a page seen once opens from the cache
// when the server is gone.
#include "TestHttpServer.h"

#include "facsimile/DiskCache.h"
#include "facsimile/FacsimileSource.h"
#include "facsimile/HttpFetch.h"
#include "facsimile/IiifTileWriter.h"
#include "facsimile/ImageCache.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace corvane;
using namespace Qt::Literals::StringLiterals;

namespace {

// Encodes a solid dark green image of the given size as PNG bytes in memory. initTestCase serves
// the whole result for the good cases and half of it for the two truncation cases.
QByteArray pngBytes(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// One canvas, 1r, of 700 by 1000, whose painting body points at the level 0 service that
// initTestCase writes under C/iiif/1r from a 1400 by 2000 image. Canvas units are therefore half
// an image pixel. Verse 7's zone 50,100,600,40 becomes 100,200,1200,80 of the image, which is
// exactly the black bar painted there.
const QByteArray manifestText = "{\"id\": \"http://127.0.0.1:8000/C/manifest.json\", \"type\": \"Manifest\",\n"
        "  \"items\": [{\"id\": \"http://127.0.0.1:8000/C/canvas/1r\", \"type\": \"Canvas\", \"label\": {\"none\": [\"1r\"]}, \"width\": 700, \"height\": 1000,\n"
        "    \"items\": [{\"type\": \"AnnotationPage\", \"items\": [{\"type\": \"Annotation\", \"motivation\": \"painting\",\n"
        "      \"body\": {\"id\": \"http://127.0.0.1:8000/C/iiif/1r/full/max/0/default.jpg\", \"type\": \"Image\",\n"
        "        \"service\": [{\"id\": \"http://127.0.0.1:8000/C/iiif/1r\", \"type\": \"ImageService3\", \"profile\": \"level0\"}]},\n"
        "      \"target\": \"http://127.0.0.1:8000/C/canvas/1r\"}]}],\n"
        "    \"annotations\": [{\"type\": \"AnnotationPage\", \"items\": [{\"type\": \"Annotation\", \"motivation\": \"supplementing\",\n"
        "      \"body\": {\"type\": \"TextualBody\", \"value\": \"7\"}, \"target\": \"http://127.0.0.1:8000/C/canvas/1r#xywh=50,100,600,40\"}]}]}]}";

} // namespace

// One server and one tree serve every test. QTest runs the slots in declaration order, so
// iiifTreeThenOffline, which stops the server, has to stay last.
class TestFacsimileNetwork : public QObject {
    Q_OBJECT

private:
    TestHttpServer server_;
    // Holds the IIIF tree and the manifest that the server serves. It is removed when the test
    // object is destroyed.
    QTemporaryDir tree_;

private Q_SLOTS:
    void initTestCase() {
        // Test mode points QStandardPaths at test locations. Removing the disk cache's default
        // folder there makes every run begin with nothing cached, so the offline pass cannot be
        // served by an earlier run.
        QStandardPaths::setTestModeEnabled(true);
        QDir(DiskCache::defaultFolder()).removeRecursively();
        QVERIFY(server_.start());
        // The black bar at 100,200,1200,80 is the region that verse 7 of the manifest selects once
        // canvas coordinates are doubled.
        QImage image(1400, 2000, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter(&image).fillRect(QRect(100, 200, 1200, 80), Qt::black);
        QString error;
        // The service id given to the writer is the address the manifest names. Its path,
        // C/iiif/1r, is also where the tiles go inside the tree, so the server can find them by
        // path.
        QVERIFY2(IiifTileWriter().write(image, QUrl(u"http://127.0.0.1:8000/C/iiif/1r"_s),
                                        tree_.filePath(u"C/iiif/1r"_s), &error), qPrintable(error));
        QFile manifest(tree_.filePath(u"C/manifest.json"_s));
        QVERIFY(manifest.open(QIODevice::WriteOnly));
        manifest.write(manifestText);
        manifest.close();
        server_.serveTree(tree_.path(), "http://127.0.0.1:8000/");

        // Each entry reads as status, content type, body, redirect target, a delay in milliseconds
        // and a byte count at which the connection drops, with -1 for no drop.
        const QByteArray png = pngBytes({64, 64});
        server_.set(u"ok.png"_s, {200, "image/png", png, {}, 0, -1});
        // The 3000 ms delay is ten times the 300 ms timeout that fetch sets, so this answer always
        // arrives too late.
        server_.set(u"slow.png"_s, {200, "image/png", png, {}, 3000, -1});
        server_.set(u"html.png"_s, {200, "text/html; charset=utf-8", "<html></html>", {}, 0, -1});
        // cut.png sends half the bytes as a complete answer. dropped.png offers the whole image
        // but closes the connection halfway through.
        server_.set(u"cut.png"_s, {200, "image/png", png.left(png.size() / 2), {}, 0, -1});
        server_.set(u"dropped.png"_s, {200, "image/png", png, {}, 0, png.size() / 2});
        server_.set(u"moved.png"_s, {302, {}, {}, server_.base() + "ok.png", 0, -1});
        server_.set(u"to-file.png"_s, {302, {}, {}, "file:///etc/passwd", 0, -1});
        server_.set(u"to-ftp.png"_s, {301, {}, {}, "ftp://127.0.0.1/x.png", 0, -1});
        // Redirects to itself, so only the redirect limit ends the chain.
        server_.set(u"loop.png"_s, {302, {}, {}, server_.base() + "loop.png", 0, -1});
        server_.set(u"bad/manifest.json"_s, {200, "application/json", "{\"type\": \"Manifest\",\n \"items\": [}", {}, 0, -1});
    }

    void fetch_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("error"); // after the address and ": "; empty when fetched
        QTest::newRow("image") << u"ok.png"_s << QString();
        QTest::newRow("redirect within http") << u"moved.png"_s << QString();
        QTest::newRow("404") << u"missing.png"_s << u"the server answered 404 Not Found"_s;
        QTest::newRow("slow") << u"slow.png"_s << u"no answer within 0.3 s"_s;
        QTest::newRow("wrong content type") << u"html.png"_s << u"expected an image, the server sent text/html; charset=utf-8"_s;
        QTest::newRow("redirect to file") << u"to-file.png"_s << u"refused a redirect to file:///etc/passwd (only http and https are followed)"_s;
        QTest::newRow("redirect to ftp") << u"to-ftp.png"_s << u"refused a redirect to ftp://127.0.0.1/x.png (only http and https are followed)"_s;
        QTest::newRow("redirect loop") << u"loop.png"_s << u"more than 5 redirects"_s;
    }

    // Each row asks for an image with a 300 ms timeout. An empty expected error means the fetch
    // must succeed.
    void fetch() {
        QFETCH(QString, path);
        QFETCH(QString, error);
        HttpFetch::Limits limits;
        limits.timeoutMs = 300;
        QByteArray body;
        QString got;
        const bool ok = HttpFetch::get(server_.url(path), HttpFetch::Expect::Image, &body, &got, nullptr, limits);
        // The message starts with the address and ": ". Cutting off the URL's length plus 2
        // leaves, for missing.png, just "the server answered 404 Not Found".
        QCOMPARE(got.isEmpty() ? QString() : got.mid(server_.url(path).toString().size() + 2), error);
        QCOMPARE(ok, error.isEmpty());
        // A failed fetch must hand back no body at all, not the part that arrived.
        QCOMPARE(body.isEmpty(), !ok);
    }

    void onlyHttp_data() {
        QTest::addColumn<QString>("url");
        QTest::newRow("file") << u"file:///etc/passwd"_s;
        QTest::newRow("ftp") << u"ftp://127.0.0.1/x"_s;
        QTest::newRow("no host") << u"http:///x"_s;
        QTest::newRow("data") << u"data:image/png;base64,AAAA"_s;
    }

    // Each address is refused by its scheme or its missing host. No default limits are changed,
    // because nothing should be sent.
    void onlyHttp() {
        QFETCH(QString, url);
        QByteArray body;
        QString error;
        QVERIFY(!HttpFetch::get(QUrl(url), HttpFetch::Expect::Image, &body, &error));
        QVERIFY2(error.endsWith(u"only http and https addresses are fetched"_s), qPrintable(error));
    }

    void cancelled() {
        // The flag is set before the call, so the result must be the cancel message rather than
        // slow.png's delayed answer or a timeout.
        std::atomic_bool cancel = true;
        QByteArray body;
        QString error;
        QVERIFY(!HttpFetch::get(server_.url(u"slow.png"_s), HttpFetch::Expect::Image, &body, &error, &cancel));
        QCOMPARE(error, server_.url(u"slow.png"_s).toString() + u": cancelled"_s);
    }

    void truncatedImage_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("error");
        QTest::newRow("short body, honest length") << u"cut.png"_s << u"is cut short"_s;
        // An empty expected text is contained in every message, so for the dropped connection only
        // the failure and the null image are checked.
        QTest::newRow("connection dropped") << u"dropped.png"_s << QString();
    }

    // Neither way does a partial image reach the reader.
    void truncatedImage() {
        QFETCH(QString, path);
        QFETCH(QString, error);
        Folio folio;
        folio.name = u"2r"_s;
        // The image is a plain URL on the test server. The source's folder origin is never read
        // for it.
        folio.image = {ImageLocation::Kind::Url, {}, server_.url(path)};
        FacsimileSource source(u"X"_s, {FacsimileOrigin::Kind::Folder, tree_.path()});
        QImage image;
        QString got;
        // Both truncations must fail and leave the output image untouched and null.
        QVERIFY(!source.loadImage(folio, {}, 0, &image, &got));
        QVERIFY2(got.contains(error), qPrintable(got));
        QVERIFY(image.isNull());
    }

    // The error names the manifest's address, followed by the line and column of the JSON fault.
    void malformedManifest() {
        FacsimileSource source(u"C"_s, {FacsimileOrigin::Kind::Manifest, server_.url(u"bad/manifest.json"_s).toString()});
        QString error;
        QVERIFY(!source.open(&error));
        QCOMPARE(error, server_.url(u"bad/manifest.json"_s).toString() + u", line 2, column 13: object is missing after a comma"_s);
    }

    // A level 2 service: one region request per line, at the width asked for.
    void regionRequest() {
        // A solid black JPEG of exactly the 600 by 40 the request asks for. Any other request path
        // finds no entry on the server.
        QImage line(600, 40, QImage::Format_RGB32);
        line.fill(Qt::black);
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(line.save(&buffer, "JPEG"));
        // A version 2 info.json at level 2, twice the folio's 1200 by 1800. Every canvas
        // coordinate is therefore doubled in the request.
        server_.set(u"l2/1r/info.json"_s,
                    {200, "application/json",
                     "{\"@context\": \"http://iiif.io/api/image/2/context.json\", \"@id\": \"" +
                         server_.base() + "l2/1r\", \"profile\": [\"http://iiif.io/api/image/2/level2.json\"], "
                         "\"width\": 2400, \"height\": 3600}",
                     {}, 0, -1});
        // The canvas is half the image: the zone 100,200,600,40 is 200,400,1200,80 of the image.
        server_.set(u"l2/1r/200,400,1200,80/600,/0/default.jpg"_s, {200, "image/jpeg", jpeg, {}, 0, -1});
        Folio folio;
        folio.name = u"1r"_s;
        folio.size = QSize(1200, 1800);
        folio.image = {ImageLocation::Kind::ImageService, {}, server_.url(u"l2/1r"_s)};
        folio.zones = {{u"3"_s, QRect(100, 200, 600, 40)}};
        FacsimileSource source(u"X"_s, {FacsimileOrigin::Kind::Folder, tree_.path()});
        QImage image;
        QString error;
        // The width 600 becomes the IIIF version 2 size "600,", a width whose height follows from
        // the region. The result comes back at canvas size, 600 by 40.
        QVERIFY2(source.loadImage(folio, folio.zones.first().rect, 600, &image, &error), qPrintable(error));
        QCOMPARE(image.size(), QSize(600, 40));
        // A dark centre shows that the served black JPEG is what was decoded.
        QVERIFY(qGray(image.pixel(300, 20)) < 40);
        QVERIFY(server_.requests().contains("GET /l2/1r/200,400,1200,80/600,/0/default.jpg HTTP/1.1"));
    }

    // The whole tree over http; then, the server gone, from the cache.
    void iiifTreeThenOffline() {
        // Clearing the shared memory cache makes the first pass fetch from the server.
        ImageCache::shared().clear();
        const QString manifestUrl = server_.url(u"C/manifest.json"_s).toString();
        const QUrl serviceUrl = server_.url(u"C/iiif/1r"_s);
        for (const bool online : {true, false}) {
            if (!online) {
                // With the server stopped and the memory cache emptied again, the second pass can
                // only succeed from the disk cache filled by the first.
                server_.stop();
                ImageCache::shared().clear();
            }
            FacsimileSource source(u"C"_s, {FacsimileOrigin::Kind::Manifest, manifestUrl});
            QString error;
            QVERIFY2(source.open(&error), qPrintable(error));
            const Folio* folio = source.folio(u"1r");
            QVERIFY(folio);
            QCOMPARE(folio->image.url, serviceUrl);
            QImage line;
            // Verse 7's zone is 50,100,600,40 on the canvas. At width 1200 that is the image's
            // 100,200,1200,80 at full scale, the black bar, hence 1200 by 80.
            QVERIFY2(source.loadImage(*folio, folio->zonesOf(u"7").first(), 1200, &line, &error), qPrintable(error));
            QCOMPARE(line.size(), QSize(1200, 80));
            QVERIFY(qGray(line.pixel(600, 40)) < 60);
        }
        // Every request the server recorded must be a GET.
        for (const QByteArray& request : server_.requests())
            QVERIFY2(request.startsWith("GET /"), request.constData());
        QVERIFY(server_.requests().size() > 3);
    }
};

// QTEST_MAIN gives this test an application object with Qt GUI support, which QImage and QPainter
// work in.
QTEST_MAIN(TestFacsimileNetwork)
#include "tst_facsimilenetwork.moc"

/*
 * Tests how LogoPicture picks a resolution variant and how LogoCanvas draws and handles clicks,
 * using images written into temporary folders and the shipped resources folder. initTestCase
 * routes the test URL scheme to a UrlRecorder through QDesktopServices, so a click on a canvas is
 * recorded instead of reaching the system. init clears that record before each test. The window
 * tests open the main window through WindowFixture, passing a resources folder and the home page.
 */
#include "WindowFixture.h"
#include "gui/LogoCanvas.h"

#include <QDesktopServices>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace corvane;
using namespace corvane::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// Receives the addresses the program asks the system to open.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    // Every URL handed over, in the order received.
    QList<QUrl> opened;
public Q_SLOTS:
    // QDesktopServices calls this slot by its name, "open", so the name and the QUrl parameter
    // must stay as they are.
    void open(const QUrl& url) { opened.append(url); }
};

// The custom scheme means only the recorder is asked to open this address.
const QUrl HomePage(u"corvane-test://belmor.example/home"_s);

// A picture whose left half is red and right half blue, size w x h.
void writeHalves(const QString& path, int w, int h) {
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(Qt::blue);
    // The temporary QPainter is destroyed at the end of the statement, which ends painting before
    // the image is saved.
    QPainter(&image).fillRect(0, 0, w / 2, h, Qt::red);
    if (!image.save(path))
        qFatal("cannot write %s", qPrintable(path));
}

void writeSolid(const QString& path, QSize size) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::green);
    if (!image.save(path))
        qFatal("cannot write %s", qPrintable(path));
}

} // namespace

class LogoCanvasTest : public QObject {
    Q_OBJECT

    UrlRecorder recorder_;

private Q_SLOTS:
    void initTestCase() {
        QGuiApplication::setQuitOnLastWindowClosed(false);
        // The handler method is given as a string and looked up among the recorder's slots.
        QDesktopServices::setUrlHandler(HomePage.scheme(), &recorder_, "open");
    }
    void cleanupTestCase() { QDesktopServices::unsetUrlHandler(HomePage.scheme()); }
    void init() { recorder_.opened.clear(); }

    void theShippedPicturesHaveTheirThreeSizes_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("size");
        // Each shipped name is checked at 1x, 2x and 3x; each size is that multiple of 100 x 33.
        for (const char* name : {"Belmor_Logo", "ProjVaudrel2"}) {
            const QString base = QString::fromLatin1(name);
            QTest::newRow(name) << base + u".png"_s << QSize(100, 33);
            QTest::newRow(qPrintable(base + u"@2x"_s)) << base + u"@2x.png"_s << QSize(200, 66);
            QTest::newRow(qPrintable(base + u"@3x"_s)) << base + u"@3x.png"_s << QSize(300, 99);
        }
    }
    void theShippedPicturesHaveTheirThreeSizes() {
        QFETCH(QString, file);
        QFETCH(QSize, size);
        const QImage image(QDir(QStringLiteral(CORVANE_RESOURCES)).filePath(file));
        QCOMPARE(image.size(), size);
    }

    void theVariantSuitsTheScaleFactor_data() {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<int>("pixelWidth");
        const QStringList all{u"L.png"_s, u"L@2x.png"_s, u"L@3x.png"_s};
        // At 1.25 the 2x file (200 pixels) is taken, the next variant up; at 4 it is the 3x file,
        // the largest there is.
        QTest::newRow("1x") << all << 1.0 << 100;
        QTest::newRow("1.25x") << all << 1.25 << 200;
        QTest::newRow("2x") << all << 2.0 << 200;
        QTest::newRow("3x") << all << 3.0 << 300;
        QTest::newRow("4x") << all << 4.0 << 300;
        QTest::newRow("2x, only 1x") << QStringList{u"L.png"_s} << 2.0 << 100;
        QTest::newRow("1x, no 1x file") << QStringList{u"L@3x.png"_s} << 1.0 << 300;
        QTest::newRow("none") << QStringList{} << 2.0 << 0;
    }
    void theVariantSuitsTheScaleFactor() {
        QFETCH(QStringList, files);
        QFETCH(qreal, scale);
        QFETCH(int, pixelWidth);
        QTemporaryDir dir;
        for (const QString& file : files) {
            const int factor = file.contains(u'@') ? file.at(2).digitValue() : 1;
            writeSolid(dir.filePath(file), QSize(100, 33) * factor);
        }
        const LogoPicture picture(dir.path(), u"L"_s);
        const QPixmap pixmap = picture.forScale(scale);
        QCOMPARE(picture.isEmpty(), files.isEmpty());
        QCOMPARE(pixmap.width(), pixelWidth);
        // Every variant, 300 pixels wide or 100, keeps a logical size of 100 x 33, so its device
        // pixel ratio matches its factor.
        if (!pixmap.isNull())
            QCOMPARE(pixmap.deviceIndependentSize(), QSizeF(100, 33));
    }

    void thePictureIsStretchedOverTheCanvas() {
        QTemporaryDir dir;
        // A 40 x 4 picture drawn on a 100 x 33 canvas: red reaches x 50, and sampling near all
        // four corners shows the aspect ratio is not kept.
        writeHalves(dir.filePath(u"Wide.png"_s), 40, 4);
        LogoCanvas canvas(dir.path(), u"Wide"_s, HomePage);
        canvas.resize(100, 33);
        const QImage shown = canvas.grab().toImage();
        QCOMPARE(shown.pixelColor(5, 2), QColor(Qt::red));
        QCOMPARE(shown.pixelColor(45, 30), QColor(Qt::red));
        QCOMPARE(shown.pixelColor(55, 2), QColor(Qt::blue));
        QCOMPARE(shown.pixelColor(95, 30), QColor(Qt::blue));
    }

    void aMissingPictureDrawsNothing() {
        QTemporaryDir dir;
        QWidget parent;
        parent.setAutoFillBackground(true);
        // The parent's yellow shows through wherever the canvas paints nothing; the grab covers
        // only the canvas's area.
        parent.setPalette(QPalette(Qt::yellow));
        parent.resize(200, 100);
        auto* canvas = new LogoCanvas(dir.path(), u"Missing"_s, HomePage, &parent);
        canvas->setGeometry(10, 10, 100, 33);
        const QImage shown = parent.grab(canvas->geometry()).toImage();
        QVERIFY(canvas->picture().isEmpty());
        QCOMPARE(shown.pixelColor(50, 16), QColor(Qt::yellow));
    }

    void theReleaseOpensTheHomePage() {
        WindowFixture fixture;
        auto window = fixture.open({QString(), HomePage});
        for (LogoCanvas* canvas : {window->canvas1(), window->canvas2()}) {
            recorder_.opened.clear();
            QTest::mousePress(canvas, Qt::LeftButton, {}, QPoint(10, 10));
            // The press alone opens nothing; the release does.
            QCOMPARE(recorder_.opened.size(), 0);
            // Released far outside the canvas: still a click on the logo.
            QTest::mouseRelease(canvas, Qt::LeftButton, {}, QPoint(400, -300));
            QCOMPARE(recorder_.opened, QList<QUrl>{HomePage});
            // Each canvas shows a pointing hand, takes no focus and fills no background.
            QCOMPARE(canvas->cursor().shape(), Qt::PointingHandCursor);
            QCOMPARE(canvas->focusPolicy(), Qt::NoFocus);
            QVERIFY(!canvas->autoFillBackground());
        }
    }

    void theWindowReadsItsLogosFromTheResourcesFolder() {
        WindowFixture fixture;
        auto window = fixture.open({QStringLiteral(CORVANE_RESOURCES), HomePage});
        QCOMPARE(window->canvas1()->picture().forScale(1).size(), QSize(100, 33));
        QCOMPARE(window->canvas2()->picture().forScale(3).size(), QSize(300, 99));
        // The Belmor logo stands on the left, drawn (not transparent) somewhere.
        const QImage shown = window->canvas1()->grab().toImage();
        bool drawn = false;
        // Scans for any pixel that differs from the window's background colour, stopping at the
        // first one.
        for (int x = 0; x < shown.width() && !drawn; ++x)
            for (int y = 0; y < shown.height() && !drawn; ++y)
                drawn = shown.pixelColor(x, y) != window->palette().color(QPalette::Window);
        QVERIFY(drawn);
    }
};

QTEST_MAIN(LogoCanvasTest)
#include "tst_logocanvas.moc"

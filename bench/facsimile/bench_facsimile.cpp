// A folio of 2,000 x 3,000 pixels (a JPEG written once into a temporary
// folder, with a page's worth of detail so that decoding does real work):
//   Decode/alone: QImageReader reading the file, nothing else (the baseline);
//   Show/first: the facsimile floor loading the folio from the folder (its
//     checks, its decoding, the decoded cache emptied each time) and drawing
//     it at the reader's size, 520 x 780, as the pane does;
//   Show/again: another verse of the same folio: the decoded image from the
//     cache, drawn again.
#include "facsimile/FacsimileSource.h"
#include "facsimile/ImageCache.h"

#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

using namespace corvane;

namespace {

QTemporaryDir* folder() {
    static QTemporaryDir dir;
    return &dir;
}

QString writeFolio() {
    QImage page(2000, 3000, QImage::Format_RGB32);
    page.fill(QColor(0xf1, 0xe6, 0xcc));
    QPainter painter(&page);
    // Lines of "writing": short dark strokes of varying length, as a page has.
    quint32 seed = 12345;
    for (int line = 0; line < 90; ++line) {
        const int y = 120 + line * 31;
        for (int x = 150; x < 1850;) {
            seed = seed * 1664525u + 1013904223u;
            const int width = 6 + int(seed % 30);
            painter.fillRect(x, y, width, 14 + int(seed >> 28), QColor(0x3b, 0x2a, 0x1a));
            x += width + 3 + int((seed >> 8) % 9);
        }
    }
    painter.end();
    const QString path = folder()->filePath(QStringLiteral("4r.jpg"));
    page.save(path, "JPEG", 85);
    return path;
}

QImage drawAtReaderSize(const QImage& folio) {
    QImage view(520, 780, QImage::Format_RGB32);
    QPainter painter(&view);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(0, 0, 520, 780), folio);
    return view;
}

void decodeAlone(benchmark::State& state, QString path) {
    for (auto _ : state) {
        QImageReader reader(path);
        QImage image = reader.read();
        benchmark::DoNotOptimize(image.constBits());
    }
}

void show(benchmark::State& state, std::shared_ptr<FacsimileSource> source, bool again) {
    const Folio* folio = source->folio(u"4r");
    QImage image;
    QString error;
    if (again && !source->loadImage(*folio, {}, 0, &image, &error))
        state.SkipWithError(qPrintable(error));
    for (auto _ : state) {
        if (!again)
            ImageCache::shared().clear();
        if (!source->loadImage(*folio, {}, 0, &image, &error)) {
            state.SkipWithError(qPrintable(error));
            break;
        }
        QImage view = drawAtReaderSize(image);
        benchmark::DoNotOptimize(view.constBits());
    }
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString path = writeFolio();
    auto source = std::make_shared<FacsimileSource>(
        QStringLiteral("P"), FacsimileOrigin{FacsimileOrigin::Kind::Folder, folder()->path()});
    QString error;
    if (!source->open(&error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    benchmark::RegisterBenchmark("Decode/alone", decodeAlone, path)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Show/first", show, source, false)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Show/again", show, source, true)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

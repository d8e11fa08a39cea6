// The map of the poem at the demo's size and at ten times that size:
//   BuildMap: the model from the loaded data, beside the baseline of reading
//     every table back into rows (the least any map must do);
//   Draw: a full view 1600 pixels wide into an image, beside the baseline of
//     drawing every cell as its own rectangle.
#include "BenchData.h"
#include "RatioReporter.h"
#include "ScaledRun.h"
#include "map/MapBuilder.h"
#include "map/TableGrid.h"
#include "mapdraw/MapLayout.h"
#include "mapdraw/MapPainter.h"
#include "mapdraw/MapStyle.h"
#include "startup/LoadedData.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>

using namespace corvane;
using namespace corvane::bench;

namespace {

// Each case below runs untimed for at least this long before measuring, through MinWarmUpTime.
constexpr double WarmUpSeconds = 0.3;
// The same width serves as the layout width and the image width, so both Draw cases paint images
// of identical size.
constexpr int ViewWidth = 1600;

// "<what>/<label>/<side>", built by appending: GCC 12 at -O3 warns falsely
// (-Wrestrict) on chained std::string additions.
std::string caseName(const char* what, const std::string& label, const char* side) {
    std::string name = what;
    name.append("/").append(label).append("/").append(side);
    return name;
}

// Four cases are registered per label, named by caseName so that each pair differs only in its
// last part. The lambdas run after this call returns, so they hold shared_ptr copies of data or
// map rather than references.
void registerFor(const std::string& label, std::shared_ptr<const LoadedData> data) {
    // This map is built once, outside any timing: here to print its sizes, and later for both Draw
    // cases, which never rebuild it.
    auto map = std::make_shared<const PoemMap>(BuildPoemMap(*data));
    // Sizes are cast to long long to match %lld, whatever their size type is.
    std::printf("%s: %lld places, %lld bands\n", label.c_str(),
                static_cast<long long>(map->places.size()),
                static_cast<long long>(map->bands.size()));

    benchmark::RegisterBenchmark(caseName("BuildMap", label, "corvane").c_str(),
                                 [data](benchmark::State& state) {
                                     for (auto _ : state) {
                                         // Each iteration builds and destroys a whole PoemMap, so
                                         // freeing it is timed too; DoNotOptimize on the band
                                         // buffer keeps the build from being dropped.
                                         PoemMap built = BuildPoemMap(*data);
                                         benchmark::DoNotOptimize(built.bands.data());
                                     }
                                 })
        ->Unit(benchmark::kMillisecond)
        ->MinWarmUpTime(WarmUpSeconds);
    benchmark::RegisterBenchmark(caseName("BuildMap", label, "baseline").c_str(),
                                 [data](benchmark::State& state) {
                                     // The baseline only turns each table of data->Correspondances
                                     // into a TableGrid and builds no places or bands.
                                     for (auto _ : state)
                                         for (const Correspondance& table : data->Correspondances) {
                                             TableGrid grid = ReadTableGrid(table);
                                             benchmark::DoNotOptimize(grid.rows.data());
                                         }
                                 })
        ->Unit(benchmark::kMillisecond)
        ->MinWarmUpTime(WarmUpSeconds);

    // This layout serves only to find the image height. The lambdas capture map and height, so
    // each one builds its own layout before its timed loop.
    const MapLayout layout = MapLayout::whole(*map, ViewWidth);
    const int height = int(layout.bandsHeight());
    benchmark::RegisterBenchmark(caseName("Draw", label, "corvane").c_str(),
                                 [map, height](benchmark::State& state) {
                                     // The image is allocated once per run, not per iteration;
                                     // filling it white at the start of each pass gives every
                                     // paint the same blank start.
                                     QImage image(ViewWidth, height, QImage::Format_RGB32);
                                     const MapLayout layout = MapLayout::whole(*map, ViewWidth);
                                     for (auto _ : state) {
                                         image.fill(Qt::white);
                                         // The painter lives for one iteration, and its
                                         // destruction ends painting inside the timed region.
                                         QPainter painter(&image);
                                         MapPainter(layout).paintAll(painter);
                                     }
                                 })
        ->Unit(benchmark::kMillisecond)
        ->MinWarmUpTime(WarmUpSeconds);
    benchmark::RegisterBenchmark(
        caseName("Draw", label, "baseline").c_str(),
        [map, height](benchmark::State& state) {
            QImage image(ViewWidth, height, QImage::Format_RGB32);
            const MapLayout layout = MapLayout::whole(*map, ViewWidth);
            for (auto _ : state) {
                image.fill(Qt::white);
                QPainter painter(&image);
                // One fillRect per cell in band b's place track, coloured by MapStyle::cellColor.
                // It uses the same cellSpan and bandTop as the real layout, so the rectangles sit
                // where MapPainter's cells do.
                for (int b = 0; b < map->bands.size(); ++b)
                    for (const MapCell& cell : map->bands.at(b).cells) {
                        const auto [left, right] = layout.cellSpan(cell);
                        painter.fillRect(QRectF(left, layout.bandTop(b) + MapLayout::PlaceTrackTop,
                                                right - left, MapLayout::PlaceTrackHeight),
                                         MapStyle::cellColor(cell));
                    }
            }
        })
        ->Unit(benchmark::kMillisecond)
        ->MinWarmUpTime(WarmUpSeconds);
}

} // namespace

int main(int argc, char** argv) {
    // The platform must be set before QGuiApplication is constructed, because the plugin is chosen
    // then; offscreen lets the run work without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv); // text is drawn with the system's fonts
    return RunAtScales(
        argc, argv, {1, 10},
        [](const std::string& label, const QString& folder) {
            registerFor(label, LoadedData::load(folder, [](const QString& message) {
                            // Any load message ends the process, so no case is registered over
                            // data that failed to load.
                            qFatal("%s", qPrintable(message));
                        }));
        },
        [](const RatioReporter& reporter) { reporter.PrintRatios(1.5); });
}

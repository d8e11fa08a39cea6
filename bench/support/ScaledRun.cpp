#include "ScaledRun.h"

#include "BenchData.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace corvane::bench {

int RunAtScales(int argc, char** argv, const std::vector<int>& scales,
                const std::function<void(const std::string& label, const QString& dataFolder)>&
                    registerScale,
                const std::function<void(const RatioReporter&)>& printRatios) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    QTemporaryDir scratch;
    if (!scratch.isValid())
        qFatal("no scratch folder");
    for (const int scale : scales) {
        QString source;
        const QString folder = PrepareDataSet(scale, scratch.path(), &source);
        std::printf("scale %d: %s\n", scale, qPrintable(source));
        // Appended rather than "x" + ...: GCC 12 at -O3 takes the insertion
        // at the front for an overlapping copy (-Wrestrict) and stops the build.
        std::string label("x");
        label += std::to_string(scale);
        registerScale(label, folder);
    }

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printRatios(reporter);
    benchmark::Shutdown();
    return 0;
}

} // namespace corvane::bench

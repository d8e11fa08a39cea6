// The tradition of the whole poem at the demo's size and at ten times that
// size:
//   Measure: collating every place and counting every pair of witnesses,
//     then distances, tree and sliding windows (what the window waits for
//     the first time), beside the baseline of building the synopsis of
//     every laisse of P alone (the collation no measure can avoid);
//   Again: the same request answered from the cache (another method).
#include "BenchData.h"
#include "RatioReporter.h"
#include "startup/LoadedData.h"
#include "startup/WitnessRegistry.h"
#include "synopsis/SynopsisBuilder.h"
#include "tradition/TraditionAnalysis.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>

using namespace corvane;
using namespace corvane::bench;

namespace {

std::string caseName(const char* what, const std::string& label, const char* side) {
    std::string name = what;
    name.append("/").append(label).append("/").append(side);
    return name;
}

// The verses of the witnesses with a text: what the collation reads. The
// generator's x10 holds a little more than ten times the verses of x1, so
// the two scales are compared per verse as well (the counter per_verse).
double versesWithText(const LoadedData& data) {
    qsizetype verses = 0;
    for (const QString& siglum : Sigla())
        if (const ManuscriptObj* w = data.manuscript(siglum); w && QFileInfo::exists(w->TextFi))
            verses += w->VLdic.size();
    return static_cast<double>(verses);
}

void registerFor(const std::string& label, std::shared_ptr<const LoadedData> data) {
    const TraditionRequest request;
    const double verses = versesWithText(*data);
    benchmark::RegisterBenchmark(
        caseName("Measure", label, "corvane").c_str(),
        [data, request, verses](benchmark::State& state) {
            for (auto _ : state) {
                QString error;
                auto result = AnalyseTradition(*data, request, &error);
                if (!result)
                    state.SkipWithError(qPrintable(error));
                benchmark::DoNotOptimize(result);
            }
            state.counters["verses"] = verses;
            state.counters["per_verse"] = benchmark::Counter(
                verses, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
        })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->Repetitions(5);
    benchmark::RegisterBenchmark(
        caseName("Measure", label, "baseline").c_str(),
        [data](benchmark::State& state) {
            const ManuscriptObj* p = data->manuscript(u"P");
            for (auto _ : state)
                for (auto it = p->EMLdic.begin(); it != p->EMLdic.end(); ++it) {
                    SynopsisOutcome outcome = BuildSynopsis(
                        *data, {QStringLiteral("P"), it.key(), SynopsisRequest::By::Laisse, false, {}, {}});
                    benchmark::DoNotOptimize(outcome);
                }
        })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->Repetitions(5);

    auto cache = std::make_shared<TraditionCache>();
    QString error;
    (void)AnalyseTradition(*data, request, &error, {}, cache.get());
    TraditionRequest other = request;
    other.method = PhyloTree::Method::Upgma;
    benchmark::RegisterBenchmark(caseName("Again", label, "corvane").c_str(),
                                 [data, other, cache](benchmark::State& state) {
                                     for (auto _ : state) {
                                         QString error;
                                         auto result = AnalyseTradition(*data, other, &error, {},
                                                                        cache.get());
                                         benchmark::DoNotOptimize(result);
                                     }
                                 })
        ->Unit(benchmark::kMillisecond);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    QTemporaryDir scratch;
    if (!scratch.isValid())
        qFatal("no scratch folder");
    for (const int scale : {1, 10}) {
        QString source;
        const QString folder = PrepareDataSet(scale, scratch.path(), &source);
        std::printf("scale %d: %s\n", scale, qPrintable(source));
        auto data = LoadedData::load(folder, [](const QString&) {});
        registerFor(std::string("x").append(std::to_string(scale)), std::move(data));
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios(1.5);
    benchmark::Shutdown();
    return 0;
}

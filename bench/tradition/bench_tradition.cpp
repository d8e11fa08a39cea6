// The tradition of the whole poem at the demo's size, at the generator's ten
// times that size, and on ten renumbered copies of the demo's data (exactly
// ten times its text: the fair test of a linear cost):
//   Measure: collating every place and counting every pair of witnesses,
//     then distances, tree and sliding windows (what the window waits for
//     the first time), beside the baseline of building the synopsis of
//     every laisse of P alone (the collation no measure can avoid);
//   Again: the same request answered from the cache (another method).
#include "BenchData.h"
#include "RatioReporter.h"
#include "RepeatedData.h"
#include "startup/LoadedData.h"
#include "startup/WitnessRegistry.h"
#include "synopsis/SynopsisBuilder.h"
#include "text/Folding.h"
#include "tradition/TraditionAnalysis.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>

using namespace corvane;
using namespace corvane::bench;

namespace {

std::string caseName(const char* what, const std::string& label, const char* side) {
    std::string name = what;
    name.append("/").append(label).append("/").append(side);
    return name;
}

// What the collation reads: the places of the poem, and the verses and
// words of the witnesses with a text. The generator's x10 holds a little more
// than ten times the verses of x1, so the scales are compared per verse as
// well (the counter per_verse).
struct DataSize {
    double places = 0;
    double verses = 0;
    double words = 0;
};

std::map<std::string, DataSize>& sizes() {
    static std::map<std::string, DataSize> byLabel;
    return byLabel;
}

DataSize sizeOf(const LoadedData& data, const TraditionResult& result) {
    DataSize size;
    size.places = static_cast<double>(result.table->places.size());
    for (const QString& siglum : Sigla()) {
        const ManuscriptObj* w = data.manuscript(siglum);
        QFile text(w ? w->TextFi : QString());
        if (!w || !text.open(QIODevice::ReadOnly))
            continue;
        size.verses += static_cast<double>(w->VLdic.size());
        while (!text.atEnd()) {
            const QByteArray line = text.readLine();
            const qsizetype verse = line.lastIndexOf('\t');
            size.words += static_cast<double>(
                Folding::words(QString::fromUtf8(line.sliced(verse + 1).trimmed())).size());
        }
    }
    return size;
}

void registerFor(const std::string& label, std::shared_ptr<const LoadedData> data) {
    const TraditionRequest request;
    auto cache = std::make_shared<TraditionCache>();
    QString error;
    const std::optional<TraditionResult> first =
        AnalyseTradition(*data, request, &error, {}, cache.get());
    if (!first)
        qFatal("%s: %s", label.c_str(), qPrintable(error));
    const DataSize size = sizeOf(*data, *first);
    sizes()[label] = size;
    benchmark::RegisterBenchmark(
        caseName("Measure", label, "corvane").c_str(),
        [data, request, size](benchmark::State& state) {
            for (auto _ : state) {
                QString error;
                auto result = AnalyseTradition(*data, request, &error);
                if (!result)
                    state.SkipWithError(qPrintable(error));
                benchmark::DoNotOptimize(result);
            }
            state.counters["places"] = size.places;
            state.counters["verses"] = size.verses;
            state.counters["words"] = size.words;
            state.counters["per_verse"] = benchmark::Counter(
                size.verses,
                benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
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

// Each larger data set beside x1: how much more it holds, and how much more
// its measure costs (median CPU time), so that "ten times the text within ten
// times the time" reads off one line.
void printScaling(const RatioReporter& reporter) {
    const auto base = sizes().find("x1");
    const double baseCpu = reporter.MedianCpu("Measure/x1/corvane");
    if (base == sizes().end() || baseCpu <= 0)
        return;
    std::printf("\n%-12s %8s %8s %8s %8s %10s\n", "over x1", "places", "verses", "words",
                "cpu", "cpu/verse");
    for (const auto& [label, size] : sizes()) {
        const double cpu = reporter.MedianCpu(caseName("Measure", label, "corvane")) / baseCpu;
        const double verses = size.verses / base->second.verses;
        std::printf("%-12s %8.3f %8.3f %8.3f %8.3f %10.3f\n", label.c_str(),
                    size.places / base->second.places, verses, size.words / base->second.words,
                    cpu, cpu / verses);
    }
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
    QString scaleOne;
    for (const int scale : {1, 10}) {
        QString source;
        const QString folder = PrepareDataSet(scale, scratch.path(), &source);
        std::printf("scale %d: %s\n", scale, qPrintable(source));
        if (scale == 1)
            scaleOne = folder;
        auto data = LoadedData::load(folder, [](const QString&) {});
        registerFor(std::string("x").append(std::to_string(scale)), std::move(data));
    }
    // Exactly ten times the text of x1: its data, ten renumbered copies.
    const QString copies = QDir(scratch.path()).filePath(QStringLiteral("x1-ten-copies/Data"));
    QString error;
    if (!WriteRepeatedDataSet(scaleOne, copies, 10, &error))
        qFatal("%s", qPrintable(error));
    std::printf("ten copies of scale 1: %s\n", qPrintable(copies));
    registerFor("x10copies", LoadedData::load(copies, [](const QString&) {}));
    const DataSize one = sizes()["x1"];
    const DataSize ten = sizes()["x10copies"];
    if (ten.places != 10 * one.places || ten.verses != 10 * one.verses ||
        ten.words != 10 * one.words)
        qFatal("the ten copies do not hold ten times x1: %.0f places, %.0f verses, %.0f words",
               ten.places, ten.verses, ten.words);

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios(1.5);
    printScaling(reporter);
    benchmark::Shutdown();
    return 0;
}

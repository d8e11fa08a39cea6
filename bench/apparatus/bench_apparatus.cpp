// The apparatus of 50 laisses of the demo data with base P (laisses 1-50 and
// the middle of the poem): building the model, each form written from one
// model, and everything at once (the model and every form), which the target
// of 2 s of CPU is about.

#include "RatioReporter.h"
#include "ScaledRun.h"
#include "apparatus/ApparatusBuilder.h"
#include "apparatus/ApparatusHtml.h"
#include "apparatus/ApparatusLatex.h"
#include "apparatus/ApparatusTei.h"
#include "apparatuspdf/ApparatusExport.h"
#include "startup/LoadedData.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>

using namespace corvane;
using namespace corvane::bench;

namespace {

// The data set measured, set once before the benchmarks run.
std::shared_ptr<const LoadedData>& loaded() {
    static std::shared_ptr<const LoadedData> set;
    return set;
}

const LoadedData& data() {
    return *loaded();
}

ApparatusRequest request(const benchmark::State& state) {
    const qint64 from = state.range(0);
    return {QStringLiteral("P"), from, from + 49, false, ApparatusRequest::Style::Positive,
            ApparatusRequest::OrthographicTier::Second};
}

Apparatus model(const benchmark::State& state) {
    QString error;
    std::optional<Apparatus> apparatus = BuildApparatus(data(), request(state), &error);
    if (!apparatus) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        std::exit(1);
    }
    return *apparatus;
}

void BM_Model(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(model(state));
    state.counters["notes"] = double(model(state).entryCount());
}

void BM_Latex(benchmark::State& state) {
    const Apparatus apparatus = model(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(ApparatusToLatex(apparatus));
}

void BM_Tei(benchmark::State& state) {
    const Apparatus apparatus = model(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(ApparatusToTei(apparatus));
}

void BM_Html(benchmark::State& state) {
    const Apparatus apparatus = model(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(ApparatusToHtml(apparatus));
}

void BM_Pdf(benchmark::State& state) {
    const Apparatus apparatus = model(state);
    QTemporaryDir dir;
    QString error;
    for (auto _ : state)
        if (!ApparatusExport::write(apparatus, ApparatusExport::Format::Pdf,
                                    dir.filePath(QStringLiteral("a.pdf")), &error))
            state.SkipWithError(qPrintable(error));
}

// The model and every form written to files, as five runs of the command
// line would, but building the model once.
void BM_EveryForm(benchmark::State& state) {
    QTemporaryDir dir;
    QString error;
    for (auto _ : state) {
        const Apparatus apparatus = model(state);
        for (const QString& name : ApparatusExport::formatNames())
            if (!ApparatusExport::write(apparatus, *ApparatusExport::formatNamed(name),
                                        dir.filePath(QStringLiteral("a.") + name), &error))
                state.SkipWithError(qPrintable(error));
    }
}

void registerAll() {
    for (const auto& [name, function] :
         std::initializer_list<std::pair<const char*, void (*)(benchmark::State&)>>{
             {"BM_Model", BM_Model},
             {"BM_Latex", BM_Latex},
             {"BM_Tei", BM_Tei},
             {"BM_Html", BM_Html},
             {"BM_Pdf", BM_Pdf},
             {"BM_EveryForm", BM_EveryForm}})
        benchmark::RegisterBenchmark(name, function)
            ->Arg(1)
            ->Arg(180)
            ->Unit(benchmark::kMillisecond);
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // One scale: the demo data's own size.
    return RunAtScales(
        argc, argv, {1},
        [](const std::string&, const QString& folder) {
            loaded() = LoadedData::load(
                folder, [](const QString& m) { std::fprintf(stderr, "%s\n", qPrintable(m)); });
            if (!loaded() || loaded()->ManuscriptDic.isEmpty()) {
                std::fprintf(stderr, "no data set in %s\n", qPrintable(folder));
                std::exit(1);
            }
            registerAll();
        },
        [](const RatioReporter&) {});
}

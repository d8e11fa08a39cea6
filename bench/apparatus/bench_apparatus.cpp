// The apparatus of 50 laisses of the demo data with base P (laisses 1-50 and
// the middle of the poem): building the model, each form written from one
// model, and everything at once (the model and every form), which the target
// of 2 s of CPU is about.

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

namespace {

std::shared_ptr<const LoadedData> data() {
    static const std::shared_ptr<const LoadedData> loaded = [] {
        const QByteArray env = qgetenv("CORVANE_BENCH_DATA");
        const QString folder =
            env.isEmpty() ? QStringLiteral(CORVANE_DEMO_DATA) : QString::fromLocal8Bit(env);
        auto set = LoadedData::load(
            folder, [](const QString& m) { std::fprintf(stderr, "%s\n", qPrintable(m)); });
        if (!set || set->ManuscriptDic.isEmpty()) {
            std::fprintf(stderr, "no data set in %s\n", qPrintable(folder));
            std::exit(1);
        }
        return set;
    }();
    return loaded;
}

ApparatusRequest request(const benchmark::State& state) {
    const qint64 from = state.range(0);
    return {QStringLiteral("P"), from, from + 49, false, ApparatusRequest::Style::Positive,
            ApparatusRequest::OrthographicTier::Second};
}

Apparatus model(const benchmark::State& state) {
    QString error;
    std::optional<Apparatus> apparatus = BuildApparatus(*data(), request(state), &error);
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

} // namespace

BENCHMARK(BM_Model)->Arg(1)->Arg(180)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Latex)->Arg(1)->Arg(180)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Tei)->Arg(1)->Arg(180)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Html)->Arg(1)->Arg(180)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Pdf)->Arg(1)->Arg(180)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EveryForm)->Arg(1)->Arg(180)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

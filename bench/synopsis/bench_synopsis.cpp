// The synopsis of a place of the demo data, all witnesses shown: first,
// middle and last laisse of P (the last reads the most of every text). The
// baseline reads the lines of the same laisses of every witness and does
// nothing else; the ratio says what finding, aligning and comparing add.

#include "base/NumberText.h"
#include "startup/LoadedData.h"
#include "startup/WitnessRegistry.h"
#include "synopsis/SynopsisBuilder.h"
#include "witness/LaisseText.h"

#include <QCoreApplication>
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

// P's laisse at the fraction of its laisses (0 first, 1 last).
QString laisseAt(double fraction) {
    const ManuscriptObj* p = data()->manuscript(u"P");
    const qint64 count = p->LVdic.size();
    return NumberText(std::max<qint64>(1, static_cast<qint64>(fraction * double(count))));
}

double fractionOf(const benchmark::State& state) {
    return double(state.range(0)) / 100.0;
}

void BM_Synopsis(benchmark::State& state) {
    const SynopsisRequest request{
        QStringLiteral("P"), laisseAt(fractionOf(state)), {}, false, {}, {}};
    for (auto _ : state) {
        SynopsisOutcome outcome = BuildSynopsis(*data(), request);
        benchmark::DoNotOptimize(outcome);
    }
}

void BM_BaselineReadLines(benchmark::State& state) {
    // The same columns' laisses, found once outside the loop.
    const SynopsisRequest request{
        QStringLiteral("P"), laisseAt(fractionOf(state)), {}, false, {}, {}};
    const Synopsis synopsis = *BuildSynopsis(*data(), request).synopsis;
    QList<std::pair<QString, QSet<qint64>>> reads;
    for (const SynopsisColumn& column : synopsis.columns) {
        const ManuscriptObj* w = data()->manuscript(column.witness);
        QSet<qint64> wanted;
        for (const QString& laisse : column.laisses)
            wanted.unite(WantedLines(w->LVdic.value(laisse)));
        if (column.state == SynopsisColumn::State::Text)
            reads.append({w->TextFi, wanted});
    }
    for (auto _ : state)
        for (const auto& [file, wanted] : reads)
            benchmark::DoNotOptimize(ReadLaisseLines(file, wanted));
}

} // namespace

BENCHMARK(BM_Synopsis)->Arg(0)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BaselineReadLines)->Arg(0)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

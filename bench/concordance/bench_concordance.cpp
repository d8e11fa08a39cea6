// The concordance of a search with many occurrences at the demo data's
// scales 1 and 10: building its lines from the search's matches, sorting
// 50,000 of them by each order (the target: within 200 ms at x10), and
// counting them per witness and per spelling.
#include "RatioReporter.h"
#include "ScaledRun.h"
#include "concordance/ConcordanceCounts.h"
#include "concordance/ConcordanceSort.h"
#include "search/IndexBuilder.h"
#include "search/SearchIndex.h"
#include "startup/LoadedData.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <cstdio>

using namespace corvane;
using namespace corvane::bench;

namespace {

// As many occurrences as the target names; the query's are cut to this many.
constexpr qsizetype SortedCount = 50000;

// Frequent words, so that even the smaller data set gives tens of thousands
// of occurrences, with many ties on the first words around the match.
const QString Frequent = QStringLiteral("li OR de OR la OR le OR et OR a");

// A case's name, its parts joined by "/" (built as QString: GCC 12 warns
// wrongly about std::string's operator+ on a literal at -O3).
std::string caseName(const QStringList& parts) {
    return parts.join(u'/').toStdString();
}

struct Case {
    std::shared_ptr<const LoadedData> data; // what the result's verses come from
    std::unique_ptr<SearchIndex> index;
    SearchResult result;
    std::shared_ptr<Concordance> concordance;
};

void registerFor(const QString& label, const std::shared_ptr<const LoadedData>& data) {
    auto shared = std::make_shared<Case>();
    shared->data = data;
    shared->index = IndexBuilder::buildNow(*data);
    if (!shared->index) {
        std::fprintf(stderr, "%s: the search index could not be built\n", qPrintable(label));
        return;
    }
    SearchQuery query;
    query.text = Frequent;
    shared->result = shared->index->search(query);
    shared->concordance = std::make_shared<Concordance>(BuildConcordance(shared->result));
    if (shared->concordance->lines.size() > SortedCount)
        shared->concordance->lines.resize(SortedCount);
    std::printf("%s: %lld verses found, %lld occurrences kept for sorting\n", qPrintable(label),
                static_cast<long long>(shared->result.hits.size()),
                static_cast<long long>(shared->concordance->lines.size()));

    benchmark::RegisterBenchmark(caseName({QStringLiteral("Build"), label}).c_str(), [shared](benchmark::State& state) {
        for (auto _ : state)
            benchmark::DoNotOptimize(BuildConcordance(shared->result).lines.size());
        state.counters["occurrences"] = double(BuildConcordance(shared->result).lines.size());
    })->Unit(benchmark::kMillisecond);

    for (const KwicSort sort : KwicSorts()) {
        const std::string name = caseName({QStringLiteral("Sort"), label, KwicSortName(sort)});
        benchmark::RegisterBenchmark(name.c_str(), [shared, sort](benchmark::State& state) {
            for (auto _ : state)
                benchmark::DoNotOptimize(SortedLines(shared->concordance->lines, sort).size());
            state.counters["lines"] = double(shared->concordance->lines.size());
        })->Unit(benchmark::kMillisecond);
    }

    benchmark::RegisterBenchmark(caseName({QStringLiteral("Counts"), label}).c_str(), [shared](benchmark::State& state) {
        const QList<qsizetype> all = shared->concordance->linesOf({});
        for (auto _ : state)
            benchmark::DoNotOptimize(
                CountConcordance(shared->concordance->lines, all).perSpelling.size());
    })->Unit(benchmark::kMillisecond);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    return RunAtScales(
        argc, argv, {1, 10},
        [](const std::string& label, const QString& folder) {
            if (auto data = LoadedData::load(folder, [](const QString&) {}))
                registerFor(QString::fromStdString(label), data);
        },
        [](const RatioReporter&) {});
}

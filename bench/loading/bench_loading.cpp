// Loading the whole data set (every witness's index files and every table) and
// reading the lines of one laisse, each beside a plain std::getline baseline
// over the same files, at the demo's size and at ten and a hundred times that
// size; loading also beside reading the files' bytes and nothing more (the
// floor). A laisse is read through the witness's line index ("corvane") and
// from the top of the text ("plain", the reader without the index), so the
// two stand side by side; building the index is measured on its own.
#include "BaselineLoad.h"
#include "BenchData.h"
#include "RatioReporter.h"
#include "ScaledRun.h"
#include "base/NumberText.h"
#include "startup/LoadedData.h"
#include "startup/WitnessRegistry.h"
#include "witness/LaisseText.h"
#include "witness/LineIndex.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>

using namespace corvane;
using namespace corvane::bench;

namespace {

struct Laisse {
    QString key;       // the laisse number, as in LV.txt
    QString positions; // its LVdic value
};

struct DataSet {
    std::string label; // "x1", "x10", "x100"
    QString data;      // the "Data" folder
    // The witness with the longest text, loaded on its own, so that the laisse
    // cases do not keep the whole set in memory.
    std::shared_ptr<const ManuscriptObj> longest;
    std::vector<std::pair<std::string, Laisse>> laisses; // first, middle, last
};

// Without a warm-up the case that runs first pays for growing the heap and
// filling the page cache, and looks slower than its baseline for it.
constexpr double WarmUpSeconds = 0.3;

std::string local(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

std::shared_ptr<const LoadedData> loadAll(const QString& data) {
    return LoadedData::load(data,
                            [](const QString& message) { qFatal("%s", qPrintable(message)); });
}

// The witness with the longest Texte.txt and its first, middle and last
// laisse in its own numbering; prints what the line indexes of all texts hold.
DataSet describe(const std::string& label, const QString& data) {
    DataSet set{label, data, nullptr, {}};
    const std::shared_ptr<const LoadedData> app = loadAll(data);
    if (!app->Problems.isEmpty())
        qFatal("%s", qPrintable(DescribeLoadProblems(app->Problems)));
    const ManuscriptObj* longest = nullptr;
    for (const QString& siglum : Sigla()) {
        const ManuscriptObj* witness = app->manuscript(siglum);
        if (!longest || QFileInfo(witness->TextFi).size() > QFileInfo(longest->TextFi).size())
            longest = witness;
    }
    QStringList keys = longest->LVdic.keys();
    std::sort(keys.begin(), keys.end(),
              [](const QString& a, const QString& b) { return ReadNumber(a) < ReadNumber(b); });
    set.longest = std::make_shared<const ManuscriptObj>(longest->MySigla,
                                                        data + QStringLiteral("/Manuscripts"));
    for (const auto& [which, at] :
         {std::pair{"first", qsizetype(0)}, std::pair{"middle", keys.size() / 2},
          std::pair{"last", keys.size() - 1}})
        set.laisses.push_back({which, {keys[at], longest->LVdic.value(keys[at])}});
    std::printf("%s: %s, longest text %s (%lld laisses)\n", label.c_str(),
                qPrintable(QDir::toNativeSeparators(data)), qPrintable(longest->MySigla),
                static_cast<long long>(keys.size()));
    qint64 lines = 0;
    qint64 bytes = 0;
    for (const QString& siglum : Sigla()) {
        if (const std::optional<LineIndex> index =
                LineIndex::build(app->manuscript(siglum)->TextFi)) {
            lines += index->lineCount();
            bytes += index->memoryBytes();
        }
    }
    std::printf("%s: line indexes of all texts: %lld lines, %.2f MB; longest text %.2f MB, its "
                "index %.2f MB\n",
                label.c_str(), static_cast<long long>(lines), bytes / 1e6,
                QFileInfo(longest->TextFi).size() / 1e6, longest->textIndex()->memoryBytes() / 1e6);
    return set;
}

void registerFor(const DataSet& set) {
    benchmark::RegisterBenchmark(("Index/" + set.label + "/longest").c_str(),
                                 [text = set.longest->TextFi](benchmark::State& state) {
                                     for (auto _ : state)
                                         benchmark::DoNotOptimize(LineIndex::build(text));
                                 })
        ->Unit(benchmark::kMillisecond)
        ->MinWarmUpTime(WarmUpSeconds);
    for (const auto& [which, laisse] : set.laisses) {
        const std::string name = "Laisse/" + set.label + "/" + which;
        const std::shared_ptr<const ManuscriptObj> witness = set.longest;
        benchmark::RegisterBenchmark((name + "/corvane").c_str(),
                                     [witness, laisse](benchmark::State& state) {
                                         for (auto _ : state) {
                                             auto lines = ReadLaisseLines(
                                                 *witness, WantedLines(laisse.positions));
                                             benchmark::DoNotOptimize(lines);
                                         }
                                     })
            ->Unit(benchmark::kMillisecond)
            ->MinWarmUpTime(WarmUpSeconds);
        benchmark::RegisterBenchmark((name + "/plain").c_str(),
                                     [text = witness->TextFi, laisse](benchmark::State& state) {
                                         for (auto _ : state) {
                                             auto lines = ReadLaisseLines(
                                                 text, WantedLines(laisse.positions));
                                             benchmark::DoNotOptimize(lines);
                                         }
                                     })
            ->Unit(benchmark::kMillisecond)
            ->MinWarmUpTime(WarmUpSeconds);
        benchmark::RegisterBenchmark(
            (name + "/baseline").c_str(),
            [text = local(witness->TextFi),
             positions = laisse.positions.toStdString()](benchmark::State& state) {
                for (auto _ : state) {
                    auto lines = ReadLinesStd(text, positions);
                    benchmark::DoNotOptimize(lines);
                }
            })
            ->Unit(benchmark::kMillisecond)
            ->MinWarmUpTime(WarmUpSeconds);
    }

    // The files loading reads, for the baseline and the floor.
    std::vector<std::string> witnesses, tables, files;
    for (const QString& siglum : Sigla()) {
        const QString folder = set.data + QStringLiteral("/Manuscripts/") + siglum;
        witnesses.push_back(local(folder));
        for (const char* name : {"/LV.txt", "/VL.txt", "/MV.txt", "/ML.txt"})
            files.push_back(local(folder + QLatin1String(name)));
    }
    const QDir folder(set.data + QStringLiteral("/Correspondances"));
    for (const QFileInfo& table : folder.entryInfoList({QStringLiteral("*.txt")}, QDir::Files))
        tables.push_back(local(table.absoluteFilePath()));
    files.insert(files.end(), tables.begin(), tables.end());

    const std::string load = "LoadAll/" + set.label;
    benchmark::RegisterBenchmark((load + "/corvane").c_str(),
                                 [set](benchmark::State& state) {
                                     for (auto _ : state) {
                                         const auto app = loadAll(set.data);
                                         benchmark::DoNotOptimize(app->Correspondances.data());
                                     }
                                 })
        ->Unit(benchmark::kMillisecond)
        ->MinWarmUpTime(WarmUpSeconds);
    benchmark::RegisterBenchmark((load + "/baseline").c_str(),
                                 [witnesses, tables](benchmark::State& state) {
                                     for (auto _ : state) {
                                         std::vector<StdWitness> loaded;
                                         for (const std::string& witness : witnesses)
                                             loaded.push_back(LoadWitnessStd(witness));
                                         std::vector<StdTable> read;
                                         for (const std::string& table : tables)
                                             read.push_back(LoadTableStd(table));
                                         benchmark::DoNotOptimize(loaded.data());
                                         benchmark::DoNotOptimize(read.data());
                                     }
                                 })
        ->Unit(benchmark::kMillisecond)
        ->MinWarmUpTime(WarmUpSeconds);
    benchmark::RegisterBenchmark((load + "/read").c_str(),
                                 [files](benchmark::State& state) {
                                     for (auto _ : state) {
                                         auto bytes = ReadFilesStd(files);
                                         benchmark::DoNotOptimize(bytes.data());
                                     }
                                 })
        ->Unit(benchmark::kMillisecond)
        ->MinWarmUpTime(WarmUpSeconds);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    return RunAtScales(
        argc, argv, {1, 10, 100},
        [](const std::string& label, const QString& data) {
            registerFor(describe(label, data));
        },
        [](const RatioReporter& reporter) {
            reporter.PrintRatios(1.5, "baseline", "Laisse/");
            reporter.PrintRatios(1.5, "plain", "Laisse/");
            reporter.PrintRatios(0.6, "baseline", "LoadAll/");
            reporter.PrintRatios(99, "read", "LoadAll/");
        });
}

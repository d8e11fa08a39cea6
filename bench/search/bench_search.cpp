// The search index against a linear scan of the same folded verses, at the
// demo data's scales 1 and 10, and the window's first paint with and without
// the index build. Each "/corvane" case stands beside its "/baseline" in the
// ratio table printed at the end.
#include "BenchData.h"
#include "RatioReporter.h"
#include "ScaledRun.h"
#include "gui/MainWindow.h"
#include "search/IndexBuilder.h"
#include "search/SearchIndex.h"
#include "startup/LoadedData.h"
#include "startup/ThisApp.h"
#include "text/Folding.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>

using namespace corvane;
using namespace corvane::bench;

namespace {

constexpr double WarmUpSeconds = 0.2;

// The baseline: every verse's folded words, one space before and after each,
// scanned from first to last for the words of the query side by side.
struct FoldedVerses {
    std::vector<QString> words;
    [[nodiscard]] std::vector<qsizetype> scan(const QString& phrase) const {
        const QString needle = u' ' + phrase + u' ';
        std::vector<qsizetype> hits;
        for (std::size_t i = 0; i < words.size(); ++i)
            if (words[i].contains(needle))
                hits.push_back(static_cast<qsizetype>(i));
        return hits;
    }
};

FoldedVerses foldAll(const QList<VerseRecord>& verses) {
    FoldedVerses folded;
    folded.words.reserve(verses.size());
    for (const VerseRecord& verse : verses) {
        QString line = QStringLiteral(" ");
        for (const Folding::Word& word : Folding::words(verse.text))
            line += word.folded + u' ';
        folded.words.push_back(line);
    }
    return folded;
}

struct Query {
    const char* name;
    QString fts;    // as the user types it
    QString folded; // what the scan looks for
};

void registerFor(const std::string& label, std::shared_ptr<const LoadedData> data) {
    const QList<VerseRecord> verses = ReadVerseRecords(*data);
    std::printf("%s: %lld verses\n", label.c_str(), static_cast<long long>(verses.size()));
    auto index = std::shared_ptr<SearchIndex>(IndexBuilder::buildNow(*data));
    auto folded = std::make_shared<FoldedVerses>(foldAll(verses));

    benchmark::RegisterBenchmark(("Build/" + label + "/corvane").c_str(),
                                 [data](benchmark::State& state) {
                                     for (auto _ : state)
                                         benchmark::DoNotOptimize(IndexBuilder::buildNow(*data));
                                 })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3)
        ->Repetitions(3);

    const Query queries[] = {
        {"Word", QStringLiteral("vaillant"), QStringLiteral("vaillant")},
        // A proper name: in a quarter of one per cent of the verses, where most
        // demo words stand in one verse of a hundred or more.
        {"Name", QStringLiteral("maurin"), QStringLiteral("maurin")},
        {"Phrase", QStringLiteral("\"tint l'escu\""), QStringLiteral("tint l escu")},
    };
    for (const Query& query : queries) {
        const std::string name = std::string(query.name) + "/" + label;
        const SearchQuery asked{query.fts, {}, false};
        std::printf("%s: %lld hits, scan %lld\n", name.c_str(),
                    static_cast<long long>(index->search(asked).hits.size()),
                    static_cast<long long>(folded->scan(query.folded).size()));
        benchmark::RegisterBenchmark((name + "/corvane").c_str(),
                                     [index, asked](benchmark::State& state) {
                                         for (auto _ : state)
                                             benchmark::DoNotOptimize(index->search(asked));
                                     })
            ->Unit(benchmark::kMillisecond)
            ->MinWarmUpTime(WarmUpSeconds)
            ->Repetitions(5);
        benchmark::RegisterBenchmark((name + "/baseline").c_str(),
                                     [folded, phrase = query.folded](benchmark::State& state) {
                                         for (auto _ : state)
                                             benchmark::DoNotOptimize(folded->scan(phrase));
                                     })
            ->Unit(benchmark::kMillisecond)
            ->MinWarmUpTime(WarmUpSeconds)
            ->Repetitions(5);
    }
}

// From the window's construction to the end of its first paint; the
// baseline builds no index.
void registerFirstPaint(const QString& dataFolder) {
    for (const bool withSearch : {true, false}) {
        const char* name = withSearch ? "FirstPaint/x1/corvane" : "FirstPaint/x1/baseline";
        benchmark::RegisterBenchmark(name,
                                     [dataFolder, withSearch](benchmark::State& state) {
                                         ThisApp app;
                                         (void)app.LoadData(dataFolder, [](const QString&) {});
                                         QTemporaryDir preferences;
                                         app.PreferenceFolder = preferences.path();
                                         MainWindowOptions options;
                                         options.buildSearchIndex = withSearch;
                                         for (auto _ : state) {
                                             QElapsedTimer timer;
                                             timer.start();
                                             MainWindow window(app, options);
                                             window.show();
                                             window.repaint();
                                             state.SetIterationTime(timer.nsecsElapsed() / 1e9);
                                             // Let the index build start (after the paint), as it
                                             // would.
                                             QCoreApplication::processEvents();
                                         }
                                     })
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(20)
            ->Repetitions(3);
    }
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    return RunAtScales(
        argc, argv, {1, 10},
        [](const std::string& label, const QString& folder) {
            registerFor(label, LoadedData::load(folder, [](const QString&) {}));
            if (label == "x1")
                registerFirstPaint(folder);
        },
        [](const RatioReporter& reporter) { reporter.PrintRatios(0.1); });
}

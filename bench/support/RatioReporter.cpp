/*
 * Passes each batch of runs on to the console reporter while keeping, per benchmark function name,
 * the real and CPU seconds per iteration of every repetition, then prints median-based ratios of
 * each "<case>/corvane" against a sibling variant of the same case. The map times_ is the only
 * state: ReportRuns fills it as results arrive, so MedianCpu and PrintRatios see only cases that
 * have already run.
 */
#include "RatioReporter.h"

#include <algorithm>
#include <cstdio>

namespace corvane::bench {

namespace {

// Takes its own copy, so sorting leaves the caller's list in order; an even count averages the
// middle pair, e.g. {3,1,4,2} sorts to 1,2,3,4 and gives (2+3)/2 = 2.5.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Empty both when the suffix does not match and when the name is nothing but the suffix, so
// "Measure/x1/corvane" gives "Measure/x1" while "/corvane" alone is skipped.
std::string withoutSuffix(const std::string& name, const std::string& suffix) {
    return name.size() > suffix.size() && name.ends_with(suffix)
               ? name.substr(0, name.size() - suffix.size())
               : std::string();
}

} // namespace

void RatioReporter::ReportRuns(const std::vector<Run>& reports) {
    ConsoleReporter::ReportRuns(reports);
    // The runs of every repetition; with --benchmark_report_aggregates_only
    // only the aggregates come, and the median stands for them.
    for (const Run& run : reports) {
        const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        if ((run.run_type != Run::RT_Iteration && !median) || run.error_occurred ||
            run.iterations <= 0)
            continue;
        // Accumulated times cover all iterations of the repetition, so dividing gives seconds per
        // iteration.
        const double iterations = static_cast<double>(run.iterations);
        Times& times = times_[run.run_name.function_name];
        times.real.push_back(run.real_accumulated_time / iterations);
        times.cpu.push_back(run.cpu_accumulated_time / iterations);
    }
}

double RatioReporter::MedianCpu(const std::string& name) const {
    const auto it = times_.find(name);
    // Every entry is created and filled by the same ReportRuns step, yet the empty check still
    // keeps median from indexing an empty list.
    return it == times_.end() || it->second.cpu.empty() ? 0 : median(it->second.cpu);
}

void RatioReporter::PrintRatios(double target, const std::string& against,
                                const std::string& prefix) const {
    std::printf("\n%-26s %11s %11s %7s %11s %11s %7s\n", "median of repetitions", "cpu ms",
                against.c_str(), "ratio", "real ms", against.c_str(), "ratio");
    for (const auto& [name, ours] : times_) {
        const std::string base = withoutSuffix(name, "/corvane");
        if (base.empty() || !base.starts_with(prefix))
            continue;
        // The sibling is found by name, e.g. "Measure/x1" with against "baseline" looks up
        // "Measure/x1/baseline"; cases without one print nothing.
        const auto theirs = times_.find(base + "/" + against);
        if (theirs == times_.end())
            continue;
        // Seconds become milliseconds, matching the header's "cpu ms" and "real ms".
        const double cpu = median(ours.cpu) * 1e3;
        const double cpuBase = median(theirs->second.cpu) * 1e3;
        const double real = median(ours.real) * 1e3;
        const double realBase = median(theirs->second.real) * 1e3;
        std::printf("%-26s %11.3f %11.3f %6.2fx %11.3f %11.3f %6.2fx%s\n", base.c_str(), cpu,
                    cpuBase, cpu / cpuBase, real, realBase, real / realBase,
                    cpu / cpuBase <= target ? "" : "  above target");
    }
    std::printf("target: cpu time within %.2fx of the %s (the real time of a shared "
                "machine also counts waiting for it)\n",
                target, against.c_str());
}

} // namespace corvane::bench

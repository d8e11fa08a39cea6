#pragma once

#include <benchmark/benchmark.h>
#include <map>
#include <string>
#include <vector>

namespace corvane::bench {

// The console report, followed by one line per measured case that sets the
// median time of "<case>/corvane" beside that of "<case>/baseline" (or of
// another variant of the case), so that every figure stands next to a
// baseline taken in the same run.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& reports) override;
    // Each "<case>/corvane" beside "<case>/<against>", of the cases whose
    // name starts with prefix.
    void PrintRatios(double target, const std::string& against = "baseline",
                     const std::string& prefix = "") const;
    // The median CPU seconds per iteration of the named case (its full
    // name, "<case>/corvane"), 0 if it did not run.
    [[nodiscard]] double MedianCpu(const std::string& name) const;

private:
    struct Times {
        std::vector<double> real; // seconds per iteration, one per repetition
        std::vector<double> cpu;
    };
    std::map<std::string, Times> times_;
};

} // namespace corvane::bench

#pragma once

#include "RatioReporter.h"

#include <QString>
#include <functional>
#include <string>
#include <vector>

namespace corvane::bench {

// The shared body of the benchmark programs that measure Corvane at several
// scales of the demo data: each scale's data set is prepared in a scratch
// folder (PrepareDataSet), handed to registerScale with its label ("x1",
// "x10", ...), then every registered benchmark runs through a RatioReporter
// and printRatios prints the ratio tables the program's README quotes.
// The caller owns the Qt application object, since programs differ in which
// one they need. Returns the program's exit status.
int RunAtScales(int argc, char** argv, const std::vector<int>& scales,
                const std::function<void(const std::string& label, const QString& dataFolder)>&
                    registerScale,
                const std::function<void(const RatioReporter&)>& printRatios);

} // namespace corvane::bench

/*
 * Turns progress reports into a line of user text and into one overall figure that never goes
 * back. Reports reach the front end's sink under a mutex.
 */
#include "startup/StartupProgress.h"

#include "base/QuitOnSignal.h"

#include <QCoreApplication>
#include <algorithm>

namespace corvane {

QString describeStartupProgress(const StartupProgress& progress) {
    switch (progress.phase) {
    case StartupPhase::Extracting:
        return QCoreApplication::translate("StartupProgress", "Extracting %1… %2 of %3 files")
            .arg(progress.name)
            .arg(progress.done)
            .arg(progress.total);
    case StartupPhase::LoadingWitnesses:
        if (progress.name.isEmpty())
            return QCoreApplication::translate("StartupProgress", "Witnesses loaded: %1 of %2")
                .arg(progress.done)
                .arg(progress.total);
        // done counts finished witnesses, so the one being loaded is number done + 1: done 2,
        // total 5 reads "(3 of 5)".
        return QCoreApplication::translate("StartupProgress", "Loading witness %1… (%2 of %3)")
            .arg(progress.name)
            .arg(progress.done + 1)
            .arg(progress.total);
    case StartupPhase::LoadingTables:
        return QCoreApplication::translate("StartupProgress", "Loading the correspondence tables…");
    }
    return {};
}

bool StartupReporter::stopRequested() const {
    // A termination signal counts as a stop request even when requestStop() was never called.
    return stop_.load() || QuitOnSignal::received() != 0;
}

int StartupTotal::add(const StartupProgress& progress) {
    // Indexed by StartupPhase's value: Extracting, LoadingWitnesses, LoadingTables; the weights
    // sum to 1.
    static constexpr double Weights[3] = {0.5, 0.4, 0.1};
    const auto phase = static_cast<size_t>(progress.phase);
    // A report with total 0 changes no share, so nothing is divided by zero.
    if (phase < 3 && progress.total > 0) {
        const double part = std::clamp(double(progress.done) / double(progress.total), 0.0, 1.0);
        parts_[phase] = std::max(parts_[phase], part);
    }
    double whole = 0;
    for (size_t i = 0; i < 3; ++i)
        whole += Weights[i] * parts_[i];
    // Example: extraction at 50 of 100 alone gives 0.5 × 0.5 = 0.25, so 250 of Range. The + 0.5
    // rounds, min caps the figure at Range, and max keeps value_ from decreasing.
    value_ = std::max(value_, std::min(Range, int(whole * Range + 0.5)));
    return value_;
}

void StartupReporter::setSink(ProgressSink sink) {
    const std::lock_guard lock(mutex_);
    sink_ = std::move(sink);
}

void StartupReporter::report(StartupPhase phase, qsizetype done, qsizetype total,
                             const QString& name) {
    // Calling the sink under the mutex keeps calls one at a time and stops setSink from swapping
    // it mid-call.
    const std::lock_guard lock(mutex_);
    if (sink_)
        sink_({phase, done, total, name});
}

} // namespace corvane

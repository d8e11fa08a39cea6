#include "startup/StartupProgress.h"

#include <QCoreApplication>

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
        return QCoreApplication::translate("StartupProgress", "Loading witness %1… (%2 of %3)")
            .arg(progress.name)
            .arg(progress.done + 1)
            .arg(progress.total);
    case StartupPhase::LoadingTables:
        return QCoreApplication::translate("StartupProgress", "Loading the correspondence tables…");
    }
    return {};
}

void StartupReporter::setSink(ProgressSink sink) {
    const std::lock_guard lock(mutex_);
    sink_ = std::move(sink);
}

void StartupReporter::report(StartupPhase phase, qsizetype done, qsizetype total,
                             const QString& name) {
    const std::lock_guard lock(mutex_);
    if (sink_)
        sink_({phase, done, total, name});
}

} // namespace corvane

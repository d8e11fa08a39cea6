#pragma once

#include <QString>
#include <atomic>
#include <functional>
#include <mutex>

namespace corvane {

// The steps of start-up, in the order they begin. Extraction and the loading
// of the witnesses overlap: a witness is loaded as soon as its files are out.
enum class StartupPhase {
    Extracting,       // name: the archive's file name; done/total: its entries
    LoadingWitnesses, // name: the witness being loaded ("" once all are); done/total: witnesses
    LoadingTables,    // done/total: 0 of 1, then 1 of 1
};

// How far start-up has come, for a front end to show.
struct StartupProgress {
    StartupPhase phase = StartupPhase::Extracting;
    qsizetype done = 0;
    qsizetype total = 0;
    QString name;

    friend bool operator==(const StartupProgress&, const StartupProgress&) = default;
};

using ProgressSink = std::function<void(const StartupProgress&)>;

// One line for the user: what start-up is doing and how far along it is.
[[nodiscard]] QString describeStartupProgress(const StartupProgress& progress);

// How far the whole of start-up has come, for one progress bar. The phases
// overlap (the tables load while the last witnesses still do), so a bar per
// phase would jump back and forth; here each phase weighs a share of the
// whole (extraction, most of the waiting, half; the witnesses four tenths;
// the tables the rest), and the whole never goes back.
class StartupTotal {
public:
    static constexpr int Range = 1000;

    // Takes one report; gives the whole, 0 to Range.
    int add(const StartupProgress& progress);
    [[nodiscard]] int value() const { return value_; }

private:
    double parts_[3] = {0, 0, 0};
    int value_ = 0;
};

// What start-up's threads share with the front end: the progress sink, called
// by one thread at a time (from any of them), and the request to stop. Within
// a phase, done never decreases, never exceeds total, and ends at total
// unless start-up stopped early.
class StartupReporter {
public:
    void setSink(ProgressSink sink);
    void report(StartupPhase phase, qsizetype done, qsizetype total, const QString& name = {});

    // Asks start-up to stop at the next piece of an entry or the next
    // witness; any thread may ask. A termination signal asks as well, so a
    // program without an event loop (the command line) stops as soon.
    void requestStop() { stop_.store(true); }
    [[nodiscard]] bool stopRequested() const;

private:
    std::mutex mutex_;
    ProgressSink sink_;
    std::atomic<bool> stop_{false};
};

} // namespace corvane

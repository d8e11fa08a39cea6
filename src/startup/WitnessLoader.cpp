/*
 * Loads the registry's witnesses on a thread of its own, each as soon as extraction has gone far
 * enough for it. The constructor starts run() at once; the extracting code then calls entryDone
 * with each finished entry index and extractionEnded at the end, and run waits on changed_ until
 * the current witness's readyAfter_ index is reached or extraction is over. finish joins the
 * thread and moves the built witnesses and their separate problem lists into LoadedData in
 * registry order. readiness computes, from the archive's entry names, the readyAfter list the
 * first constructor needs.
 */
#include "startup/WitnessLoader.h"

#include "archive/EntryName.h"
#include "startup/LoadedData.h"
#include "startup/StartupProgress.h"
#include "startup/WitnessRegistry.h"

namespace corvane {

namespace {

// Since extracted_ starts at -1, the wait condition extracted_ >= -1 holds at once, so no witness
// waits.
QList<qsizetype> noneToWaitFor(qsizetype count) {
    return QList<qsizetype>(count, -1);
}

// Whether one path (as fields) lies on the other's way: equal, or one of
// them inside the other.
bool onTheWay(const QStringList& entry, const QStringList& witness) {
    // Only the shared leading fields are compared: {Data, Manuscripts} lies on the way to {Data,
    // Manuscripts, P} as a folder above it, {Data, Manuscripts, P, a.txt} lies inside it, and
    // {Data, Manuscripts, T} differs at field 2. An entry with no fields is on every witness's
    // way.
    const qsizetype common = std::min(entry.size(), witness.size());
    for (qsizetype i = 0; i < common; ++i)
        if (entry.at(i).compare(witness.at(i), Qt::CaseInsensitive) != 0)
            return false;
    return true;
}

} // namespace

WitnessLoader::WitnessLoader(QString manuscriptsFolder, QList<qsizetype> readyAfter,
                             StartupReporter* reporter, WitnessFiles files)
    : folder_(std::move(manuscriptsFolder)), sigla_(Sigla()), readyAfter_(std::move(readyAfter)),
      reporter_(reporter), files_(files), witnesses_(std::size_t(sigla_.size())),
      problems_(std::size_t(sigla_.size())) {
    Q_ASSERT(readyAfter_.size() == sigla_.size());
    // Started in the body, after every member is initialized, so run never sees a half-built
    // object.
    thread_ = std::thread(&WitnessLoader::run, this);
}

WitnessLoader::WitnessLoader(QString manuscriptsFolder, StartupReporter* reporter,
                             WitnessFiles files)
    : WitnessLoader(std::move(manuscriptsFolder), noneToWaitFor(Sigla().size()), reporter, files) {
    extractionEnded();
}

WitnessLoader::~WitnessLoader() {
    // Without this, a thread still waiting for entries that will never come would block the join
    // below forever.
    extractionEnded();
    if (thread_.joinable())
        thread_.join();
}

void WitnessLoader::entryDone(qsizetype index) {
    {
        const std::lock_guard lock(mutex_);
        // max keeps the count from going back if indexes are reported out of order.
        extracted_ = std::max(extracted_, index);
    }
    changed_.notify_all();
}

void WitnessLoader::extractionEnded() {
    {
        const std::lock_guard lock(mutex_);
        ended_ = true;
    }
    changed_.notify_all();
}

void WitnessLoader::run() {
    const qsizetype total = sigla_.size();
    for (qsizetype i = 0; i < total; ++i) {
        {
            std::unique_lock lock(mutex_);
            // With readyAfter_ {4, -1, 9}, witness 0 waits for entryDone(4) or later, witness 1
            // then goes at once, and witness 2 waits for 9; ended_ releases every wait, even after
            // an extraction that stopped early.
            changed_.wait(lock, [&] { return ended_ || extracted_ >= readyAfter_.at(i); });
        }
        // Checked after the wait, so a stop during extraction ends the thread before building; the
        // remaining witnesses_ slots stay null.
        if (reporter_ && reporter_->stopRequested())
            return;
        if (reporter_)
            reporter_->report(StartupPhase::LoadingWitnesses, i, total, sigla_.at(i));
        // Each witness writes only its own problems_ slot, so the problem order does not depend on
        // timing.
        witnesses_[std::size_t(i)] = std::make_shared<const ManuscriptObj>(
            sigla_.at(i), folder_, &problems_[std::size_t(i)], files_);
    }
    if (reporter_)
        reporter_->report(StartupPhase::LoadingWitnesses, total, total);
}

void WitnessLoader::finish(LoadedData& data) {
    extractionEnded();
    if (thread_.joinable())
        thread_.join();
    // Read only after the join; the first null slot marks where a stop ended the run.
    for (qsizetype i = 0; i < sigla_.size(); ++i) {
        if (!witnesses_[std::size_t(i)])
            break;
        data.ManuscriptDic.set(sigla_.at(i), witnesses_[std::size_t(i)]);
        data.Problems += problems_[std::size_t(i)];
    }
}

QList<qsizetype> WitnessLoader::readiness(const QStringList& entryNames,
                                          const QString& dataFolderName) {
    const QStringList sigla = Sigla();
    QList<qsizetype> last = noneToWaitFor(sigla.size());
    for (qsizetype index = 0; index < entryNames.size(); ++index) {
        const EntryName parsed = parseEntryName(entryNames.at(index));
        // Entries that are refused are skipped, so they never delay a witness.
        if (parsed.isRefused())
            continue; // makes nothing anywhere
        QStringList fields = parsed.folders;
        // A folder entry has an empty leaf and is matched by its folders alone.
        if (!parsed.leaf.isEmpty())
            fields.append(parsed.leaf);
        for (qsizetype w = 0; w < sigla.size(); ++w)
            if (onTheWay(fields, {dataFolderName, QStringLiteral("Manuscripts"), sigla.at(w)}))
                last[w] = index;
    }
    return last;
}

} // namespace corvane

#pragma once

#include "base/LoadProblem.h"
#include "witness/ManuscriptObj.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace corvane {

class StartupReporter;
struct LoadedData;

// Loads the witnesses of a "Manuscripts" folder on a thread of its own while
// the caller goes on with other start-up work: extracting the archive (each
// witness is read as soon as the last archive entry its folder depends on is
// out) or reading the correspondence tables. Witnesses are read one after the
// other in registry order, each with its own problem list; finish() hands
// them over with the problems in registry order, so the result is the same as
// MakeManuscriptDic's whatever the threads' timing.
class WitnessLoader {
public:
    // readyAfter: for each siglum of Sigla(), the index of the last archive
    // entry its folder depends on, or -1 when none does. reporter may be null.
    // files: which of each witness's index files are read.
    WitnessLoader(QString manuscriptsFolder, QList<qsizetype> readyAfter, StartupReporter* reporter,
                  WitnessFiles files = WitnessFiles::All);
    // Every witness ready at once: for a folder extracted earlier.
    WitnessLoader(QString manuscriptsFolder, StartupReporter* reporter,
                  WitnessFiles files = WitnessFiles::All);
    ~WitnessLoader(); // waits for the thread; what it loaded is dropped
    WitnessLoader(const WitnessLoader&) = delete;
    WitnessLoader& operator=(const WitnessLoader&) = delete;

    // Extraction has dealt with every entry up to index.
    void entryDone(qsizetype index);
    // Extraction is over (finished or stopped): nothing more to wait for.
    void extractionEnded();
    // Waits for the last witness, then fills data.ManuscriptDic and appends
    // to data.Problems; a stop request leaves the later witnesses out.
    void finish(LoadedData& data);

    // For each siglum of Sigla(), the index of the last of entryNames that
    // extracting into dataFolderName could make, change or replace in that
    // witness's folder (or one of the folders above it); -1 when none.
    // Capitals are ignored, so no file system can surprise it.
    [[nodiscard]] static QList<qsizetype> readiness(const QStringList& entryNames,
                                                    const QString& dataFolderName);

private:
    void run();

    const QString folder_;
    const QStringList sigla_;
    const QList<qsizetype> readyAfter_;
    StartupReporter* reporter_;
    const WitnessFiles files_;

    std::mutex mutex_;
    std::condition_variable changed_;
    qsizetype extracted_ = -1; // index of the last entry dealt with
    bool ended_ = false;

    std::vector<std::shared_ptr<const ManuscriptObj>> witnesses_;
    std::vector<LoadProblems> problems_;
    std::thread thread_;
};

} // namespace corvane

#pragma once

#include "base/LoadProblem.h"
#include "startup/LoadedData.h"
#include "startup/StartupPaths.h"
#include "startup/StartupProgress.h"

#include <QString>
#include <memory>

namespace corvane {

class InstanceLock;
class WitnessLoader;

// What OpenThis tells its caller to do next.
enum class StartupOutcome {
    Ready,       // registries built; open the window
    DataMissing, // "Error: ThisAp/OpenThis" was shown; open the window without registries
    Quit,        // a message was shown; end the program without a window
};

// Start-up and quit: finds and extracts the archive into the private working
// folder, prepares the preferences folder, loads the data set and, at quit,
// deletes what it extracted. One instance per run; tests build as many as
// they need. The loaded data is handed out read-only; the reading position
// belongs to the reading session, not here.
class ThisApp {
public:
    ThisApp();
    ~ThisApp();
    ThisApp(const ThisApp&) = delete;
    ThisApp& operator=(const ThisApp&) = delete;

    // Folders; an empty string means unset. DataFolder is the working folder
    // while extracting, then the "Data" folder loaded.
    QString DataFolder;
    QString PreferenceFolder;

    QString DataPW;

    // The archive OpenThis opened (whether or not it could be read); empty
    // when the data came from a folder.
    QString ArchiveFile;

    // The data set start-up loaded; null until then, and when it found none.
    [[nodiscard]] std::shared_ptr<const LoadedData> data() const { return data_; }

    // Start-up: checks and extracts Data.zip, prepares the folders and builds
    // the registries, showing its messages through showMessage.
    [[nodiscard]] StartupOutcome OpenThis(const StartupPaths& paths,
                                          const MessageSink& showMessage);

    // The same with another archive than the Data.zip beside the program.
    [[nodiscard]] StartupOutcome OpenThis(const QString& archive, const StartupPaths& paths,
                                          const MessageSink& showMessage);

    // Builds the registries from an extracted "Data" folder (which holds
    // "Manuscripts" and "Correspondances"): DataMissing, after the message
    // "Error: ThisAp/OpenThis", when it is not a folder. archiveProblems (the
    // entries extraction skipped) are shown in the one message that lists the
    // problems of loading.
    [[nodiscard]] StartupOutcome LoadData(const QString& dataFolder, const MessageSink& showMessage,
                                          const LoadProblems& archiveProblems = {});

    // What of the data set start-up loads; set it before OpenThis or LoadData.
    void setDataScope(DataScope scope) { scope_ = scope; }

    // Start-up's progress goes to sink (from start-up's threads, one call at
    // a time); set it before OpenThis.
    void setProgressSink(ProgressSink sink) { reporter_.setSink(std::move(sink)); }
    // From any thread, while OpenThis runs: stop as soon as possible, delete
    // what was extracted and return Quit without a further message.
    void requestStop() { reporter_.requestStop(); }
    [[nodiscard]] bool stopRequested() const { return reporter_.stopRequested(); }

    // Where a file made from the extracted data (the search index) is kept
    // for the other instances reading the same data: in a private folder
    // beside "Data", made on the first call, deleted with the data. Empty
    // when the data was not extracted by OpenThis or the folder cannot be
    // made. sharedIdentity() names the archive the data came from, which
    // such a file is sealed with.
    [[nodiscard]] QString sharedFile(const QString& name) const;
    [[nodiscard]] QString sharedIdentity() const { return lock_ ? identity_ : QString(); }
    // Whether another instance was reading the data when this one started:
    // it then outlives this one, and a file made for it is worth making.
    [[nodiscard]] bool sharesData() const;

    // Quit: deletes the "Data" folder that OpenThis extracted, with its
    // contents, unless another running instance still reads it. Runs by
    // itself when the program ends through exit() before its normal quit.
    void Close();

private:
    [[nodiscard]] StartupOutcome loadData(const QString& dataFolder, const MessageSink& showMessage,
                                          const LoadProblems& archiveProblems,
                                          WitnessLoader& witnesses);

    StartupReporter reporter_;
    DataScope scope_ = DataScope::Everything;
    [[nodiscard]] WitnessFiles witnessFiles() const {
        return scope_ == DataScope::Search ? WitnessFiles::ReferenceMaps : WitnessFiles::All;
    }
    std::unique_ptr<InstanceLock> lock_;
    QString workFolder_; // holds the extracted "Data" while lock_ is held
    QString identity_;   // of the archive the data came from
    std::shared_ptr<const LoadedData> data_;
};

} // namespace corvane

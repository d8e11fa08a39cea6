#pragma once

#include <QString>

namespace corvane {

// A private folder for one run of the command line that extracts an archive
// of its own: "corvane-cli-XXXXXX" in the user's private temporary folder.
// The run holds a lock on its folder for as long as it lives; a run killed
// outright (kill -9, a power cut) cannot delete what it extracted, but its
// lock goes with it, so the next run that makes a folder of its own finds the
// unlocked folder and deletes it. Decrypted text so outlives a killed run
// only until the next one, as with the window's working folder.
class RunFolder {
public:
    RunFolder() = default;
    ~RunFolder(); // deletes the folder and everything in it
    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;

    // Deletes what ended runs left in parent, then makes and locks this run's
    // folder there. Returns false with *errorString set when it cannot.
    [[nodiscard]] bool create(const QString& parent, QString* errorString);

    [[nodiscard]] QString path() const { return path_; }

    // Deletes every run folder in parent whose run has ended; folders of
    // running runs, of other users and links are left alone.
    static void removeEnded(const QString& parent);

private:
    QString path_;
    int fd_ = -1; // the folder, locked
};

} // namespace corvane

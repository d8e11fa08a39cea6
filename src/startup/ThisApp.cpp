#include "startup/ThisApp.h"

#include "archive/RemoveTree.h"
#include "archive/UnzipData.h"
#include "base/BuildConfig.h"
#include "startup/StartupLog.h"
#include "startup/ExtractionStamp.h"
#include "startup/InstanceLock.h"
#include "startup/WitnessLoader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstdlib>
#include <vector>

namespace corvane {

using namespace Qt::Literals::StringLiterals;

namespace {

QString child(const QString& folder, const QString& name) {
    return QDir(folder).filePath(name);
}

// The working folder must be a real folder: a symbolic link there could send
// the extracted files, and the deletion at quit, anywhere.
std::optional<QString> prepareWorkFolder(const QString& path) {
    const QFileInfo info(path);
    if (info.isSymLink())
        return QStringLiteral("Corvane cannot use the folder %1: it is a symbolic link. "
                              "Remove it and start Corvane again.")
            .arg(QDir::toNativeSeparators(path));
    if (!QDir().mkpath(path))
        return QStringLiteral("Corvane cannot create the folder %1: %2")
            .arg(QDir::toNativeSeparators(path),
                 info.exists() ? QStringLiteral("a file of that name is in the way")
                               : QStringLiteral("the parent folder is missing or not writable"));
    return std::nullopt;
}

// The entries extraction skipped, as problems of the files they would have
// given, so they are reported with the problems met while loading.
LoadProblems skippedEntryProblems(const ExtractionReport& report, const QString& workFolder) {
    LoadProblems problems;
    for (const SkippedEntry& entry : report.skipped)
        problems.append({QDir::toNativeSeparators(QDir::cleanPath(workFolder + u'/' + entry.name)),
                         0, describeSkippedEntry(entry)});
    return problems;
}

// The historical request, then what a user needs to act on it: the exact
// file name (capitals count) and every folder that was searched.
QString missingArchiveMessage(const QStringList& folders) {
    QString message =
        QStringLiteral("Please put `data.zip' file in the same folder/directory as Corvane.") +
        u"\n\n"_s +
        QCoreApplication::translate("ThisApp", "Corvane looks for a file named exactly \"%1\" "
                                               "(capitals count) in these folders, in this order:")
            .arg(QStringLiteral("Data.zip"));
    for (const QString& folder : folders)
        message += u"\n"_s + QDir::toNativeSeparators(folder);
    return message;
}

// The instances holding extracted data. A program that ends through exit()
// (the window system's connection lost, a fatal error) skips its normal quit;
// this hook deletes their data all the same.
std::vector<ThisApp*>& openInstances() {
    static std::vector<ThisApp*> instances;
    return instances;
}

void closeAtExit() {
    // Close() takes each instance out of the list.
    while (!openInstances().empty())
        openInstances().back()->Close();
}

void forget(ThisApp* app) {
    auto& instances = openInstances();
    instances.erase(std::remove(instances.begin(), instances.end(), app), instances.end());
}

void remember(ThisApp* app) {
    // The list first: destroyed after the hook has run, never before.
    auto& instances = openInstances();
    static const bool hooked = std::atexit(closeAtExit) == 0;
    (void)hooked;
    instances.push_back(app);
}

QString otherArchiveMessage(const QString& archive) {
    return QCoreApplication::translate(
               "ThisApp", "Another running Corvane reads data that did not come from %1. "
                          "Quit it and start Corvane again.")
        .arg(QDir::toNativeSeparators(archive));
}

// Files made from the extracted data, beside it and deleted with it.
const QString SharedFolderName = QStringLiteral("Shared");

} // namespace

ThisApp::ThisApp() : DataPW(QString::fromUtf8(build::DataPassword)) {}

ThisApp::~ThisApp() {
    // Ending without Close() leaves the data, as a crash would.
    forget(this);
}

StartupOutcome ThisApp::OpenThis(const StartupPaths& paths, const MessageSink& showMessage) {
    // The archive beside the program, else the installed one.
    const QStringList folders = paths.searchFolders();
    for (const QString& folder : folders) {
        const QString archive = child(folder, QStringLiteral("Data.zip"));
        if (QFileInfo(archive).isFile())
            return OpenThis(archive, paths, showMessage);
    }
    showMessage(missingArchiveMessage(folders));
    return StartupOutcome::Quit;
}

StartupOutcome ThisApp::OpenThis(const QString& archive, const StartupPaths& paths,
                                 const MessageSink& showMessage) {
    ArchiveFile = archive;
    // The working folder; an existing one is kept with its contents.
    const QString workFolder = child(paths.tempFolder, QStringLiteral("CorvaneData"));
    if (const std::optional<QString> error = prepareWorkFolder(workFolder)) {
        showMessage(*error);
        return StartupOutcome::Quit;
    }
    DataFolder = workFolder;

    // Another running instance may still read the extracted files: then they
    // are left as they are, and it is the last instance to quit that deletes them.
    auto lock = std::make_unique<InstanceLock>();
    QString error;
    if (!lock->beginStartup(workFolder, &error)) {
        showMessage(error);
        DataFolder.clear();
        return StartupOutcome::Quit;
    }
    const QString dataFolder = child(workFolder, QStringLiteral("Data"));

    // Data left in the working folder is read only when a running instance
    // extracted it from this very archive. Otherwise nobody reads it: it is a
    // crashed or killed run's, or partial, and goes before extracting afresh.
    ExtractionReport extraction;
    std::unique_ptr<WitnessLoader> witnesses;
    const ExtractionStamp stamp(workFolder);
    const QString identity = ExtractionStamp::identity(archive);
    const std::optional<QString> stamped = lock->othersRunning() ? stamp.read() : std::nullopt;
    if (stamped && (identity.isEmpty() || *stamped != identity)) {
        showMessage(otherArchiveMessage(archive));
        DataFolder.clear();
        return StartupOutcome::Quit;
    }
    if (!stamped) {
        if (!stamp.remove(&error) || !RemoveTree(dataFolder, &error) ||
            !RemoveTree(child(workFolder, SharedFolderName), &error)) {
            showMessage(error);
            DataFolder.clear();
            return StartupOutcome::Quit;
        }
        // Each witness is loaded as soon as its files are out.
        const QString archiveName = QFileInfo(archive).fileName();
        const QStringList entries = ArchiveEntryNames(archive);
        reporter_.report(StartupPhase::Extracting, 0, entries.size(), archiveName);
        witnesses = std::make_unique<WitnessLoader>(
            LoadedData::manuscriptsFolderOf(dataFolder),
            WitnessLoader::readiness(entries, QStringLiteral("Data")), &reporter_, witnessFiles());
        extraction =
            UnzipData(archive, workFolder, DataPW, QStringLiteral("Data"),
                      [&](qsizetype index, qsizetype count, const QString&) {
                          reporter_.report(StartupPhase::Extracting, index + 1, count, archiveName);
                          witnesses->entryDone(index);
                          return !reporter_.stopRequested();
                      },
                      [&] { return reporter_.stopRequested(); });
        witnesses->extractionEnded();
        // Without the note a later start would take the data for nobody's.
        if (!extraction.stopped() && !extraction.cancelled &&
            extraction.fault == ArchiveFault::None)
            (void)stamp.write(identity, &extraction.writeError);
        if (extraction.stopped() || extraction.cancelled) {
            // No decrypted text stays behind a start that ends here.
            witnesses.reset();
            (void)RemoveTree(dataFolder);
            if (extraction.stopped())
                showMessage(extraction.writeError);
            DataFolder.clear();
            return StartupOutcome::Quit;
        }
    } else {
        witnesses = std::make_unique<WitnessLoader>(LoadedData::manuscriptsFolderOf(dataFolder),
                                                    &reporter_, witnessFiles());
    }
    lock->endStartup();
    lock_ = std::move(lock);
    workFolder_ = workFolder;
    identity_ = identity;
    remember(this);

    // The preferences folder; its creation is not examined (the settings
    // file is then simply not written).
    PreferenceFolder = child(paths.preferencesRoot, QStringLiteral("Belmor_SoftWare"));
    QDir().mkpath(PreferenceFolder);
    PreferenceFolder = child(PreferenceFolder, QStringLiteral("Corvane"));
    QDir().mkpath(PreferenceFolder);

    // An archive that gave nothing: what a run left behind is not this
    // archive's data. The missing data is reported, then why.
    if (extraction.fault != ArchiveFault::None) {
        DataFolder = dataFolder;
        showMessage(QStringLiteral("Error: ThisAp/OpenThis"));
        showMessage(describeArchiveFault(QFileInfo(archive).fileName(), extraction.fault));
        return StartupOutcome::DataMissing;
    }

    // The data set itself.
    return loadData(dataFolder, showMessage, skippedEntryProblems(extraction, workFolder),
                    *witnesses);
}

StartupOutcome ThisApp::LoadData(const QString& dataFolder, const MessageSink& showMessage,
                                 const LoadProblems& archiveProblems) {
    WitnessLoader witnesses(LoadedData::manuscriptsFolderOf(dataFolder), &reporter_,
                            witnessFiles());
    return loadData(dataFolder, showMessage, archiveProblems, witnesses);
}

StartupOutcome ThisApp::loadData(const QString& dataFolder, const MessageSink& showMessage,
                                 const LoadProblems& archiveProblems, WitnessLoader& witnesses) {
    // From here on DataFolder names the extracted data set.
    DataFolder = dataFolder;

    // The archive must have produced the folder "Data".
    if (!QFileInfo(DataFolder).isDir()) {
        showMessage(QStringLiteral("Error: ThisAp/OpenThis"));
        return StartupOutcome::DataMissing;
    }

    data_ = LoadedData::load(DataFolder, showMessage, witnesses, &reporter_, scope_);
    if (reporter_.stopRequested()) {
        data_.reset();
        Close();
        DataFolder.clear();
        return StartupOutcome::Quit;
    }
    // One message for every file that is missing, damaged or incomplete.
    if (!archiveProblems.isEmpty())
        showMessage(QCoreApplication::translate(
                        "ThisApp", "Some data files are damaged in the archive or could not be "
                                   "read completely; Corvane goes on with what it could load.") +
                    u"\n\n" + DescribeLoadProblems(archiveProblems + data_->Problems));
    else if (!data_->Problems.isEmpty())
        showMessage(QStringLiteral("Some data files of the witnesses could not be read "
                                   "completely; Corvane goes on with what it could load.\n\n") +
                    DescribeLoadProblems(data_->Problems));
    return StartupOutcome::Ready;
}

QString ThisApp::sharedFile(const QString& name) const {
    if (!lock_ || identity_.isEmpty())
        return {};
    const QString folder = child(workFolder_, SharedFolderName);
    if (!QDir().mkpath(folder) ||
        !QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                           QFileDevice::ExeOwner))
        return {};
    return child(folder, name);
}

bool ThisApp::sharesData() const {
    return lock_ && lock_->othersRunning();
}

void ThisApp::Close() {
    // Only a data folder that start-up extracted is ours to delete; one handed
    // to LoadData belongs to the caller.
    forget(this);
    if (!lock_)
        return;
    if (lock_->beginQuit()) {
        // The note first: no start may take a half-deleted folder as verified.
        QString error;
        if (!ExtractionStamp(workFolder_).remove(&error) ||
            !RemoveTree(child(workFolder_, SharedFolderName), &error) ||
            !RemoveTree(child(workFolder_, QStringLiteral("Data")), &error))
            qCWarning(lcStartup).noquote() << error;
    }
    lock_->release();
    lock_.reset();
}

} // namespace corvane

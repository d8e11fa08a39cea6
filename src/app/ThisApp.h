#pragma once

#include "app/LoadProblem.h"
#include "app/TextDic.h"
#include "correspondence/Correspondance.h"
#include "witness/ManuscriptObj.h"

#include <QList>
#include <QString>
#include <memory>
#include <optional>

namespace corvane {

class InstanceLock;

// Where start-up looks for things. The window and the command line take the
// real locations (StartupPaths::system()); tests point them at a QTemporaryDir.
struct StartupPaths {
    QString programFolder;   // holds Data.zip
    QString tempFolder;      // per-user private temporary folder; receives "CorvaneData"
    QString preferencesRoot; // per-user configuration folder; receives "Belmor_SoftWare"

    // The real locations for the running program. Fails (returns nullopt with a
    // message in *error) when no private temporary folder can be had.
    static std::optional<StartupPaths> system(QString* error);
};

// What OpenThis tells its caller to do next.
enum class StartupOutcome {
    Ready,       // registries built; open the window
    DataMissing, // "Error: ThisAp/OpenThis" was shown; open the window without registries
    Quit,        // a message was shown; end the program without a window
};

// The state that the whole program shares: the folders, the registries built
// at start-up and the reading position. One instance per run; tests build as
// many as they need.
class ThisApp {
public:
    ThisApp();
    ~ThisApp();
    ThisApp(const ThisApp&) = delete;
    ThisApp& operator=(const ThisApp&) = delete;

    // Folders; an empty string means unset.
    QString DataFolder;
    QString PreferenceFolder;
    QString CorrespondancesFolder;
    QString ManuscriptsFolder;

    // Registries; unset until start-up builds them.
    std::optional<TextDic<std::shared_ptr<const ManuscriptObj>>> ManuscriptDic;
    std::optional<TextDic<qsizetype>> CorrespondanceNameDic;
    std::optional<TextDic<QString>> DescriptionDic;
    QList<Correspondance> Correspondances;

    // Reading position.
    QString CurrentSigla;
    qint64 CurrentLaisseNum = 0;

    QString DataPW;

    // Faults found while loading the witnesses, reported together after start-up.
    LoadProblems Problems;

    // The witness stored under the siglum, or null (no registry, no entry).
    [[nodiscard]] const ManuscriptObj* manuscript(QStringView siglum) const;

    // Start-up: checks and extracts Data.zip, prepares the folders and builds
    // the registries, showing its messages through showMessage.
    [[nodiscard]] StartupOutcome OpenThis(const StartupPaths& paths,
                                          const MessageSink& showMessage);

    // The same with another archive than the Data.zip beside the program.
    [[nodiscard]] StartupOutcome OpenThis(const QString& archive, const StartupPaths& paths,
                                          const MessageSink& showMessage);

    // Builds the registries from an extracted "Data" folder (which holds
    // "Manuscripts" and "Correspondances"): DataMissing, after the message
    // "Error: ThisAp/OpenThis", when it is not a folder.
    [[nodiscard]] StartupOutcome LoadData(const QString& dataFolder,
                                          const MessageSink& showMessage);

    // Quit: deletes the "Data" folder that OpenThis extracted, with its
    // contents, unless another running instance still reads it.
    void Close();

private:
    std::unique_ptr<InstanceLock> lock_;
};

} // namespace corvane

#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace corvane {

// Where start-up looks for things. The window and the command line take the
// real locations (StartupPaths::system()); tests point them at a QTemporaryDir.
struct StartupPaths {
    QString programFolder;   // holds Data.zip in a build folder
    QStringList dataFolders; // the installed data folders, searched when programFolder has none
    QString tempFolder;      // per-user private temporary folder; receives "CorvaneData"
    QString preferencesRoot; // per-user configuration folder; receives "Belmor_SoftWare"

    // The real locations for the running program. Fails (returns nullopt with a
    // message in *error) when no private temporary folder can be had.
    static std::optional<StartupPaths> system(QString* error);

    // Where Data.zip and the resources folder are looked for, in this order:
    // programFolder, then dataFolders, each once.
    [[nodiscard]] QStringList searchFolders() const;

    // The running program's folder followed by the installed data folders:
    // the data folder of the installation prefix the program lies in, then
    // "corvane" in each application data location (/usr/share/corvane...).
    [[nodiscard]] static QStringList programSearchFolders();
};

} // namespace corvane

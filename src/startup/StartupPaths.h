#pragma once

#include <QString>
#include <optional>

namespace corvane {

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

} // namespace corvane

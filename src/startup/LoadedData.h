#pragma once

#include "base/LoadProblem.h"
#include "base/TextDic.h"
#include "correspondence/Correspondance.h"
#include "witness/ManuscriptObj.h"

#include <QList>
#include <QString>
#include <memory>

namespace corvane {

class StartupReporter;
class WitnessLoader;

// What start-up loads of a data set: all of it, or only what a search of the
// texts reads (each witness's text and its maps to the reference edition; no
// line lists of the laisses, no correspondence tables), for a command-line
// run that answers one search and ends.
enum class DataScope { Everything, Search };

// The data set as start-up loaded it from an extracted "Data" folder: the
// witnesses, their descriptions and the correspondence tables, with the
// problems met on the way. Built once, then shared read-only (const) by the
// reading session and every feature over the data; nothing changes it later.
struct LoadedData {
    QString DataFolder;            // the "Data" folder loaded
    QString CorrespondancesFolder; // its "Correspondances"
    QString ManuscriptsFolder;     // its "Manuscripts"

    TextDic<std::shared_ptr<const ManuscriptObj>> ManuscriptDic; // siglum -> witness
    TextDic<QString> DescriptionDic;                             // siglum -> description
    QList<Correspondance> Correspondances;                       // in file-name order

    // Faults found while loading the witnesses, reported together after start-up.
    LoadProblems Problems;

    // The witness stored under the siglum, or null.
    [[nodiscard]] const ManuscriptObj* manuscript(QStringView siglum) const;

    // Loads the witnesses, the tables and the descriptions from dataFolder
    // (which must be a folder). An unreadable table is reported through
    // showMessage as it is met; witness problems are collected in Problems.
    [[nodiscard]] static std::shared_ptr<const LoadedData> load(const QString& dataFolder,
                                                                const MessageSink& showMessage);

    // The same result, the messages in the same order, with the witnesses
    // taken from a loader that reads them beside this thread (which reads the
    // tables meanwhile). reporter (may be null) hears of the tables.
    [[nodiscard]] static std::shared_ptr<const LoadedData>
    load(const QString& dataFolder, const MessageSink& showMessage, WitnessLoader& witnesses,
         StartupReporter* reporter = nullptr, DataScope scope = DataScope::Everything);

    // The "Manuscripts" folder of a "Data" folder, as load() names it.
    [[nodiscard]] static QString manuscriptsFolderOf(const QString& dataFolder);
};

} // namespace corvane

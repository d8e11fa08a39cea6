#include "startup/LoadedData.h"

#include "startup/StartupProgress.h"
#include "startup/WitnessLoader.h"
#include "startup/WitnessRegistry.h"

#include <QDir>

namespace corvane {

namespace {

std::shared_ptr<LoadedData> emptyData(const QString& dataFolder) {
    auto data = std::make_shared<LoadedData>();
    data->DataFolder = dataFolder;
    data->CorrespondancesFolder = QDir(dataFolder).filePath(QStringLiteral("Correspondances"));
    data->ManuscriptsFolder = LoadedData::manuscriptsFolderOf(dataFolder);
    return data;
}

} // namespace

const ManuscriptObj* LoadedData::manuscript(QStringView siglum) const {
    const auto* found = ManuscriptDic.find(siglum);
    return found ? found->get() : nullptr;
}

QString LoadedData::manuscriptsFolderOf(const QString& dataFolder) {
    return QDir(dataFolder).filePath(QStringLiteral("Manuscripts"));
}

std::shared_ptr<const LoadedData> LoadedData::load(const QString& dataFolder,
                                                   const MessageSink& showMessage) {
    auto data = emptyData(dataFolder);
    // Witnesses first, then the tables, then the descriptions, so messages
    // come in the order a user of earlier versions knows.
    MakeManuscriptDic(*data);
    TreatDataOrig(data->CorrespondancesFolder, data->Correspondances, showMessage);
    FillDescriptionDic(*data);
    return data;
}

std::shared_ptr<const LoadedData> LoadedData::load(const QString& dataFolder,
                                                   const MessageSink& showMessage,
                                                   WitnessLoader& witnesses,
                                                   StartupReporter* reporter, DataScope scope) {
    auto data = emptyData(dataFolder);
    // Witness problems are only collected, never shown while loading, so the
    // tables' messages keep their place while the witnesses load beside them.
    if (reporter)
        reporter->report(StartupPhase::LoadingTables, 0, 1);
    if (scope == DataScope::Everything)
        TreatDataOrig(data->CorrespondancesFolder, data->Correspondances, showMessage);
    if (reporter)
        reporter->report(StartupPhase::LoadingTables, 1, 1);
    witnesses.finish(*data);
    FillDescriptionDic(*data);
    return data;
}

} // namespace corvane

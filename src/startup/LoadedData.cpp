#include "startup/LoadedData.h"

#include "startup/WitnessRegistry.h"

#include <QDir>

namespace corvane {

const ManuscriptObj* LoadedData::manuscript(QStringView siglum) const {
    const auto* found = ManuscriptDic.find(siglum);
    return found ? found->get() : nullptr;
}

std::shared_ptr<const LoadedData> LoadedData::load(const QString& dataFolder,
                                                   const MessageSink& showMessage) {
    auto data = std::make_shared<LoadedData>();
    data->DataFolder = dataFolder;
    data->CorrespondancesFolder = QDir(dataFolder).filePath(QStringLiteral("Correspondances"));
    data->ManuscriptsFolder = QDir(dataFolder).filePath(QStringLiteral("Manuscripts"));
    // Witnesses first, then the tables, then the descriptions, so messages
    // come in the order a user of earlier versions knows.
    MakeManuscriptDic(*data);
    TreatDataOrig(data->CorrespondancesFolder, data->Correspondances, showMessage);
    FillDescriptionDic(*data);
    return data;
}

} // namespace corvane

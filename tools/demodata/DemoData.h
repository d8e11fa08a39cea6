#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace corvane::demodata {

struct WitnessSummary {
    QString siglum;
    qint64 laisses = 0;
    qint64 verses = 0;
    bool hasText = true;
};

struct TableSummary {
    QString name;
    qint64 rows = 0;
};

struct DataSetSummary {
    QList<WitnessSummary> witnesses;
    QList<TableSummary> tables;
    QStringList files; // written, relative to the root folder: "Data/..."
};

// Writes the invented data set below root, laid out as the archive holds it:
// Data/Manuscripts/<siglum>/{Texte,LV,VL,MV,ML}.txt for the seven witnesses
// (V7 without Texte.txt) and Data/Correspondances/<table>.txt. The same scale
// always gives byte-identical files. Files of those names are replaced; other
// files under root are left alone. scale must be at least 1.
[[nodiscard]] bool writeDataSet(const QString& root, int scale, DataSetSummary* summary,
                                QString* error);

} // namespace corvane::demodata

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace corvane::demodata {

// Packs files (paths relative to root, which become the entry names, e.g.
// "Data/Manuscripts/P/LV.txt") into a new archive at archivePath, each entry
// deflated and encrypted with AES-256 under password, with one fixed
// modification time. libzip streams each file from disk while it writes the
// archive, so the size of the data set does not bound memory. The AES salt
// is random, so two archives of the same files differ in their bytes while
// extracting to the same files.
[[nodiscard]] bool packArchive(const QString& root, const QStringList& files,
                               const QString& archivePath, const QByteArray& password,
                               QString* error);

} // namespace corvane::demodata

#include "editor/PackFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <algorithm>

namespace corvane {

namespace {

// Translated in the context "PackFiles", shared with the other files of its kind.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(PackFiles)
};

} // namespace

std::optional<QStringList> ListPackedFiles(const QString& folder, QString* error) {
    const QDir root(QFileInfo(folder).absoluteFilePath());
    QStringList files;
    // Links are listed, never followed: each is refused below.
    QDirIterator it(root.path(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo entry = it.nextFileInfo();
        const QString name = QDir::toNativeSeparators(entry.filePath());
        if (entry.isSymLink()) {
            *error = Tr::tr("%1 is a symbolic link: the data folder must hold only plain files and "
                            "folders")
                         .arg(name);
            return std::nullopt;
        }
        if (entry.isDir())
            continue;
        if (!entry.isFile()) {
            *error = Tr::tr("%1 is not a plain file (a pipe, socket or device)").arg(name);
            return std::nullopt;
        }
        files.append(root.relativeFilePath(entry.filePath()));
    }
    // Byte order of the UTF-8 names: the same on every system and locale.
    std::sort(files.begin(), files.end(),
              [](const QString& a, const QString& b) { return a.toUtf8() < b.toUtf8(); });
    return files;
}

} // namespace corvane

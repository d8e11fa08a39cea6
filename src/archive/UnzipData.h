#pragma once

#include <QString>

namespace corvane {

// Extracts every file entry of the archive into targetFolder (which must
// exist), opening each with the password. Entries whose names begin with
// "__MACOSX" and folder entries write no file; an entry that will not open is
// skipped. Names that could lead outside the target (".." components, drive
// letters, backslashes) are refused, and nothing is written through a symbolic
// link. Returns false only when an output file or folder cannot be created;
// *errorString then names the path and the cause.
[[nodiscard]] bool UnzipData(const QString& archive, const QString& targetFolder,
                             const QString& password, QString* errorString = nullptr);

// The path that an entry name designates below baseFolder, after creating the
// missing folders on the way (never the item itself). Empty fields add no
// folder, so leading, doubled and trailing slashes are harmless. Returns an
// empty string, with *errorString set, when the name is refused or a folder
// cannot be created.
[[nodiscard]] QString GetPath(const QString& baseFolder, const QString& entryName,
                              QString* errorString = nullptr);

} // namespace corvane

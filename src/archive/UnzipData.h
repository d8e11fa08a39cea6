#pragma once

#include <QString>

namespace corvane {

// Extracts every file entry of the archive into targetFolder (which must
// exist), opening each with the password, in the archive's order. Entries
// whose names begin with "__MACOSX" and folder entries write no file, but the
// folders on their way are made; an entry that will not open is skipped. Each
// file replaces any item of its name whole (written beside it, then renamed
// over). Names that could lead outside the target (".." fields, a drive
// letter, backslashes) are refused and skipped; "." fields count as empty.
// Nothing is written through a symbolic link: a link where a folder is needed
// (the target folder included) is an error, a link where a file goes is
// replaced. A read that fails ends the entry's file where it stands, as the
// end of the entry does. Returns false, and stops, only when an output file
// or folder cannot be created or written; *errorString then says which and
// why in one sentence.
[[nodiscard]] bool UnzipData(const QString& archive, const QString& targetFolder,
                             const QString& password, QString* errorString = nullptr);

// The path that an entry name designates below baseFolder ("/" separated),
// after creating the missing folders on the way (never the item itself).
// Empty and "." fields add no folder, so leading, doubled and trailing slashes
// are harmless. Returns an empty string, with *errorString set, when the name
// is refused or a folder cannot be created.
[[nodiscard]] QString GetPath(const QString& baseFolder, const QString& entryName,
                              QString* errorString = nullptr);

} // namespace corvane

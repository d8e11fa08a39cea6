#pragma once

#include "archive/ExtractionReport.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace corvane {

// Extracts every file entry of the archive into targetFolder (which must
// exist), opening each with the password, in the archive's order. Entries
// whose names begin with "__MACOSX" and folder entries write no file, but the
// folders on their way are made. Each file replaces any item of its name
// whole (written beside it, then renamed over). Names that could lead outside
// the target (".." fields, a drive letter, backslashes) are refused; "."
// fields count as empty. Nothing is written through a symbolic link: a link
// where a folder is needed (the target folder included) is an error, a link
// where a file goes is replaced.
//
// An entry that will not open, or whose data fails a read, its CRC check or
// its AES authentication code, gives no file: a file of its name left by an
// earlier run is removed, so damaged data is never read as text. The one
// error taken as the end of the data is the CRC error libzip 1.7.3 reports
// after the last byte of AE-2 entries (AES, as 7-Zip and WinZip write them,
// with 0 in the CRC field): accepted only for an AES entry whose whole stated
// size was read and whose authentication code, checked here, matches.
// An entry that expands beyond its stated size, or beyond 100 times its
// compressed size plus 1 MiB, is damaged too, and stopped there: no data
// file compresses so well, and a "deflate bomb" must not fill the disk.
//
// With onlyFolder set, only the entries inside the folder of that name at the
// top of the archive are extracted; every other one is skipped (reason
// Outside) and makes no folder, so nothing else the target folder holds can
// be reached by an entry name. "__MACOSX" entries are then only logged.
//
// Files are created readable by the user alone and folders enterable by the
// user alone. The report lists what was written and what was skipped with
// the reason; extraction stops only when an output file or folder cannot be
// created or written (report.writeError says which and why in one sentence).
//
// entryDone, when set, is called once each entry has been dealt with (written,
// skipped or left out), with its index, the number of entries and its name,
// so a caller can show progress or use what is already on disk. Returning
// false stops the extraction there (report.cancelled).
//
// stopRequested, when set, is asked between the pieces of each entry: a
// large entry takes seconds, and a stop must not wait for its end. When it
// answers true the entry being written is discarded and extraction stops
// there (report.cancelled).
using EntryDone = std::function<bool(qsizetype index, qsizetype count, const QString& name)>;
using StopCheck = std::function<bool()>;
[[nodiscard]] ExtractionReport UnzipData(const QString& archive, const QString& targetFolder,
                                         const QString& password,
                                         const QString& onlyFolder = QString(),
                                         const EntryDone& entryDone = {},
                                         const StopCheck& stopRequested = {});

// The names of the archive's entries in the archive's order (what entryDone
// counts), or an empty list when it does not open.
[[nodiscard]] QStringList ArchiveEntryNames(const QString& archive);

// The path that an entry name designates below baseFolder ("/" separated),
// after creating the missing folders on the way (never the item itself).
// Empty and "." fields add no folder, so leading, doubled and trailing slashes
// are harmless. Returns an empty string, with *errorString set, when the name
// is refused or a folder cannot be created.
[[nodiscard]] QString GetPath(const QString& baseFolder, const QString& entryName,
                              QString* errorString = nullptr);

} // namespace corvane

#pragma once

#include <QByteArray>
#include <QString>

namespace corvane::test {

// Overwrites up to count bytes in the middle of one entry's stored data in an
// archive file, as a bad disk or a broken copy would, leaving the headers and
// the rest of the archive intact. The encryption header at the start of the
// data and the authentication code at its end are spared. Returns false,
// with a warning, when the entry is not found or the file cannot be written.
bool damageEntry(const QString& archive, const QString& entryName, qsizetype count);

// Flips one bit in the middle of one entry's stored data (sparing the same
// headers and code as damageEntry): the smallest damage, which a cipher in
// counter mode passes on to the same bit of the plain data.
bool flipBitInEntry(const QString& archive, const QString& entryName);

// Writes another expanded size for one entry into its local header and its
// central directory record, as an archive that lies about its content does.
bool setStatedSize(const QString& archive, const QString& entryName, quint32 size);

// The first part of a file: an archive cut short.
bool truncateFile(const QString& path, double keptShare);

} // namespace corvane::test

#pragma once

#include <QByteArray>
#include <QString>

namespace corvane::test {

// Writes a file below root, creating its folders; the content is written as
// raw bytes (so tests control line ends and byte-order marks exactly).
// Returns the absolute path. Fails the calling test through qFatal on I/O error.
QString writeFile(const QString& root, const QString& relativePath, const QByteArray& content);

// The bytes of a file; empty when it cannot be read.
QByteArray readFile(const QString& path);

// Writes a small, consistent data set below root, laid out as the archive's
// "Data" folder: Data/Manuscripts/<siglum>/{Texte,LV,VL,MV,ML}.txt for the
// seven witnesses and Data/Correspondances/PTL.txt. Witness P has five
// laisses of three verses each (laisse n holds verses 3n-2..3n, its own
// numbering equals the reference numbering plus 0 for P); see the .cpp for
// the exact content, which tests may rely on.
void writeSmallDataSet(const QString& root);

} // namespace corvane::test

#pragma once

#include <QString>

namespace corvane::bench {

// A data set that holds another's text exactly `times` times over, so that a
// measure at "ten times the text" is compared with ten times the same work:
// the copies follow one another along the reference numbering, each
// renumbered past the one before (its own and reference laisses, its verses,
// the lines its laisses list, its folios, the tables' entries), so that
// every laisse, verse and place is distinct and the copies read alike.
// Reads the "Data" folder source and writes the "Data" folder target
// (Manuscripts/<siglum>/{Texte,LV,VL,MV,ML}.txt, Correspondances/*.txt;
// any other file is copied as it is). Fields that are not whole numbers,
// zeros ("no laisse") and empty table entries are kept as they stand.
[[nodiscard]] bool WriteRepeatedDataSet(const QString& source, const QString& target, int times,
                                        QString* error);

} // namespace corvane::bench

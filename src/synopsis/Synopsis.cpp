/*
 * Helpers of the synopsis types: listing a column's folios, looking up a column by siglum without
 * regard to case, and naming a variant kind.
 */
#include "synopsis/Synopsis.h"

namespace corvane {

using namespace Qt::Literals::StringLiterals;

QStringList SynopsisColumn::folios() const {
    QStringList folios;
    for (const SynopsisLine& line : lines)
        if (!line.folio.isEmpty() && !folios.contains(line.folio))
            folios.append(line.folio);
    return folios;
}

qsizetype Synopsis::columnOf(QStringView siglum) const {
    // Linear scan; the first match wins if two columns differ only in case.
    for (qsizetype i = 0; i < columns.size(); ++i)
        if (columns.at(i).witness.compare(siglum, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

const SynopsisColumn* Synopsis::baseColumn() const {
    const qsizetype at = columnOf(base);
    // Null when base names no column, as with an empty base.
    return at < 0 ? nullptr : &columns.at(at);
}

QString VariantKindName(VariantKind kind) {
    // Any kind other than Orthographic is named substantive.
    return kind == VariantKind::Orthographic ? u"orthographic"_s : u"substantive"_s;
}

} // namespace corvane

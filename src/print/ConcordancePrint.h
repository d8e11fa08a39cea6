#pragma once

#include "concordance/Concordance.h"
#include "print/PrintedPages.h"

namespace corvane {

// A concordance on pages: what was searched and the counts above, then one
// row per occurrence in the order shown, its place, the words before (to the
// right of their column), the match (centred, bold) and the words after.
[[nodiscard]] std::unique_ptr<PrintedPages>
ConcordancePages(const QString& query, const Concordance& concordance,
                 const QList<qsizetype>& positions, const QStringList& witnesses = {});

} // namespace corvane

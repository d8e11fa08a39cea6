#pragma once

#include "apparatus/Apparatus.h"

#include <QList>
#include <QPageSize>
#include <QString>
#include <utility>

namespace corvane {

// Which verses each page of a PDF holds: (laisse, verse) indices.
struct ApparatusPdfLayout {
    QList<QList<std::pair<qsizetype, qsizetype>>> pages;
};

// Writes the apparatus as a printable proof for an editor without TeX: the
// verses numbered as the base numbers them, each page's notes at its foot
// (the main apparatus, then the orthographic one), one paragraph of notes per
// verse and tier. Pages fill verse by verse; a verse whose notes do not fit
// starts a new page. Drawn with QTextDocument on a QPdfWriter, so it needs a
// QGuiApplication. The file is written whole or not at all.
[[nodiscard]] bool WriteApparatusPdf(const Apparatus& apparatus, const QString& path,
                                     QString* error, ApparatusPdfLayout* layout = nullptr,
                                     const QPageSize& pageSize = QPageSize(QPageSize::A4));

} // namespace corvane

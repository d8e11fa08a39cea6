#pragma once

#include "facsimile/FacsimileSource.h"

#include <QImage>
#include <QStringList>
#include <atomic>

namespace corvane {

// The verses' lines cut from their folio: each zone of the verses in the
// folio's order, stacked from top to bottom with a thin gap (a verse written
// over two lines gives two pieces); the whole folio when none of the verses
// has a zone. The same cut serves the command line and the synopsis.
[[nodiscard]] bool CutVerseStrip(const FacsimileSource& source, const Folio& folio,
                                 const QStringList& verses, QImage* strip, QString* error,
                                 const std::atomic_bool* cancel = nullptr);

// Pieces stacked from top to bottom on white, gap pixels apart.
[[nodiscard]] QImage StackImages(const QList<QImage>& pieces, int gap = 4);

} // namespace corvane

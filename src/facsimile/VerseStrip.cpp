/*
 * Cuts the zones of the given verses from a folio through the facsimile source and stacks the
 * pieces into one image, or loads the whole folio when none of the verses has a zone.
 */
#include "facsimile/VerseStrip.h"

#include <QPainter>

namespace corvane {

QImage StackImages(const QList<QImage>& pieces, int gap) {
    int width = 0;
    int height = 0;
    for (const QImage& piece : pieces) {
        width = std::max(width, piece.width());
        // The gap goes only between pieces: pieces 100 and 50 pixels high with a gap of 4 make an
        // image 154 pixels high.
        height += piece.height() + (height > 0 ? gap : 0);
    }
    // No pieces, or only empty ones, give a null image.
    if (width == 0 || height == 0)
        return {};
    QImage stacked(width, height, QImage::Format_RGB32);
    stacked.fill(Qt::white);
    QPainter painter(&stacked);
    int y = 0;
    for (const QImage& piece : pieces) {
        painter.drawImage(0, y, piece);
        y += piece.height() + gap;
    }
    return stacked;
}

bool CutVerseStrip(const FacsimileSource& source, const Folio& folio, const QStringList& verses,
                   QImage* strip, QString* error, const std::atomic_bool* cancel) {
    const QList<QRect> zones = folio.zonesOf(verses);
    if (zones.isEmpty())
        return source.loadImage(folio, {}, 0, strip, error, cancel);
    QList<QImage> pieces;
    for (const QRect& zone : zones) {
        QImage piece;
        // The first zone that fails ends the cut; its error stands and *strip is left as it was.
        if (!source.loadImage(folio, zone, 0, &piece, error, cancel))
            return false;
        pieces.append(piece);
    }
    *strip = StackImages(pieces);
    return true;
}

} // namespace corvane

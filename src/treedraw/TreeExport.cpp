/*
 * Draws a tree through TreePainter onto an SVG generator or a white PNG image and writes the
 * result to the given device. The caller picks the width within fixed bounds. The height is the
 * painter's height rounded up, so the bottom row and the foot are not cut off.
 */
#include "treedraw/TreeExport.h"

#include "treedraw/TreePainter.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <cmath>

namespace corvane {

bool TreeExport::write(const PhyloTree& tree, const QString& caption, Format format, int width,
                       QIODevice& out, QString* error) {
    // The width is checked before anything is drawn; only 240 to 8000 pixels pass.
    if (width < MinimumWidth || width > MaximumWidth) {
        *error = QCoreApplication::translate("Tradition", "The width must be %1 to %2 pixels.")
                     .arg(MinimumWidth)
                     .arg(MaximumWidth);
        return false;
    }
    const TreePainter painter(tree, caption);
    // ceil rounds a height of 300.5 up to 301, so the foot fits inside the picture.
    const int height = int(std::ceil(painter.height()));
    const QRectF area(0, 0, width, height);
    if (format == Format::Svg) {
        QSvgGenerator svg;
        svg.setOutputDevice(&out);
        svg.setSize(QSize(width, height));
        // The view box equals the pixel size, so the painter's coordinates are pixels in both
        // forms.
        svg.setViewBox(area);
        svg.setTitle(caption);
        QPainter p;
        // begin fails when the generator cannot write to its device, and that failure is reported
        // as the SVG error.
        if (!p.begin(&svg)) {
            *error = QCoreApplication::translate("Tradition", "The SVG could not be written.");
            return false;
        }
        painter.paint(p, area);
        p.end();
        return true;
    }
    // The image is filled white first; paint() then covers the area with the ink's ground, which
    // is white by default.
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    painter.paint(p, area);
    p.end();
    // The PNG is encoded into the device only after painting has ended; a device that refuses the
    // bytes makes save fail.
    if (!image.save(&out, "PNG")) {
        *error = QCoreApplication::translate("Tradition", "The PNG could not be written.");
        return false;
    }
    return true;
}

} // namespace corvane

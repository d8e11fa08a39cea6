/*
 * Exports a PoemMap at a given width by laying out all places with MapLayout::whole and drawing
 * them with MapPainter. The drawing goes either into an SVG built of named, titled parts (the
 * ruler, one per band, the legend) or into a white image encoded as PNG. The height is the ruler,
 * the bands and the legend together. write checks the width and writes through a QSaveFile,
 * committing only when drawing and encoding succeed.
 */
#include "mapdraw/MapExport.h"

#include "mapdraw/MapLayout.h"
#include "mapdraw/MapPainter.h"
#include "mapdraw/MapSvgDocument.h"
#include "mapdraw/MapTexts.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>
#include <cmath>

namespace corvane {

using namespace Qt::Literals::StringLiterals;

namespace {

// A siglum as part of an XML id: letters, digits, "-" and "_" kept, others "_".
QString svgId(QString siglum) {
    // Non-ASCII letters pass isLetterOrNumber, so the code-point test replaces them too: "Ms. Ä"
    // becomes "Ms___".
    for (QChar& c : siglum)
        if (!(c.isLetterOrNumber() || c == u'-' || c == u'_') || c.unicode() > 127)
            c = u'_';
    return siglum;
}

} // namespace

std::optional<MapExport::Format> MapExport::formatNamed(QStringView name) {
    if (name.compare(u"svg", Qt::CaseInsensitive) == 0)
        return Format::Svg;
    if (name.compare(u"png", Qt::CaseInsensitive) == 0)
        return Format::Png;
    return std::nullopt;
}

std::optional<MapExport::Format> MapExport::formatOfFile(const QString& path) {
    // The suffix follows the last dot: "map.SVG" gives Svg, and a name without a suffix gives
    // none.
    return formatNamed(QFileInfo(path).suffix());
}

int MapExport::heightFor(const PoemMap& map, int width) {
    // Example: three bands give 28 + 3 × 48 + 92 = 264 pixels.
    return int(std::ceil(MapLayout::whole(map, width).bandsHeight() + MapLayout::LegendHeight));
}

bool MapExport::writeSvg(const PoemMap& map, int width, QIODevice& out, QString* error) {
    const MapLayout layout = MapLayout::whole(map, width);
    const MapPainter painter(layout);
    MapSvgDocument document(QSize(width, heightFor(map, width)), MapTexts::documentTitle(),
                            MapTexts::documentDescription());
    // Each part gets its top and height on the page, and its drawing is made from y = 0. paintBand
    // and paintLegend draw that way, so each band passes its own top.
    document.addPart(u"ruler"_s, MapTexts::rulerTitle(), 0, MapLayout::RulerHeight,
                     [&](QPainter& p) { painter.paintRuler(p); });
    for (int band = 0; band < map.bands.size(); ++band)
        document.addPart(u"band-"_s + svgId(map.bands.at(band).siglum),
                         MapTexts::bandTitle(map.bands.at(band)), layout.bandTop(band),
                         MapLayout::BandHeight, [&](QPainter& p) { painter.paintBand(p, band); });
    document.addPart(u"legend"_s, MapTexts::tr("Legend"), layout.bandsHeight(),
                     MapLayout::LegendHeight, [&](QPainter& p) {
                         // An export marks no current place.
                         MapPainter::paintLegend(p, QRectF(0, 0, width, MapLayout::LegendHeight),
                                                 false);
                     });
    return document.write(out, error);
}

bool MapExport::writePng(const PoemMap& map, int width, QIODevice& out, QString* error) {
    QImage image(width, heightFor(map, width), QImage::Format_RGB32);
    // The image is null when its pixels cannot be allocated, as at a very large width times
    // height.
    if (image.isNull()) {
        *error = MapTexts::tr("Not enough memory for an image of %1 pixels across.").arg(width);
        return false;
    }
    // A new image's pixels are uninitialised, so the ground is filled before drawing.
    image.fill(Qt::white);
    {
        const MapLayout layout = MapLayout::whole(map, width);
        QPainter painter(&image);
        MapPainter(layout).paintAll(painter);
        MapPainter::paintLegend(
            painter, QRectF(0, layout.bandsHeight(), width, MapLayout::LegendHeight), false);
    }
    QImageWriter writer(&out, "png");
    if (!writer.write(image)) {
        *error = writer.errorString();
        return false;
    }
    return true;
}

bool MapExport::write(const PoemMap& map, Format format, int width, const QString& path,
                      QString* error) {
    // The width is checked before the file is opened, so a bad width creates nothing.
    if (width < MinimumWidth || width > MaximumWidth) {
        *error = MapTexts::tr("The width must lie between %1 and %2 pixels.")
                     .arg(MinimumWidth)
                     .arg(MaximumWidth);
        return false;
    }
    // QSaveFile writes aside and replaces the path only on commit, so a failure leaves any earlier
    // file in place.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = MapTexts::tr("Cannot write %1: %2")
                     .arg(QDir::toNativeSeparators(path), file.errorString());
        return false;
    }
    const bool written = format == Format::Svg ? writeSvg(map, width, file, error)
                                               : writePng(map, width, file, error);
    if (!written) {
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        *error = MapTexts::tr("Cannot write %1: %2")
                     .arg(QDir::toNativeSeparators(path), file.errorString());
        return false;
    }
    return true;
}

} // namespace corvane

/*
 * Reads an Image API info.json into an IiifImageService and turns a wanted region and width into
 * image addresses. parse takes the version 3 "id" and falls back to the version 2 "@id". It keeps
 * only bounded tile sizes, scale factors and listed sizes, sorted ascending, so requestsFor can
 * scan them in order. requestsFor picks by level: one scaled region at level 1 or 2; at level 0,
 * one listed whole-image size when there are no tiles, otherwise a grid of tiles at a single scale
 * factor, each address built by regionUrl.
 */
#include "facsimile/IiifImageService.h"

#include "facsimile/IiifManifest.h"
#include "facsimile/ZonesFile.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cmath>

namespace corvane {

using namespace Qt::Literals::StringLiterals;

namespace {

// Translated in the context "Facsimile", shared with the other files of its kind.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(Facsimile)
};

// Only the first element of an array profile is read. "…/image/2/level1.json" gives 1, and a text
// naming no level gives -1.
int levelOf(const QJsonValue& profile) {
    // Version 3: "level0"; version 2: ["http://iiif.io/api/image/2/level0.json", {...}].
    const QString text = profile.isArray() ? profile.toArray().at(0).toString()
                                           : profile.toString();
    for (int level : {0, 1, 2})
        if (text.contains(u"level%1"_s.arg(level)))
            return level;
    return -1;
}

// Positive and no larger than the bound ZonesFile uses for coordinates.
bool sane(int value) {
    return value > 0 && value <= ZonesFile::MaximumCoordinate;
}

} // namespace

bool IiifImageService::parse(QByteArrayView json, const QString& name, IiifImageService* service,
                             QString* error) {
    *service = IiifImageService();
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json.toByteArray(), &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        *error = Tr::tr("%1, %2: %3")
                     .arg(name, TextPlace(json, parseError.offset), parseError.errorString());
        return false;
    }
    // A document that is not an object yields an empty object here, which then fails on the
    // missing id.
    const QJsonObject root = document.object();
    QString id = root.value(u"id"_s).toString();
    // The version follows which key holds the address: "id" means 3, "@id" means 2.
    service->version = 3;
    if (id.isEmpty()) {
        id = root.value(u"@id"_s).toString();
        service->version = 2;
    }
    service->id = QUrl(id);
    service->level = levelOf(root.value(u"profile"_s));
    service->size = QSize(root.value(u"width"_s).toInt(), root.value(u"height"_s).toInt());
    if (!service->id.isValid() || id.isEmpty()) {
        *error = Tr::tr("%1: id: the image service has no address").arg(name);
        return false;
    }
    if (service->level < 0) {
        *error = Tr::tr("%1: profile: not a IIIF Image API level (level0, level1 or level2)").arg(name);
        return false;
    }
    if (!sane(service->size.width()) || !sane(service->size.height())) {
        *error = Tr::tr("%1: width: the image has no usable width and height").arg(name);
        return false;
    }
    const QJsonObject tiles = root.value(u"tiles"_s).toArray().at(0).toObject();
    const int tileWidth = tiles.value(u"width"_s).toInt();
    // A tile that gives only a width is taken as square.
    const int tileHeight = tiles.value(u"height"_s).toInt(tileWidth);
    // This applies only when a tile width is given; without a tiles entry, tile stays empty.
    if (tiles.contains(u"width"_s) && (tileWidth < MinimumTile || tileHeight < MinimumTile)) {
        *error = Tr::tr("%1: tiles: tiles of fewer than %2 pixels a side are not fetched")
                     .arg(name)
                     .arg(MinimumTile);
        return false;
    }
    // Scale factors are kept only with a usable tile. Without any usable factor the tiles are read
    // at full scale (factor 1).
    if (sane(tileWidth) && sane(tileHeight)) {
        service->tile = QSize(tileWidth, tileHeight);
        for (const QJsonValue& factor : tiles.value(u"scaleFactors"_s).toArray())
            if (const int f = factor.toInt(); f > 0 && f <= 1024)
                service->scaleFactors.append(f);
        if (service->scaleFactors.isEmpty())
            service->scaleFactors.append(1);
        std::sort(service->scaleFactors.begin(), service->scaleFactors.end());
    }
    for (const QJsonValue& value : root.value(u"sizes"_s).toArray()) {
        const QSize size(value.toObject().value(u"width"_s).toInt(),
                         value.toObject().value(u"height"_s).toInt());
        if (sane(size.width()) && sane(size.height()))
            service->sizes.append(size);
    }
    std::sort(service->sizes.begin(), service->sizes.end(),
              [](QSize a, QSize b) { return a.width() < b.width(); });
    // Level 0 cannot scale on request, so it is useful only with fixed tiles or sizes to choose
    // from.
    if (service->level == 0 && service->tile.isEmpty() && service->sizes.isEmpty()) {
        *error = Tr::tr("%1: a level 0 image service must list its tiles or sizes").arg(name);
        return false;
    }
    return true;
}

QUrl IiifImageService::infoUrl(const QUrl& base) {
    QString text = base.toString();
    while (text.endsWith(u'/'))
        text.chop(1);
    return QUrl(text + u"/info.json"_s);
}

QUrl IiifImageService::regionUrl(QRect region, QSize pixels) const {
    QString base = id.toString();
    while (base.endsWith(u'/'))
        base.chop(1);
    // The region is written as "full" only when it equals the whole image.
    const QString regionText = region == QRect(QPoint(0, 0), size)
                                   ? u"full"_s
                                   : u"%1,%2,%3,%4"_s.arg(region.x())
                                         .arg(region.y())
                                         .arg(region.width())
                                         .arg(region.height());
    // Version 3 writes the height too; version 2 only the width.
    const QString sizeText = version >= 3 ? u"%1,%2"_s.arg(pixels.width()).arg(pixels.height())
                                          : u"%1,"_s.arg(pixels.width());
    // A version 3 region 0,0,1000,500 at 500×250 ends in "/0,0,1000,500/500,250/0/default.jpg";
    // version 2 writes "/500,/" for the size.
    return QUrl(u"%1/%2/%3/0/default.jpg"_s.arg(base, regionText, sizeText));
}

QList<IiifImageService::Request> IiifImageService::requestsFor(QRect region, int width,
                                                               double* scale) const {
    const QRect whole(QPoint(0, 0), size);
    // The region is clipped to the image; if nothing is left, no requests are made.
    region = region.isEmpty() ? whole : region.intersected(whole);
    QList<Request> requests;
    if (region.isEmpty())
        return requests;
    // Clamping to the region's width means an answer is never scaled up.
    width = std::clamp(width, 1, region.width());
    if (level >= 1) {
        // A 4000×3000 region at width 2000 asks for 2000×1500, at a scale of 2.
        const QSize pixels(width, std::max(1, int(std::lround(double(region.height()) * width /
                                                               region.width()))));
        *scale = double(region.width()) / width;
        requests.append({regionUrl(region, pixels), region, pixels});
        return requests;
    }
    if (tile.isEmpty()) {
        // The smallest listed size at least as wide as wanted, else the largest.
        QSize chosen = sizes.last();
        for (const QSize candidate : sizes)
            if (double(candidate.width()) * region.width() / size.width() >= width) {
                chosen = candidate;
                break;
            }
        *scale = double(size.width()) / chosen.width();
        requests.append({regionUrl(whole, chosen), whole, chosen});
        return requests;
    }
    // The largest scale factor that still gives the width asked for.
    int factor = scaleFactors.first();
    for (const int candidate : scaleFactors)
        if ((region.width() + candidate - 1) / candidate >= width)
            factor = candidate;
    *scale = factor;
    // At factor f, one tile covers tile × f full-image pixels; 64 bits keep the product from
    // overflowing.
    const qint64 spanX = qint64(tile.width()) * factor;
    const qint64 spanY = qint64(tile.height()) * factor;
    // These are the tile indices from the region's left edge to its right, inclusive: left 300 and
    // right 1299 with a span of 1024 cover indices 0 and 1, so two columns.
    const qint64 columns = (region.right() / spanX) - (region.left() / spanX) + 1;
    const qint64 rows = (region.bottom() / spanY) - (region.top() / spanY) + 1;
    if (columns * rows > MaximumRequests)
        return requests;
    // Starting at the grid line at or before the region's edge keeps each request on the service's
    // own tile grid.
    for (qint64 y = region.top() / spanY * spanY; y <= region.bottom(); y += spanY)
        for (qint64 x = region.left() / spanX * spanX; x <= region.right(); x += spanX) {
            // Cells in the last row and column are clipped to the image and may be smaller than a
            // span.
            const QRect cell = QRect(int(x), int(y), int(std::min<qint64>(spanX, whole.width())),
                                     int(std::min<qint64>(spanY, whole.height())))
                                   .intersected(whole);
            // Rounded up: a cell 1001 wide at factor 4 gives 251 pixels.
            const QSize pixels((cell.width() + factor - 1) / factor,
                               (cell.height() + factor - 1) / factor);
            requests.append({regionUrl(cell, pixels), cell, pixels});
        }
    return requests;
}

} // namespace corvane

/*
 * Writes a static IIIF Image API 3 level 0 service to disk: first an info.json that describes the
 * image and its single tile grid, then one JPEG for each tile request at each scale factor. The
 * tiles come from an IiifImageService describing the same image, so the files written are the
 * addresses a client of that service would fetch. Each address becomes a path below folder once
 * the base prefix is removed. The first file that cannot be written stops the run and puts its
 * path in the error.
 */
#include "facsimile/IiifTileWriter.h"

#include "facsimile/IiifImageService.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace corvane {

using namespace Qt::Literals::StringLiterals;

bool IiifTileWriter::write(const QImage& image, const QUrl& base, const QString& folder,
                           QString* error) const {
    IiifImageService service;
    service.id = base;
    service.version = 3;
    service.level = 0;
    service.size = image.size();
    service.tile = QSize(tileSize, tileSize);
    service.scaleFactors = scaleFactors;
    QJsonArray factors;
    for (const int factor : scaleFactors)
        factors.append(factor);
    const QJsonObject info{
        {u"@context"_s, u"http://iiif.io/api/image/3/context.json"_s},
        {u"id"_s, base.toString()},
        {u"type"_s, u"ImageService3"_s},
        {u"protocol"_s, u"http://iiif.io/api/image"_s},
        {u"profile"_s, u"level0"_s},
        {u"width"_s, image.width()},
        {u"height"_s, image.height()},
        {u"tiles"_s, QJsonArray{QJsonObject{{u"width"_s, tileSize}, {u"scaleFactors"_s, factors}}}}};
    QString prefix = base.toString();
    while (prefix.endsWith(u'/'))
        prefix.chop(1);
    auto fileOf = [&](const QUrl& url) {
        return QDir(folder).filePath(url.toString().mid(prefix.size() + 1));
    };
    auto fail = [&](const QString& path) {
        *error = u"cannot write %1"_s.arg(path);
        return false;
    };
    // The result of mkpath is not checked; a folder that could not be made shows up as info.json
    // failing to open.
    QDir().mkpath(folder);
    QFile infoFile(QDir(folder).filePath(u"info.json"_s));
    if (!infoFile.open(QIODevice::WriteOnly) ||
        infoFile.write(QJsonDocument(info).toJson()) < 0)
        return fail(infoFile.fileName());
    for (const int factor : scaleFactors) {
        double scale = 0;
        // Asking for the width of this factor gives exactly its tiles.
        for (const auto& request :
             service.requestsFor({}, (image.width() + factor - 1) / factor, &scale)) {
            const QString path = fileOf(request.url);
            QDir().mkpath(QFileInfo(path).absolutePath());
            // The region is cut at full resolution and then brought to the request's size exactly
            // as given.
            const QImage tile = image.copy(request.region)
                                    .scaled(request.size, Qt::IgnoreAspectRatio,
                                            Qt::SmoothTransformation);
            if (!tile.save(path, "JPEG", quality))
                return fail(path);
        }
    }
    return true;
}

} // namespace corvane

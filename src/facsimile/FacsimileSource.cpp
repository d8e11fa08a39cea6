/*
 * Opens the facsimile of one witness, either a folder of image files with an optional zones.txt or
 * a IIIF manifest, into a list of folios, then loads the image of a folio or of a region of it.
 * open() must run before folio() and loadImage(). loadImage() serves repeats from the shared
 * ImageCache and otherwise decodes a file or goes through fetch(), which tries a local mirror of
 * the manifest, the shared DiskCache and the network in turn. Image service descriptions are kept
 * per base URL behind their own mutex, the one state the const loading methods change.
 */
#include "facsimile/FacsimileSource.h"

#include "facsimile/DiskCache.h"
#include "facsimile/FacsimileLog.h"
#include "facsimile/HttpFetch.h"
#include "facsimile/IiifManifest.h"
#include "facsimile/ImageCache.h"
#include "facsimile/ImageDecode.h"
#include "facsimile/ZonesFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace corvane {

using namespace Qt::Literals::StringLiterals;

namespace {

// Translated in the context "Facsimile", shared with the other files of its kind.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(Facsimile)
};

const QStringList& imageSuffixes() {
    static const QStringList suffixes{u"jpg"_s, u"jpeg"_s, u"png"_s, u"tif"_s, u"tiff"_s};
    return suffixes;
}

// Refuses a file above limit after opening it, the limit shown in whole megabytes, rounded down.
bool readWhole(const QString& path, qint64 limit, QByteArray* bytes, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = Tr::tr("cannot read %1: %2").arg(path, file.errorString());
        return false;
    }
    if (file.size() > limit) {
        *error = Tr::tr("%1 is larger than %2 MB").arg(path).arg(limit / (1024 * 1024));
        return false;
    }
    *bytes = file.readAll();
    return true;
}

// The region as text for cache keys: QRect(10, 20, 300, 400) gives "10,20,300,400", an empty
// QRect() gives "0,0,0,0".
QString regionKey(QRect region) {
    return u"%1,%2,%3,%4"_s.arg(region.x()).arg(region.y()).arg(region.width()).arg(region.height());
}

} // namespace

FacsimileSource::FacsimileSource(QString siglum, FacsimileOrigin origin)
    : siglum_(std::move(siglum)), origin_(std::move(origin)) {}

bool FacsimileSource::open(QString* error, const std::atomic_bool* cancel) {
    // Emptied first so that a second open() does not add to the folios of the first.
    folios_.clear();
    problems_.clear();
    return origin_.kind == FacsimileOrigin::Kind::Folder ? openFolder(error)
                                                     : openManifest(error, cancel);
}

bool FacsimileSource::openFolder(QString* error) {
    const QDir folder(origin_.location);
    if (!folder.exists()) {
        *error = Tr::tr("the facsimile folder %1 of %2 does not exist").arg(origin_.location, siglum_);
        return false;
    }
    QStringList filters;
    for (const QString& suffix : imageSuffixes())
        filters << u"*."_s + suffix << u"*."_s + suffix.toUpper();
    for (const QFileInfo& info : folder.entryInfoList(filters, QDir::Files, QDir::Name)) {
        Folio folio;
        // The folio name is the file name without its last suffix, so "12r.jpg" is folio "12r"; of
        // two images of one folio the first in name order is kept, "12r.jpg" before "12r.png".
        folio.name = info.completeBaseName();
        folio.image = {ImageLocation::Kind::File, info.filePath(), {}};
        if (!this->folio(folio.name))
            folios_.append(folio);
        else
            problems_.append(Tr::tr("%1: another image of folio %2 comes first").arg(info.filePath(),
                                                                                   folio.name));
    }
    // The folder lists "10r" before "2r": the pages go in their own order.
    std::stable_sort(folios_.begin(), folios_.end(), [](const Folio& one, const Folio& other) {
        return FolioNameBefore(one.name, other.name);
    });
    // zones.txt is optional: when it cannot be read its error becomes a problem and the folder
    // still opens, only without zones.
    const QString zonesPath = folder.filePath(u"zones.txt"_s);
    if (QFileInfo::exists(zonesPath)) {
        ZonesFile zones;
        QString zonesError;
        if (!ZonesFile::read(zonesPath, &zones, &zonesError)) {
            problems_.append(zonesError);
        } else {
            problems_ += zones.problems;
            for (Folio& folio : folios_)
                folio.zones = zones.folios.value(folio.name);
            // Zones for a folio that has no image are reported, not kept.
            for (auto it = zones.folios.cbegin(); it != zones.folios.cend(); ++it)
                if (!this->folio(it.key()))
                    problems_.append(Tr::tr("zones.txt: no image for folio %1 of %2 in %3")
                                         .arg(it.key(), siglum_, origin_.location));
        }
    }
    // Problems are logged as well as kept; opening succeeds even when the folder holds no image at
    // all.
    for (const QString& problem : std::as_const(problems_))
        qCWarning(lcFacsimile).noquote() << problem;
    return true;
}

bool FacsimileSource::openManifest(QString* error, const std::atomic_bool* cancel) {
    QByteArray bytes;
    // AssumeLocalFile makes a bare or relative path a file URL, resolved against the current
    // folder; input with a network scheme stays remote.
    const QUrl url = QUrl::fromUserInput(origin_.location, QDir::currentPath(),
                                         QUrl::AssumeLocalFile);
    QString name = origin_.location;
    QString manifestFolder;
    if (url.isLocalFile()) {
        if (!readWhole(url.toLocalFile(), IiifManifest::MaximumBytes, &bytes, error))
            return false;
        manifestFolder = QFileInfo(url.toLocalFile()).absolutePath();
        name = url.toLocalFile();
    } else if (!fetch(url, false, false, &bytes, error, cancel)) {
        return false;
    }
    IiifManifest manifest;
    if (!IiifManifest::parse(bytes, name, &manifest, error))
        return false;
    folios_ = manifest.folios;
    problems_ = manifest.problems;
    // A local manifest whose id is fetchable sets up a mirror: the id up to and including its last
    // slash becomes the base, and URLs under that base are looked for in the manifest's own
    // folder.
    if (!manifestFolder.isEmpty() && HttpFetch::isFetchable(manifest.id)) {
        mirrorFolder_ = manifestFolder;
        const QString id = manifest.id.toString();
        mirrorBase_ = id.left(id.lastIndexOf(u'/') + 1);
    }
    return true;
}

QString FacsimileSource::localCopy(const QUrl& url) const {
    const QString text = url.toString();
    if (mirrorBase_.isEmpty() || !text.startsWith(mirrorBase_))
        return {};
    // The cleaned part after the base must stay inside the mirror folder: a result starting with
    // ".." or an absolute path is refused, and only an existing file is used, so anything else
    // goes on to the cache and network.
    const QString relative = QDir::cleanPath(text.mid(mirrorBase_.size()));
    if (relative.startsWith(u".."_s) || QDir::isAbsolutePath(relative))
        return {};
    const QString path = QDir(mirrorFolder_).filePath(relative);
    return QFileInfo(path).isFile() ? path : QString();
}

// Tries a mirrored local file, then for cacheFirst the disk cache, then the network, whose answer
// is stored in the cache, then without cacheFirst the cache as offline fallback. Tiles, images and
// image information pass cacheFirst true; the manifest passes false.
bool FacsimileSource::fetch(const QUrl& url, bool image, bool cacheFirst, QByteArray* bytes,
                            QString* error, const std::atomic_bool* cancel) const {
    if (const QString path = localCopy(url); !path.isEmpty())
        return readWhole(path, HttpFetch::Limits().maximumBytes, bytes, error);
    DiskCache& cache = DiskCache::shared();
    if (cacheFirst && cache.find(url, bytes))
        return true;
    const HttpFetch::Expect expect = image ? HttpFetch::Expect::Image : HttpFetch::Expect::Json;
    if (HttpFetch::get(url, expect, bytes, error, cancel)) {
        cache.store(url, *bytes);
        return true;
    }
    if (!cacheFirst && cache.find(url, bytes)) {
        // *error still holds the network failure; it is logged and the call succeeds.
        qCInfo(lcFacsimile).noquote() << *error << "- the copy kept in the cache is used";
        return true;
    }
    return false;
}

// Linear search; the pointer points into folios_ and stays valid only until open() refills it.
const Folio* FacsimileSource::folio(QStringView name) const {
    for (const Folio& folio : folios_)
        if (folio.name == name)
            return &folio;
    return nullptr;
}

QString FacsimileSource::noImageMessage(const QString& folio) const {
    return Tr::tr("no image for folio %1 of %2").arg(folio, siglum_);
}

bool FacsimileSource::serviceOf(const QUrl& base, IiifImageService* service, QString* error,
                                const std::atomic_bool* cancel) const {
    {
        // Only successful descriptions are cached; fetch and parse run outside the lock, so two
        // threads may both fetch one base and the later insert replaces the earlier.
        QMutexLocker lock(&servicesMutex_);
        if (const auto it = services_.constFind(base); it != services_.constEnd()) {
            *service = *it;
            return true;
        }
    }
    const QUrl info = IiifImageService::infoUrl(base);
    QByteArray bytes;
    if (!fetch(info, false, true, &bytes, error, cancel) ||
        !IiifImageService::parse(bytes, info.toString(), service, error))
        return false;
    QMutexLocker lock(&servicesMutex_);
    services_.insert(base, *service);
    return true;
}

bool FacsimileSource::loadFromService(const Folio& folio, QRect region, int width, QImage* image,
                                      QString* error, const std::atomic_bool* cancel) const {
    IiifImageService service;
    if (!serviceOf(folio.image.url, &service, error, cancel))
        return false;
    // Zones are in canvas coordinates; the service's image may be larger or smaller.
    const double sx = folio.size.isEmpty() ? 1.0 : double(service.size.width()) / folio.size.width();
    const double sy =
        folio.size.isEmpty() ? 1.0 : double(service.size.height()) / folio.size.height();
    // floor on the origin and ceil on the size cover every partial pixel, at least 1 by 1, clipped
    // to the image; an empty region asks for the whole image.
    const QRect full = region.isEmpty()
                           ? QRect(QPoint(0, 0), service.size)
                           : QRect(int(std::floor(region.x() * sx)), int(std::floor(region.y() * sy)),
                                   std::max(1, int(std::ceil(region.width() * sx))),
                                   std::max(1, int(std::ceil(region.height() * sy))))
                                 .intersected(QRect(QPoint(0, 0), service.size));
    if (full.isEmpty()) {
        *error = Tr::tr("the region lies outside folio %1 of %2").arg(folio.name, siglum_);
        return false;
    }
    double scale = 1;
    // requestsFor picks the tiles and sets scale, service pixels per output pixel, for the wanted
    // width; a width of 0 or less uses DefaultWidth, and an empty list is reported as too many
    // tiles.
    const QList<IiifImageService::Request> requests =
        service.requestsFor(full, width > 0 ? width : DefaultWidth, &scale);
    if (requests.isEmpty()) {
        *error = Tr::tr("%1: more than %2 tiles for folio %3; not fetched")
                     .arg(service.id.toString())
                     .arg(IiifImageService::MaximumRequests)
                     .arg(folio.name);
        return false;
    }
    const QSize outSize(std::max(1, int(std::lround(full.width() / scale))),
                        std::max(1, int(std::lround(full.height() / scale))));
    // Four bytes a pixel for RGB32, computed in qint64 so large sizes do not overflow int before
    // the comparison with the megabyte limit.
    if (qint64(outSize.width()) * outSize.height() * 4 >
        qint64(ImageDecode::DefaultLimitMegabytes) * 1024 * 1024) {
        *error = Tr::tr("folio %1 of %2 would be %3 x %4 pixels, more than the limit of %5 MB")
                     .arg(folio.name, siglum_)
                     .arg(outSize.width())
                     .arg(outSize.height())
                     .arg(ImageDecode::DefaultLimitMegabytes);
        return false;
    }
    QImage canvas(outSize, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    for (const IiifImageService::Request& request : requests) {
        // Checked before each tile; a cancelled or failed tile leaves *image untouched.
        if (cancel && cancel->load()) {
            *error = Tr::tr("cancelled");
            return false;
        }
        QByteArray bytes;
        QImage piece;
        if (!fetch(request.url, true, true, &bytes, error, cancel) ||
            !ImageDecode::fromData(bytes, request.url.toString(), &piece, error))
            return false;
        // Each tile's region, in service pixels, is moved to full's origin and divided by scale:
        // with full.x() = 1000, a tile at x = 1512 and scale 2 lands at x = 256.
        const QRectF target((request.region.x() - full.x()) / scale,
                            (request.region.y() - full.y()) / scale, request.region.width() / scale,
                            request.region.height() / scale);
        painter.drawImage(target, piece);
    }
    painter.end();
    *image = canvas;
    return true;
}

bool FacsimileSource::loadImage(const Folio& folio, QRect region, int width, QImage* image,
                                QString* error, const std::atomic_bool* cancel) const {
    // Siglum, folio, image file and URL, region and width make the key, so each crop and width is
    // cached apart; file and URL are joined with no separator.
    const QString key = siglum_ + u'\n' + folio.name + u'\n' + folio.image.file +
                        folio.image.url.toString() + u'\n' + regionKey(region) + u'\n' +
                        QString::number(width);
    ImageCache& cache = ImageCache::shared();
    if (cache.find(key, image))
        return true;
    bool ok = false;
    switch (folio.image.kind) {
    case ImageLocation::Kind::None:
        *error = noImageMessage(folio.name);
        return false;
    case ImageLocation::Kind::ImageService:
        ok = loadFromService(folio, region, width, image, error, cancel);
        break;
    case ImageLocation::Kind::File:
    case ImageLocation::Kind::Url: {
        QImage whole;
        // The decoded whole image has its own key, so crops of one folio decode or fetch it once
        // while it stays in the cache.
        const QString wholeKey = siglum_ + u'\n' + folio.name + u'\n' + folio.image.file +
                                 folio.image.url.toString() + u"\nwhole"_s;
        if (!cache.find(wholeKey, &whole)) {
            QByteArray bytes;
            if (folio.image.kind == ImageLocation::Kind::File)
                ok = ImageDecode::fromFile(folio.image.file, &whole, error);
            else
                ok = fetch(folio.image.url, true, true, &bytes, error, cancel) &&
                     ImageDecode::fromData(bytes, folio.image.url.toString(), &whole, error);
            if (!ok)
                return false;
            cache.insert(wholeKey, whole);
        }
        if (region.isEmpty()) {
            *image = whole;
            return true;
        }
        // As for services, the region is scaled from canvas to image pixels; toAlignedRect widens
        // the fractional rectangle to whole pixels.
        const double sx = folio.size.isEmpty() ? 1.0 : double(whole.width()) / folio.size.width();
        const double sy = folio.size.isEmpty() ? 1.0 : double(whole.height()) / folio.size.height();
        *image = whole.copy(QRectF(region.x() * sx, region.y() * sy, region.width() * sx,
                                   region.height() * sy)
                                .toAlignedRect());
        ok = !image->isNull();
        if (!ok)
            *error = Tr::tr("the region lies outside folio %1 of %2").arg(folio.name, siglum_);
        break;
    }
    }
    // Only successes are cached, so a failure is tried again on the next call.
    if (ok)
        cache.insert(key, *image);
    return ok;
}

} // namespace corvane

#pragma once

#include "facsimile/Folio.h"
#include "facsimile/IiifImageService.h"

#include <QHash>
#include <QImage>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <atomic>

namespace corvane {

// Where one witness's facsimile is: a folder of folio images or a IIIF
// Presentation 3 manifest (a file or an http(s) address).
struct FacsimileOrigin {
    enum class Kind { Folder, Manifest };
    Kind kind = Kind::Folder;
    QString location;
    friend bool operator==(const FacsimileOrigin&, const FacsimileOrigin&) = default;
};

// One witness's facsimile opened: its folios with their zones, and the
// loading of their pixels. A folder holds one image per folio named by the
// folio ("4r.jpg", ".jpeg", ".png", ".tif", ".tiff") and may hold zones.txt
// (ZonesFile.h). A manifest (IiifManifest.h) read from a file may sit in a
// copy of the static tree its addresses name: an address below the folder of
// the manifest's own id is read from the same place below the file's folder
// when that file exists, so a copied tree works offline. Fetched bytes go
// through the disk cache: pixels and image information are taken from it
// first; a manifest is fetched again and taken from the cache only when the
// network fails.
//
// open() runs once; afterwards the object may be read from several threads
// (the image information of services is kept, under a lock).
class FacsimileSource {
public:
    static constexpr int DefaultWidth = 2000; // pixels asked of a image service for a folio

    FacsimileSource(QString siglum, FacsimileOrigin origin);

    [[nodiscard]] bool open(QString* error, const std::atomic_bool* cancel = nullptr);

    [[nodiscard]] const QString& siglum() const { return siglum_; }
    [[nodiscard]] const FacsimileOrigin& origin() const { return origin_; }
    [[nodiscard]] const QList<Folio>& folios() const { return folios_; }
    // The folio of that name, or null.
    [[nodiscard]] const Folio* folio(QStringView name) const;
    // Skipped lines, canvases and annotations, one message each.
    [[nodiscard]] const QStringList& problems() const { return problems_; }

    // The folio's pixels (of the region, in the folio's coordinates, when not
    // empty), about width pixels wide for a image service (0: DefaultWidth),
    // whole for a file. Decoded images are kept in ImageCache::shared().
    [[nodiscard]] bool loadImage(const Folio& folio, QRect region, int width, QImage* image,
                                 QString* error, const std::atomic_bool* cancel = nullptr) const;

    // The message for a folio the facsimile lacks.
    [[nodiscard]] QString noImageMessage(const QString& folio) const;

private:
    bool openFolder(QString* error);
    bool openManifest(QString* error, const std::atomic_bool* cancel);
    bool fetch(const QUrl& url, bool image, bool cacheFirst, QByteArray* bytes, QString* error,
               const std::atomic_bool* cancel) const;
    [[nodiscard]] QString localCopy(const QUrl& url) const;
    bool serviceOf(const QUrl& base, IiifImageService* service, QString* error,
                   const std::atomic_bool* cancel) const;
    bool loadFromService(const Folio& folio, QRect region, int width, QImage* image,
                         QString* error, const std::atomic_bool* cancel) const;

    QString siglum_;
    FacsimileOrigin origin_;
    QList<Folio> folios_;
    QStringList problems_;
    QString mirrorFolder_; // local folder standing for mirrorBase_
    QString mirrorBase_;
    mutable QMutex servicesMutex_;
    mutable QHash<QUrl, IiifImageService> services_;
};

} // namespace corvane

#pragma once

#include <QImage>
#include <QString>
#include <QUrl>

namespace corvane {

// Writes an image as a static IIIF Image API 3 level 0 service: info.json and
// the JPEG tiles a reader asks for (IiifImageService::requestsFor, at every
// scale factor), below folder, their paths those of the addresses below
// base. Serving folder at base over http makes the service; a manifest copied
// beside it reads it offline. For invented facsimiles and tests.
struct IiifTileWriter {
    int tileSize = 512;
    QList<int> scaleFactors{1, 2, 4};
    int quality = 70;

    [[nodiscard]] bool write(const QImage& image, const QUrl& base, const QString& folder,
                             QString* error) const;
};

} // namespace corvane

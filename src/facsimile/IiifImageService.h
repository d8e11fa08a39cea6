#pragma once

#include <QByteArrayView>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <QUrl>

namespace corvane {

// One image of the IIIF Image API as its info.json describes it (version 2
// or 3), and the requests that give a region of it at a width: at level 0 the
// static tiles that cover the region at the scale factor nearest above the
// width (or, without tiles, the listed size that serves), at level 1 and 2
// one region request.
struct IiifImageService {
    // One request and the part of the full image it shows.
    struct Request {
        QUrl url;
        QRect region; // in full-image pixels
        QSize size;   // the pixels it gives
    };

    // More requests than this for one region are refused (requestsFor gives
    // none): a service with tiny tiles over a huge image would never finish.
    static constexpr int MaximumRequests = 4096;
    static constexpr int MinimumTile = 16;

    QUrl id;
    int version = 3;
    int level = 0;
    QSize size;
    QSize tile;               // empty without tiles
    QList<int> scaleFactors;  // ascending
    QList<QSize> sizes;       // ascending by width

    [[nodiscard]] static bool parse(QByteArrayView json, const QString& name,
                                    IiifImageService* service, QString* error);

    // The requests for the region (whole image when empty) shown about
    // width pixels wide (never more than the region's full width), and the
    // scale of the answer: full-image pixels per delivered pixel.
    [[nodiscard]] QList<Request> requestsFor(QRect region, int width, double* scale) const;

    // The address of a region at a pixel size, in this version's syntax.
    [[nodiscard]] QUrl regionUrl(QRect region, QSize pixels) const;
    // The address of info.json below the service's base address.
    [[nodiscard]] static QUrl infoUrl(const QUrl& base);
};

} // namespace corvane

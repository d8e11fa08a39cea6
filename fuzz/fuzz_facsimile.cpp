// Hostile facsimile input: a zones file, a IIIF manifest, a IIIF image
// information document and a facsimile settings file, cut from one input at
// the byte 0x01. Every rectangle read must be usable, the requests for an
// image must cover it, and settings written back must read the same.
#include "FuzzSupport.h"
#include "facsimile/FacsimileLibrary.h"
#include "facsimile/IiifImageService.h"
#include "facsimile/IiifManifest.h"
#include "facsimile/ZonesFile.h"

#include <cstdlib>

using namespace corvane;

namespace {

void checkRect(const QRect& rect) {
    if (rect.width() <= 0 || rect.height() <= 0 || rect.x() < 0 || rect.y() < 0)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLogging();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayList parts = fuzz::splitParts(fuzz::bytes(data, size), 4);

    const ZonesFile zones = ZonesFile::parse(parts.at(0), QStringLiteral("zones.txt"));
    for (const QList<FolioZone>& folio : zones.folios)
        for (const FolioZone& zone : folio)
            checkRect(zone.rect);

    IiifManifest manifest;
    QString error;
    if (IiifManifest::parse(parts.at(1), QStringLiteral("m.json"), &manifest, &error)) {
        for (const Folio& folio : manifest.folios) {
            if (folio.name.isEmpty() || folio.size.isEmpty())
                std::abort();
            for (const FolioZone& zone : folio.zones)
                checkRect(zone.rect);
        }
    } else if (error.isEmpty()) {
        std::abort();
    }

    IiifImageService service;
    if (IiifImageService::parse(parts.at(2), QStringLiteral("info.json"), &service, &error)) {
        for (const int width : {1, 300, 5000}) {
            double scale = 0;
            QRect covered;
            const QList<IiifImageService::Request> requests = service.requestsFor({}, width, &scale);
            if (requests.size() > IiifImageService::MaximumRequests)
                std::abort();
            if (requests.isEmpty())
                continue; // refused: too many tiles
            for (const IiifImageService::Request& request : requests)
                covered = covered.united(request.region);
            if (covered != QRect(QPoint(0, 0), service.size) || scale <= 0)
                std::abort();
        }
    }

    const QMap<QString, FacsimileOrigin> settings =
        FacsimileLibrary::parseSettings(parts.at(3), QStringLiteral("Facsimiles.txt"), nullptr);
    if (FacsimileLibrary::parseSettings(FacsimileLibrary::settingsText(settings),
                                        QStringLiteral("again"), nullptr) != settings)
        std::abort();
    return 0;
}

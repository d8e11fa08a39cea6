#include "facsimile/Folio.h"

namespace corvane {

QList<QRect> Folio::zonesOf(QStringView verse) const {
    QList<QRect> rects;
    for (const FolioZone& zone : zones)
        if (zone.verse == verse)
            rects.append(zone.rect);
    return rects;
}

QList<QRect> Folio::zonesOf(const QStringList& verses) const {
    QList<QRect> rects;
    for (const FolioZone& zone : zones)
        if (verses.contains(zone.verse))
            rects.append(zone.rect);
    return rects;
}

QString Folio::verseAt(QPoint point) const {
    for (const FolioZone& zone : zones)
        if (zone.rect.contains(point))
            return zone.verse;
    return {};
}

} // namespace corvane

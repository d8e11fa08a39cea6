/*
 * Answers the lookups a folio's zone list supports and puts folio names in page order. The zone
 * lookups scan the zones in their stored order, so rectangles come back in that order and the
 * first matching zone wins for a point. FolioNameBefore walks both names together, comparing runs
 * of digits by numeric value and other characters case-folded.
 */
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

// When zones overlap, the one listed first names the verse.
QString Folio::verseAt(QPoint point) const {
    for (const FolioZone& zone : zones)
        if (zone.rect.contains(point))
            return zone.verse;
    return {};
}

// "2r" against "10r": the digit runs "2" and "10" differ in length, so 2r comes first. "12r"
// against "12v": the numbers are equal, so the walk goes on and 'r' < 'v' decides.
bool FolioNameBefore(QStringView one, QStringView other) {
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < one.size() && j < other.size()) {
        if (one.at(i).isDigit() && other.at(j).isDigit()) {
            // Leading zeros aside, the longer run of digits is the larger number.
            while (i < one.size() && one.at(i) == u'0')
                ++i;
            while (j < other.size() && other.at(j) == u'0')
                ++j;
            qsizetype endOne = i;
            qsizetype endOther = j;
            while (endOne < one.size() && one.at(endOne).isDigit())
                ++endOne;
            while (endOther < other.size() && other.at(endOther).isDigit())
                ++endOther;
            if (endOne - i != endOther - j)
                return endOne - i < endOther - j;
            // The runs have the same length here, so comparing their digits as text orders them as
            // numbers.
            if (const int order = one.mid(i, endOne - i).compare(other.mid(j, endOther - j)); order != 0)
                return order < 0;
            i = endOne;
            j = endOther;
            continue;
        }
        const char32_t a = one.at(i).toCaseFolded().unicode();
        const char32_t b = other.at(j).toCaseFolded().unicode();
        if (a != b)
            return a < b;
        ++i;
        ++j;
    }
    // One name ran out first, so the one with less left over comes first: "12" before "12r".
    if (one.size() - i != other.size() - j)
        return one.size() - i < other.size() - j;
    // "004r" and "4r" both reach their ends equal, and only the plain comparison still separates
    // them.
    return one < other; // differing only in case or leading zeros: any fixed order
}

} // namespace corvane

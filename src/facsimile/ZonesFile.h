#pragma once

#include "facsimile/Folio.h"

#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QStringList>

namespace corvane {

// The zones file of a folder of folio images ("zones.txt"): one line per
// rectangle, "folio verse x,y,width,height", fields apart by tabs or spaces,
// in pixels of the folio's image; a verse written over two lines (or two
// columns) has two lines. Empty lines and lines starting with '#' are
// comments. A line that cannot be read is skipped and named, with its file
// and line number, in the problems; the other lines still count.
struct ZonesFile {
    static constexpr qint64 MaximumBytes = 32 * 1024 * 1024;
    static constexpr int MaximumCoordinate = 1'000'000;

    QHash<QString, QList<FolioZone>> folios; // folio name -> its zones, in file order
    QStringList problems;

    // Reads the text; fileName only names the file in the problems.
    [[nodiscard]] static ZonesFile parse(QByteArrayView text, const QString& fileName);
    // Reads the file; false with *error when it cannot be read or is too large.
    [[nodiscard]] static bool read(const QString& path, ZonesFile* zones, QString* error);
};

// A rectangle written "x,y,width,height" with whole numbers (the width and
// height above zero), as zones files and IIIF "#xywh=" fragments give it.
[[nodiscard]] bool ParseXywh(QStringView text, QRect* rect);

} // namespace corvane

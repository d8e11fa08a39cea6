#pragma once

#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace corvane {

// One verse's rectangle on its folio, in the coordinates of the folio's full
// image (a manifest's canvas coordinates are scaled to the image's on loading).
struct FolioZone {
    QString verse; // the witness's own verse number, as its text gives it
    QRect rect;
    friend bool operator==(const FolioZone&, const FolioZone&) = default;
};

// Where a folio's pixels come from: a file, a plain image address, or a IIIF
// Image API service (its info.json is read before the pixels).
struct ImageLocation {
    enum class Kind { None, File, Url, ImageService };
    Kind kind = Kind::None;
    QString file;      // Kind::File
    QUrl url;          // Kind::Url, or the service's base address
    friend bool operator==(const ImageLocation&, const ImageLocation&) = default;
};

// One folio of a witness's facsimile: its name ("4r"), its image, its size as
// the source declares it (empty when only the image can tell), and the zones
// of the verses on it.
struct Folio {
    QString name;
    ImageLocation image;
    QSize size;
    QList<FolioZone> zones;

    // The rectangles of the verse, in the order they were given.
    [[nodiscard]] QList<QRect> zonesOf(QStringView verse) const;
    // The rectangles of the verses together.
    [[nodiscard]] QList<QRect> zonesOf(const QStringList& verses) const;
    // The verse whose zone holds the point, or an empty text.
    [[nodiscard]] QString verseAt(QPoint point) const;
};

// Folio names in the order of the pages: the numbers compared as numbers
// ("2r" before "10r", "12r" before "12v"), other letters regardless of case.
[[nodiscard]] bool FolioNameBefore(QStringView one, QStringView other);

} // namespace corvane

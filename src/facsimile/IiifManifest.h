#pragma once

#include "facsimile/Folio.h"

#include <QByteArrayView>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace corvane {

// A IIIF Presentation 3 manifest read as one witness's facsimile: one canvas
// per folio, labelled with the folio's name; its painting annotation gives
// the image (through a IIIF Image API service when it names one); the line
// zones are annotations on the canvas whose body is a TextualBody holding the
// verse number and whose target is "<canvas id>#xywh=x,y,w,h" (or a
// SpecificResource with a FragmentSelector of that value). Annotation pages
// are read when embedded; a page given only by its address is not fetched.
//
// A manifest that cannot be read is refused with the file and the place (line
// and column of a JSON fault, or the path of the member, "items[3].width");
// a canvas or annotation that cannot be used is skipped and named in the
// problems.
struct IiifManifest {
    static constexpr qint64 MaximumBytes = 64 * 1024 * 1024;

    QUrl id;
    QString label;
    QList<Folio> folios; // in canvas order; zones in canvas coordinates
    QStringList problems;

    [[nodiscard]] static bool parse(QByteArrayView json, const QString& fileName,
                                    IiifManifest* manifest, QString* error);
    // The folio of that name, or null.
    [[nodiscard]] const Folio* folio(QStringView name) const;
};

// The first text of a IIIF language map ({"none": ["4r"]}), or the text
// itself when the value is a plain string.
[[nodiscard]] QString IiifLabel(const QJsonValue& value);

// Where the byte offset stands in the text, as "line L, column C".
[[nodiscard]] QString TextPlace(QByteArrayView text, qsizetype offset);

} // namespace corvane

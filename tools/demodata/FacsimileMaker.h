#pragma once

#include <QString>
#include <QUrl>

namespace corvane::demodata {

// The invented facsimile of the demo data set: pages drawn with the verses of
// a witness's Texte.txt in lines, one line per verse, so each verse's zone
// is known exactly. P and T become folders of JPEG images with zones.txt; C
// a IIIF Presentation 3 manifest with level 0 tiles, its addresses below
// base, the tree laid out as base names it (serve the output folder at base,
// or open C/manifest.json as a file). Only the first folios of each witness
// are drawn, to keep the set small. Needs a QGuiApplication (fonts).
struct FacsimilePlan {
    QString manuscripts; // the demo data set's Data/Manuscripts folder
    QString out;         // the Facsimiles folder to write
    QUrl base{QStringLiteral("http://127.0.0.1:8000/")};
    int folios = 10;     // per witness
};

[[nodiscard]] bool writeFacsimiles(const FacsimilePlan& plan, QString* error);

} // namespace corvane::demodata

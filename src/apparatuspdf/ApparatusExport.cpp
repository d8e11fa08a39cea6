/*
 * Names the export formats, maps a name to the Format enum by its place in formatNames, and gives
 * each format its file suffix. Writing sends the apparatus to the matching converter. Text forms
 * go out as UTF-8 through QSaveFile, and the PDF goes through WriteApparatusPdf.
 */
#include "apparatuspdf/ApparatusExport.h"

#include "apparatus/ApparatusHtml.h"
#include "apparatus/ApparatusLatex.h"
#include "apparatus/ApparatusTei.h"
#include "apparatuspdf/ApparatusPdf.h"

#include <QCoreApplication>
#include <QSaveFile>

namespace corvane::ApparatusExport {

using namespace Qt::Literals::StringLiterals;

namespace {

// Translated in the context "ApparatusExport", shared with the other files of its kind.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(ApparatusExport)
};

bool writeText(const QString& text, const QString& path, QString* error) {
    QSaveFile file(path);
    const QByteArray bytes = text.toUtf8();
    // QSaveFile writes to a temporary file and replaces path only on commit. A failed open, short
    // write or commit leaves any old file as it was and sets *error, so error must not be null.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        *error = Tr::tr("Cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

} // namespace

QStringList formatNames() {
    return {u"tex"_s, u"tex-body"_s, u"tei"_s, u"pdf"_s, u"html"_s};
}

std::optional<Format> formatNamed(const QString& name) {
    // The enum's order must match the list: index 1, "tex-body", becomes Format::TexBody.
    const qsizetype at = formatNames().indexOf(name);
    if (at < 0)
        return std::nullopt;
    return static_cast<Format>(at);
}

QString suffixOf(Format format) {
    switch (format) {
    case Format::Tex:
    case Format::TexBody:
        return u"tex"_s;
    case Format::Tei:
        return u"xml"_s;
    case Format::Pdf:
        return u"pdf"_s;
    case Format::Html:
        return u"html"_s;
    }
    // Reached only for a value outside the enumerators.
    return {};
}

bool write(const Apparatus& apparatus, Format format, const QString& path, QString* error) {
    switch (format) {
    case Format::Tex:
        return writeText(ApparatusToLatex(apparatus), path, error);
    case Format::TexBody:
        return writeText(ApparatusToLatexBody(apparatus), path, error);
    case Format::Tei:
        return writeText(ApparatusToTei(apparatus), path, error);
    case Format::Html:
        return writeText(ApparatusToHtml(apparatus), path, error);
    case Format::Pdf:
        return WriteApparatusPdf(apparatus, path, error);
    }
    // As above, only for a value outside the enumerators, which is reported as failure without
    // setting error.
    return false;
}

} // namespace corvane::ApparatusExport

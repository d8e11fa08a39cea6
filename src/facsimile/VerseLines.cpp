/*
 * Finds the laisse a verse belongs to, and the lines a laisse holds, through the VLdic and LVdic
 * dictionaries of the witness found by siglum. LaisseLines turns the laisse's positions into the
 * wanted lines and reads them from the witness's text file. It keeps the first three fields of
 * each line, trimmed, as folio, laisse and verse. Each failure sets *error and returns false.
 */
#include "facsimile/VerseLines.h"

#include "startup/LoadedData.h"
#include "witness/LaisseText.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace corvane {

namespace {

// Translated in the context "Facsimile", shared with the other files of its kind.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(Facsimile)
};

const ManuscriptObj* witnessOf(const LoadedData& data, const QString& siglum, QString* error) {
    const ManuscriptObj* witness = data.manuscript(siglum);
    if (!witness)
        *error = Tr::tr("there is no witness %1").arg(siglum);
    return witness;
}

} // namespace

bool VerseLaisse(const LoadedData& data, const QString& siglum, const QString& verse,
                 QString* laisse, QString* error) {
    const ManuscriptObj* witness = witnessOf(data, siglum, error);
    if (!witness)
        return false;
    *laisse = witness->VLdic.value(verse);
    if (laisse->isEmpty()) {
        *error = Tr::tr("verse %1 of %2 does not exist").arg(verse, siglum);
        return false;
    }
    return true;
}

bool LaisseLines(const LoadedData& data, const QString& siglum, const QString& laisse,
                 QList<VerseLine>* lines, QString* error) {
    const ManuscriptObj* witness = witnessOf(data, siglum, error);
    if (!witness)
        return false;
    const QString positions = witness->LVdic.value(laisse);
    if (positions.isEmpty()) {
        *error = Tr::tr("laisse %1 of %2 does not exist").arg(laisse, siglum);
        return false;
    }
    // The text file is checked first so that a missing file is reported as unavailable rather than
    // unreadable.
    if (!QFileInfo(witness->TextFi).isFile()) {
        *error = Tr::tr("the text of %1 is not available").arg(siglum);
        return false;
    }
    const std::optional<QList<QStringList>> read =
        ReadLaisseLines(*witness, WantedLines(positions));
    if (!read) {
        *error = Tr::tr("the text of %1 cannot be read").arg(siglum);
        return false;
    }
    // The list is cleared only after a successful read, so a failure leaves the caller's earlier
    // lines in place.
    lines->clear();
    for (const QStringList& fields : *read)
        lines->append({fields.value(0).trimmed(), fields.value(1).trimmed(),
                       fields.value(2).trimmed()});
    return true;
}

} // namespace corvane

#pragma once

#include <QList>
#include <QString>

namespace corvane {

struct LoadedData;

// A line of a witness's text as the facsimile needs it: where it stands.
struct VerseLine {
    QString folio;
    QString laisse;
    QString verse;
    friend bool operator==(const VerseLine&, const VerseLine&) = default;
};

// The lines of a laisse of the witness (its own numbering), or of the laisse
// holding a verse, through the witness's dictionaries and its text; false
// with a message when the witness, laisse, verse or text is not there.
[[nodiscard]] bool LaisseLines(const LoadedData& data, const QString& siglum,
                               const QString& laisse, QList<VerseLine>* lines, QString* error);
[[nodiscard]] bool VerseLaisse(const LoadedData& data, const QString& siglum,
                               const QString& verse, QString* laisse, QString* error);

} // namespace corvane

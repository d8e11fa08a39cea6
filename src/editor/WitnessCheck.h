#pragma once

#include "editor/Finding.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <functional>
#include <optional>

namespace corvane {

// Checks one witness folder, Manuscripts/<siglum>, as the witness loader and
// the laisse display read it: the four index files record by record (keys the
// lookups can find, keys given twice, the two directions of ML.txt and
// MV.txt), then Texte.txt against them (lines the laisse index names, verse
// numbers the verse index reaches, four fields a line).
class WitnessCheck {
public:
    WitnessCheck(QString dataFolder, QString siglum, Findings* out);

    void run();

private:
    struct Positions {
        qint64 line;    // of LV.txt
        qint64 highest; // highest line of Texte.txt it names
    };

    [[nodiscard]] QString shown(const QString& name) const;
    bool scan(const QString& name, bool required,
              const std::function<void(FileFindings&, qint64, const QStringList&)>& record);
    void checkLaisseIndex();
    void checkVerseIndex();
    void checkTwoWayIndex(const QString& name, const QString& what);
    void checkText();

    QString dataFolder_;
    QString siglum_;
    QString folder_; // relative to the data folder
    Findings* out_;
    // The keys of LV.txt and VL.txt; unset when the file could not be read,
    // so that its absence is reported once rather than at every line.
    std::optional<QSet<QString>> laisses_;
    std::optional<QSet<QString>> verses_;
    QList<Positions> positions_;
};

} // namespace corvane

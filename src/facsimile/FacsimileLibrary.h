#pragma once

#include "facsimile/FacsimileSource.h"

#include <QByteArrayView>
#include <QHash>
#include <QMap>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <atomic>
#include <memory>
#include <optional>

namespace corvane {

// Which facsimile each witness has, and the sources opened from them. The
// user's choices live in the preferences folder as "Facsimiles.txt", one
// line per witness: "siglum<TAB>folder|manifest<TAB>location". When a witness
// has no line there, a facsimiles folder (the demo "Facsimiles" beside
// Data.zip) is searched: a subfolder named by the siglum holding
// manifest.json is a manifest, any other such subfolder a folder of images.
//
// Sources are opened on first use and kept; source() may be called from
// several threads at once.
class FacsimileLibrary {
public:
    static constexpr qint64 MaximumSettingsBytes = 1024 * 1024;

    FacsimileLibrary() = default;

    // The choices of a settings file's text; lines that cannot be read are
    // skipped and named in *problems (with fileName and line number).
    [[nodiscard]] static QMap<QString, FacsimileOrigin>
    parseSettings(QByteArrayView text, const QString& fileName, QStringList* problems);
    [[nodiscard]] static QByteArray settingsText(const QMap<QString, FacsimileOrigin>& origins);
    [[nodiscard]] static QString settingsPath(const QString& preferenceFolder);
    // A missing file reads as no choice.
    [[nodiscard]] static bool readSettings(const QString& path, QMap<QString, FacsimileOrigin>* origins,
                                           QStringList* problems, QString* error);
    [[nodiscard]] static bool writeSettings(const QString& path,
                                            const QMap<QString, FacsimileOrigin>& origins,
                                            QString* error);

    // The facsimiles of a folder of witness subfolders, as described above.
    [[nodiscard]] static QMap<QString, FacsimileOrigin> scanFolder(const QString& folder);
    // The first folder named "Facsimiles" among the given folders, or empty.
    [[nodiscard]] static QString findDemoFolder(const QStringList& searchFolders);

    // The library a front end starts with: the choices of the settings file
    // in the preferences folder (its problems appended to *problems), the
    // demo Facsimiles folder found among searchFolders as the fallback.
    [[nodiscard]] static std::shared_ptr<FacsimileLibrary>
    standard(const QString& preferenceFolder, const QStringList& searchFolders,
             QStringList* problems);

    // The user's choices, taking precedence over the fallback.
    void setChosen(const QMap<QString, FacsimileOrigin>& chosen);
    void setFallback(const QMap<QString, FacsimileOrigin>& fallback);
    [[nodiscard]] QMap<QString, FacsimileOrigin> chosen() const;
    // The facsimile used for the witness: chosen, else fallback.
    [[nodiscard]] std::optional<FacsimileOrigin> origin(const QString& siglum) const;

    // The witness's source, opened (once) on first use; null with *error
    // when the witness has none or it cannot be opened.
    [[nodiscard]] std::shared_ptr<const FacsimileSource>
    source(const QString& siglum, QString* error, const std::atomic_bool* cancel = nullptr);

    [[nodiscard]] static QString noFacsimileMessage(const QString& siglum);

private:
    mutable QMutex mutex_;
    QMap<QString, FacsimileOrigin> chosen_;
    QMap<QString, FacsimileOrigin> fallback_;
    QHash<QString, std::shared_ptr<const FacsimileSource>> opened_;
};

} // namespace corvane

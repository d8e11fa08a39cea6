#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace corvane {

// The window's settings file "Mainwindow.txt" in the preferences folder: nine
// lines, one value each, meaning given by the line number (left, top, width,
// height, the selected rows of the witness, edition, Laisse/Verse and font
// menus, -1 for none, and the size box's text).
struct WindowSettings {
    qint64 left = 0;
    qint64 top = 0;
    qint64 width = 0;
    qint64 height = 0;
    qint64 witnessRow = -1;
    qint64 editionRow = -1;
    qint64 modeRow = -1;
    qint64 fontRow = -1;
    QString sizeText;

    [[nodiscard]] static QString filePath(const QString& preferenceFolder);

    // Every line read as an integer (fraction cut, non-numbers 0), in order;
    // CR LF, LF and CR all end a line. nullopt when there is no file or it
    // cannot be read. A caller applies as many values as there are, up to nine.
    [[nodiscard]] static std::optional<QList<qint64>> readValues(const QString& file);

    // Writes the nine lines atomically: the previous file survives a failed
    // write. Returns false with *errorString set on failure.
    [[nodiscard]] bool write(const QString& file, QString* errorString = nullptr) const;
};

} // namespace corvane

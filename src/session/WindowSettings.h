#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace corvane {

// The window's settings file "Mainwindow.txt" in the preferences folder: nine
// lines, one value each, meaning given by the line number (left, top, width,
// height, the selected rows of the witness, edition, Laisse/Verse and font
// menus, -1 for none, and the size box's text). A tenth line "0" says that
// the synopsis view does not wrap its verses; it is written only then, so a
// file of the default choices keeps its nine lines, and readers that know
// nine lines pass over it.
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
    bool synopsisWrap = true;

    // How many of the file's lines read() found: a short file sets only the
    // first values, and a caller applies only those.
    qsizetype linesRead = LineCount;

    [[nodiscard]] static QString filePath(const QString& preferenceFolder);

    // Where a stored window may stand and how large it may be: what a desktop
    // and a window can take. The screen it opens on bounds it further.
    static constexpr qsizetype LineCount = 9;
    static constexpr qint64 PositionLimit = 1'000'000;
    static constexpr qint64 ExtentLimit = 32'000;
    // Only the start of the file is read: nine lines are a few dozen bytes.
    static constexpr qint64 HeadBytes = 4096;

    // The first nine lines, each read as an integer (fraction cut, non-numbers
    // 0), in order; CR LF, LF and CR all end a line. Values are bounded by
    // their line's meaning: positions to +-PositionLimit, sizes to 0 ...
    // ExtentLimit, the text size to the size menu's range or 0 (the default
    // size, as 0 and below were); menu rows are left to the menus. Nothing
    // past the first HeadBytes bytes is read. nullopt when there is no file or
    // it cannot be read. A caller applies as many values as there are.
    [[nodiscard]] static std::optional<QList<qint64>> readValues(const QString& file);

    // The same values as settings, line by line in the order write() writes
    // them (the text size as its number's text), with linesRead saying how
    // many the file had. nullopt when there is no file or it cannot be read.
    // The tenth line, when there is one, gives synopsisWrap (0: off; any
    // other value: on); linesRead counts the nine lines only.
    [[nodiscard]] static std::optional<WindowSettings> read(const QString& file);

    // Writes the nine lines (and the tenth, when synopsisWrap is off) atomically: the previous file survives a failed
    // write. Returns false with *errorString set on failure.
    [[nodiscard]] bool write(const QString& file, QString* errorString = nullptr) const;

private:
    [[nodiscard]] static std::optional<QList<qint64>> readLines(const QString& file,
                                                                qsizetype count);
};

} // namespace corvane

#pragma once

#include "mapdraw/MapExport.h"

#include <QString>
#include <QStringList>
#include <QTextStream>
#include <optional>

namespace corvane {

class ThisApp;

// `corvane-cli map --format svg|png --out FILE [--width W]`: writes the map of
// the poem (every witness's laisses against the places of the poem) as an SVG
// drawing or a PNG picture W pixels wide. Text is drawn with the system's
// fonts, so this command alone runs under a QGuiApplication (on the offscreen
// platform: it never opens a window).
class MapCommand {
public:
    struct Options {
        MapExport::Format format = MapExport::Format::Svg;
        QString out;
        int width = MapExport::DefaultWidth;
    };

    [[nodiscard]] static QString name();
    [[nodiscard]] static QString description();
    [[nodiscard]] static QString optionsHelp();

    // Reads the command's options (the arguments after its name); nullopt
    // with *error set on a missing, unknown or malformed option.
    [[nodiscard]] static std::optional<Options> parse(const QStringList& arguments,
                                                      QString* error);

    // Whether the program's arguments (without the program name) ask for
    // this command: main() then makes the application a QGuiApplication.
    [[nodiscard]] static bool requested(const QStringList& arguments);

    // Builds the map from the loaded data and writes it; returns the exit
    // code: 0 written, 1 not written (the reason on err).
    int run(const ThisApp& app, const Options& options, QTextStream& out, QTextStream& err);
};

} // namespace corvane

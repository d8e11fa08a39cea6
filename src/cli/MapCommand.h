#pragma once

#include "cli/CliCommand.h"
#include "mapdraw/MapExport.h"

#include <optional>

namespace corvane {

// `corvane-cli map --format svg|png --out FILE [--width W]`: writes the map of
// the poem (every witness's laisses against the places of the poem) as an SVG
// drawing or a PNG picture W pixels wide. Text is drawn with the system's
// fonts, so this command alone runs under a QGuiApplication (on the offscreen
// platform: it never opens a window).
class MapCommand : public CliCommand {
public:
    struct Options {
        MapExport::Format format = MapExport::Format::Svg;
        QString out;
        int width = MapExport::DefaultWidth;
    };

    [[nodiscard]] QString name() const override;
    [[nodiscard]] QString description() const override;
    [[nodiscard]] QString details() const override;
    [[nodiscard]] bool needsGuiApplication() const override { return true; }
    void addArguments(QCommandLineParser& parser) const override;
    [[nodiscard]] QString checkArguments(const QCommandLineParser& parser) const override;
    int run(const CliContext& context) const override;

    // The options as parsed, or nullopt with *error set.
    [[nodiscard]] static std::optional<Options> options(const QCommandLineParser& parser,
                                                        QString* error);
};

} // namespace corvane

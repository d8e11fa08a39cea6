#pragma once

#include "apparatus/Apparatus.h"
#include "cli/CliCommand.h"

#include <optional>

namespace corvane {

// `corvane-cli apparatus --base S --from N --to M [--reference] [--negative]
// [--orthographic second-tier|omit] --format tex|tex-body|tei|pdf|html --out
// FILE`: the critical text of a range of laisses of the base with the
// apparatus of every other witness, written to FILE. A request that names no
// laisse of the base exits with 2 and writes nothing.
class ApparatusCommand : public CliCommand {
public:
    struct Options {
        ApparatusRequest request;
        QString format;
        QString out;
    };

    [[nodiscard]] QString name() const override;
    [[nodiscard]] QString description() const override;
    [[nodiscard]] QString details() const override;
    void addArguments(QCommandLineParser& parser) const override;
    [[nodiscard]] QString checkArguments(const QCommandLineParser& parser) const override;
    // The PDF is drawn with the system's fonts.
    [[nodiscard]] bool needsGuiApplication() const override { return true; }
    int run(const CliContext& context) const override;

    [[nodiscard]] static std::optional<Options> options(const QCommandLineParser& parser,
                                                        QString* error);
};

} // namespace corvane

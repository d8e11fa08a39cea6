#pragma once

#include "cli/CliCommand.h"
#include "tradition/TraditionAnalysis.h"
#include "treedraw/TraditionFiles.h"

#include <optional>

namespace corvane {

// `corvane-cli tradition [--from N] [--to M] [--witness S]... [--orthographic]
// [--method nj|upgma] [--window N] [--min-shared N] --format F [--out FILE]`:
// agreement and distance of the witnesses over a range of reference laisses,
// their tree and the nearest witness along the range, in the form asked
// (json, phylip, nexus, newick, dot, csv, svg, png). Bad input (a witness
// that does not exist, fewer than two witnesses, a range without shared
// places) is told on the error stream with exit status 2.
class TraditionCommand : public CliCommand {
public:
    using Format = TraditionFiles::Format;
    struct Options {
        TraditionRequest request;
        Format format = Format::Json;
        QString out;
    };

    [[nodiscard]] QString name() const override;
    [[nodiscard]] QString description() const override;
    [[nodiscard]] QString details() const override;
    [[nodiscard]] bool needsGuiApplication() const override { return true; }
    void addArguments(QCommandLineParser& parser) const override;
    [[nodiscard]] QString checkArguments(const QCommandLineParser& parser) const override;
    int run(const CliContext& context) const override;

    [[nodiscard]] static std::optional<Options> options(const QCommandLineParser& parser,
                                                        QString* error);
};

} // namespace corvane

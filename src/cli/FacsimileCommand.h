#pragma once

#include "cli/CliCommand.h"

namespace corvane {

// `corvane-cli facsimile --witness S (--laisse N | --verse N) [--images DIR |
// --manifest FILE-OR-URL]... (--out FILE.png | --json)`: the place's lines
// cut from the witness's folio (the folio whole when it has no zones) written
// as an image, or the folio, its image and its zones listed as JSON. The
// sources given are tried in order; without any, the configured facsimiles or
// the demo ones are used.
class FacsimileCommand : public CliCommand {
public:
    [[nodiscard]] QString name() const override;
    [[nodiscard]] QString description() const override;
    [[nodiscard]] QString details() const override;
    void addArguments(QCommandLineParser& parser) const override;
    [[nodiscard]] QString checkArguments(const QCommandLineParser& parser) const override;
    int run(const CliContext& context) const override;
};

} // namespace corvane

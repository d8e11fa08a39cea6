#pragma once

#include "cli/CliCommand.h"

namespace corvane {

// `corvane-cli synopsis --witness S (--laisse N | --verse N) [--reference]
// [--format json|tei|html]`: one place of the poem in every witness, verses
// aligned and variants marked against the witness looked up, printed as one
// line of JSON, a TEI P5 document or an HTML page. A place that does not
// exist prints its message on the error stream and exits with 1.
class SynopsisCommand : public CliCommand {
public:
    [[nodiscard]] QString name() const override;
    [[nodiscard]] QString description() const override;
    [[nodiscard]] QString details() const override;
    void addArguments(QCommandLineParser& parser) const override;
    [[nodiscard]] QString checkArguments(const QCommandLineParser& parser) const override;
    int run(const CliContext& context) const override;
};

} // namespace corvane

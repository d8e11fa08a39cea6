#pragma once

#include "cli/CliCommand.h"

namespace corvane {

struct CheckReport;

// `corvane-cli [--data DIR | --archive FILE] check [--json]`: reads the data
// set as the program does and prints every inconsistency, one a line, as
// "FILE:LINE: severity: message", then a summary line; with --json one JSON
// object per finding instead, the summary going to standard error. Exit
// status 0 without errors, 1 with errors, 2 when the data set cannot be read
// at all. It reads the files itself, so start-up loads nothing first.
class CheckCommand : public CliCommand {
public:
    [[nodiscard]] QString name() const override;
    [[nodiscard]] QString description() const override;
    [[nodiscard]] QString details() const override;
    void addArguments(QCommandLineParser& parser) const override;
    [[nodiscard]] bool loadsData() const override { return false; }
    int run(const CliContext& context) const override;

    // Prints the findings as text (root put before each file name) and the
    // summary line; shared with the packer, which checks before it packs.
    static void printText(const CheckReport& report, const QString& root, QTextStream& out);
};

} // namespace corvane

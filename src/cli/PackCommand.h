#pragma once

#include "cli/CliCommand.h"

namespace corvane {

// `corvane-cli pack DIR --out Data.zip [--aes] [--password-file F] [--force]`:
// checks the data folder DIR, then packs it into the archive the program
// opens. The password is the build's archive password unless a file gives
// it (its first line); it is never taken from the command line nor printed.
// A data set with errors is packed only with --force. Exit status 0 when the
// archive was written, 1 when it was refused or failed, 2 on wrong arguments.
class PackCommand : public CliCommand {
public:
    [[nodiscard]] QString name() const override;
    [[nodiscard]] QString description() const override;
    [[nodiscard]] QString details() const override;
    void addArguments(QCommandLineParser& parser) const override;
    [[nodiscard]] QString checkArguments(const QCommandLineParser& parser) const override;
    [[nodiscard]] bool loadsData() const override { return false; }
    int run(const CliContext& context) const override;
};

} // namespace corvane

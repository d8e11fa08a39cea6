#pragma once

#include "cli/CliCommand.h"

#include <QCommandLineParser>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <memory>
#include <optional>

namespace corvane {

// The arguments of one run, parsed: where the data comes from, the command
// and its own parsed arguments. A request for help or the version names no
// command ("help", "version").
struct ParsedCli : CliRequest {
    const CliCommand* handler = nullptr;
    std::shared_ptr<QCommandLineParser> arguments;
};

// Reads `[--data DIR | --archive FILE] COMMAND [ARGUMENTS]` (also --data=DIR
// and --archive=FILE, before or after the command). nullopt with *error set
// on anything else.
[[nodiscard]] std::optional<ParsedCli> ParseCliArguments(const QStringList& arguments,
                                                         QString* error);

// The usage text: the common options, then every command; with a command, its
// own options and details as well.
[[nodiscard]] QString CliUsage(const CliCommand* command = nullptr);

// The whole front end after the application object exists: parses the
// arguments (without the program name), loads the data, runs the command and
// cleans up. Returns the exit code: 0 done, 1 start-up could not go on, 2 a
// usage error; a command may give others.
int RunCli(const QStringList& arguments, QTextStream& in, QTextStream& out, QTextStream& err);

} // namespace corvane

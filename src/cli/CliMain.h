#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>
#include <optional>

namespace corvane {

// Where corvane-cli takes its data from.
struct CliRequest {
    enum class Source {
        BesideProgram, // Data.zip beside the program, as the window does
        DataFolder,    // an extracted "Data" folder (--data DIR)
        Archive,       // another archive (--archive FILE)
    };
    Source source = Source::BesideProgram;
    QString path;
    QString command;
};

// Reads `[--data DIR | --archive FILE] COMMAND` (also --data=DIR and
// --archive=FILE). nullopt with *error set on anything else; a request for
// help gives a command of "help".
[[nodiscard]] std::optional<CliRequest> ParseCliArguments(const QStringList& arguments,
                                                          QString* error);

[[nodiscard]] QString CliUsage();

// The whole front end after the application object exists: parses the
// arguments (without the program name), loads the data, runs the command and
// cleans up. Returns the exit code: 0 done, 1 start-up could not go on, 2 a
// usage error.
int RunCli(const QStringList& arguments, QTextStream& in, QTextStream& out, QTextStream& err);

} // namespace corvane

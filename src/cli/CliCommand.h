#pragma once

#include "startup/LoadedData.h"

#include <QCommandLineParser>
#include <QString>
#include <QTextStream>
#include <memory>
#include <vector>

namespace corvane {

class ThisApp;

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

// What a command runs with: its parsed arguments (the common options and its
// own), the data set start-up loaded (null when the command loads none, or
// start-up found no "Data" folder) and the three streams.
struct CliContext {
    const CliRequest& request;
    const QCommandLineParser& arguments;
    std::shared_ptr<const LoadedData> data;
    QTextStream& in;
    QTextStream& out;
    QTextStream& err;
    // The start-up that loaded data (null without data): what it shares
    // with other instances reading the same data.
    const ThisApp* app;
};

// One command of corvane-cli. Each command is its own class, listed once in
// CliCommands(): that one list serves the usage text, the argument parsing
// and the dispatch, so they cannot drift apart.
class CliCommand {
public:
    virtual ~CliCommand() = default;

    [[nodiscard]] virtual QString name() const = 0;
    // One sentence for the list of commands.
    [[nodiscard]] virtual QString description() const = 0;
    // Further help shown by `corvane-cli COMMAND --help` (may be empty).
    [[nodiscard]] virtual QString details() const { return {}; }

    // Adds the command's own options and positional arguments.
    virtual void addArguments(QCommandLineParser& parser) const { Q_UNUSED(parser); }
    // Checks the parsed arguments beyond what the parser checks: an error
    // text, or an empty string when they are fine. By default the command
    // takes no positional argument.
    [[nodiscard]] virtual QString checkArguments(const QCommandLineParser& parser) const;

    // Whether start-up extracts and loads the data set before run(). A
    // command that reads its input itself (a folder to check or pack) says no.
    [[nodiscard]] virtual bool loadsData() const { return true; }
    // The same, once the arguments are known: a command with actions of both
    // kinds says which this run is.
    [[nodiscard]] virtual bool loadsDataFor(const QCommandLineParser& parser) const {
        Q_UNUSED(parser);
        return loadsData();
    }

    // What of the data set start-up loads for this run: a command that
    // reads only part of it says which.
    [[nodiscard]] virtual DataScope dataScopeFor(const QCommandLineParser& parser) const {
        Q_UNUSED(parser);
        return DataScope::Everything;
    }

    // Whether the command draws text (with the system's fonts), which needs a
    // QGuiApplication instead of the QCoreApplication of the other commands.
    [[nodiscard]] virtual bool needsGuiApplication() const { return false; }

    // Runs the command; returns the exit status.
    virtual int run(const CliContext& context) const = 0;
};

// Every command, in the order the usage text lists them.
[[nodiscard]] const std::vector<std::unique_ptr<CliCommand>>& CliCommands();

// The command of that name, or null.
[[nodiscard]] const CliCommand* FindCliCommand(const QString& name);

} // namespace corvane

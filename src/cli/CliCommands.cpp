/*
 * Holds the single registry of corvane-cli commands, the lookup by name that dispatch uses, and
 * the default argument check that every command inherits.
 */
#include "cli/ApparatusCommand.h"
#include "cli/CheckCommand.h"
#include "cli/CliCommand.h"
#include "cli/FacsimileCommand.h"
#include "cli/PackCommand.h"
#include "cli/PrintCommand.h"
#include "cli/MapCommand.h"
#include "cli/NotesCommand.h"
#include "cli/SearchCommand.h"
#include "cli/SessionCommand.h"
#include "cli/SynopsisCommand.h"
#include "cli/TraditionCommand.h"

namespace corvane {

// Any positional argument is rejected, and only the first is named, e.g. "check: unexpected
// argument foo".
QString CliCommand::checkArguments(const QCommandLineParser& parser) const {
    const QStringList extra = parser.positionalArguments();
    if (extra.isEmpty())
        return {};
    return QCoreApplication::translate("corvane-cli", "%1: unexpected argument %2")
        .arg(name(), extra.first());
}

const std::vector<std::unique_ptr<CliCommand>>& CliCommands() {
    // The list is built once, on the first call, as a function-local static. Its order is the
    // order of the usage text.
    static const std::vector<std::unique_ptr<CliCommand>> commands = [] {
        std::vector<std::unique_ptr<CliCommand>> list;
        list.push_back(std::make_unique<SessionCommand>());
        list.push_back(std::make_unique<CheckCommand>());
        list.push_back(std::make_unique<PackCommand>());
        list.push_back(std::make_unique<SynopsisCommand>());
        list.push_back(std::make_unique<MapCommand>());
        list.push_back(std::make_unique<SearchCommand>());
        list.push_back(std::make_unique<ApparatusCommand>());
        list.push_back(std::make_unique<PrintCommand>());
        list.push_back(std::make_unique<NotesCommand>());
        list.push_back(std::make_unique<TraditionCommand>());
        list.push_back(std::make_unique<FacsimileCommand>());
        return list;
    }();
    return commands;
}

// Linear search by exact, case-sensitive name. An unknown name yields null, which the parser
// reports as an unknown command.
const CliCommand* FindCliCommand(const QString& name) {
    for (const auto& command : CliCommands())
        if (command->name() == name)
            return command.get();
    return nullptr;
}

} // namespace corvane

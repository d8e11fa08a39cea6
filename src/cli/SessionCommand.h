#pragma once

#include "cli/CliCommand.h"

#include <QString>
#include <QTextStream>
#include <optional>

namespace corvane {

class ReadingSession;

// `corvane-cli session`: a reading session driven from standard input. Every
// line is one user action on the main window (choose a witness, type a
// number, press OK, pick a correspondence row, copy, ...); after each the
// command prints the window's whole visible state as one line of JSON, so
// scripts and tests can follow a reading exactly as the window shows it.
// Blank lines and lines beginning with "#" print nothing; a line that names
// no action, or an action that cannot be done (a row or position that does
// not exist), prints {"error": ...} and changes nothing.
class SessionCommand : public CliCommand {
public:
    [[nodiscard]] QString name() const override;
    [[nodiscard]] QString description() const override;
    [[nodiscard]] QString details() const override;
    int run(const CliContext& context) const override;

    // The actions understood on standard input, one per line, for the usage text.
    [[nodiscard]] static QString inputHelp();

    // Reads actions from in until its end; returns the exit code (0).
    static int run(ReadingSession& session, QTextStream& in, QTextStream& out);

    // Runs one input line; returns the error text, or nullopt when the action
    // was done. Blank lines and comments must be filtered out before.
    static std::optional<QString> execute(ReadingSession& session, const QString& line);
};

} // namespace corvane

#pragma once

#include "cli/CliCommand.h"

namespace corvane {

struct Note;

// `corvane-cli notes [--notes FILE] add|list|remove|search|export|import ...`:
// the scholar's notes database from scripts. `add` reads the data set to
// check the place and keep the hash of its text; the other actions need no
// data set. Exit status 0 on success, 1 when the database or a file cannot be
// used or the note is not there, 2 for a query FTS5 cannot read.
class NotesCommand : public CliCommand {
public:
    [[nodiscard]] QString name() const override;
    [[nodiscard]] QString description() const override;
    [[nodiscard]] QString details() const override;
    void addArguments(QCommandLineParser& parser) const override;
    [[nodiscard]] QString checkArguments(const QCommandLineParser& parser) const override;
    [[nodiscard]] bool loadsDataFor(const QCommandLineParser& parser) const override;
    int run(const CliContext& context) const override;

    // One note as a line of text: id, place, tags, body on one line.
    [[nodiscard]] static QString noteLine(const Note& note);
};

} // namespace corvane

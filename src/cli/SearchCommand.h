#pragma once

#include "cli/CliCommand.h"

namespace corvane {

struct SearchHit;

// `corvane-cli search [--witness S]... [--spelling] QUERY`: builds the
// full-text index of every witness and prints one line of JSON per verse that
// matches, by reference laisse, witness (registry order) and verse; a query
// FTS5 cannot read prints {"error": ...} and exits with 2.
class SearchCommand : public CliCommand {
public:
    [[nodiscard]] QString name() const override;
    [[nodiscard]] QString description() const override;
    [[nodiscard]] QString details() const override;
    void addArguments(QCommandLineParser& parser) const override;
    [[nodiscard]] QString checkArguments(const QCommandLineParser& parser) const override;
    // The texts and their maps to the reference edition are all it reads.
    [[nodiscard]] DataScope dataScopeFor(const QCommandLineParser& parser) const override;
    int run(const CliContext& context) const override;

    // One hit as its line of JSON.
    [[nodiscard]] static QString hitJson(const SearchHit& hit);
    // The same, appended to line.
    static void appendHitJson(QString& line, const SearchHit& hit);
};

} // namespace corvane

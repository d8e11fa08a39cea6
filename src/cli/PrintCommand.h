#pragma once

#include "cli/CliCommand.h"

#include <memory>

namespace corvane {

class PrintedPages;

// `corvane-cli print laisse|synopsis|concordance|map [the view's options]
// --out FILE.pdf`: the pages File ▸ Print… prints for that view, written as
// a PDF file without a window: the laisse or synopsis of --witness S at
// --laisse N or --verse N (--reference: N in the reference numbering), the
// concordance of a search (QUERY, --spelling, --witness S..., --context N,
// --sort KEY), the map of the poem. Runs under a QGuiApplication (fonts).
class PrintCommand : public CliCommand {
public:
    [[nodiscard]] QString name() const override;
    [[nodiscard]] QString description() const override;
    [[nodiscard]] QString details() const override;
    [[nodiscard]] bool needsGuiApplication() const override { return true; }
    void addArguments(QCommandLineParser& parser) const override;
    [[nodiscard]] QString checkArguments(const QCommandLineParser& parser) const override;
    int run(const CliContext& context) const override;

private:
    // The pages asked for, or null with *error set.
    [[nodiscard]] static std::unique_ptr<PrintedPages> pages(const CliContext& context,
                                                             QString* error);
};

} // namespace corvane

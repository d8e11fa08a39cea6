#pragma once

#include <QCommandLineParser>
#include <QString>
#include <QTextStream>

namespace corvane {

struct KwicLine;
struct SearchResult;

// The keyword-in-context output of `corvane-cli search --kwic`: its options,
// their check and the lines it prints (JSON lines, CSV or TSV, or the counts).
namespace KwicOutput {

void addArguments(QCommandLineParser& parser);
// An error text, or empty when the options are fine (or --kwic is not set).
[[nodiscard]] QString checkArguments(const QCommandLineParser& parser);
[[nodiscard]] bool requested(const QCommandLineParser& parser);
[[nodiscard]] QString help();

// Prints the result as the options ask; returns the exit status.
int write(const QCommandLineParser& parser, const SearchResult& result, QTextStream& out);

// One occurrence as its line of JSON: the verse's fields, then left, match, right.
[[nodiscard]] QString lineJson(const KwicLine& line);

} // namespace KwicOutput

} // namespace corvane

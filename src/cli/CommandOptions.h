#pragma once

#include <QCommandLineParser>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <optional>

namespace corvane {

struct SynopsisRequest;

// What the commands that read a place or a range of laisses share: the
// checks and the reading of their common options (--witness, --laisse or
// --verse, --reference, --from and --to, --format, --out), and the way a
// command tells a failure. Each command declares those options itself, in
// its own words (their help says what they mean for it), and everything
// here finds them by name. Messages name their command through message(),
// one translatable text, so that a language may word it in its own order.
namespace CommandOptions {

// "command: text", as one translatable message.
[[nodiscard]] QString message(const QString& command, const QString& text);
// Writes "corvane-cli: " and the message on the error stream, flushed;
// returns the status, for `return fail(...)`.
int fail(QTextStream& err, const QString& message, int status);

// The first of the errors (the checks below, in the order given) that is
// not empty; empty when every check passed.
[[nodiscard]] QString firstError(std::initializer_list<QString> errors);

// The first of the options named that is not given, as the command's
// message "--NAME is required"; empty when all are.
[[nodiscard]] QString required(const QCommandLineParser& parser, const QString& command,
                               const QStringList& names);
// Exactly one of --laisse and --verse must be given.
[[nodiscard]] QString laisseOrVerse(const QCommandLineParser& parser, const QString& command);
// Each siglum must name a witness of the registry (in any case).
[[nodiscard]] QString knownWitnesses(const QStringList& sigla, const QString& command);
// --context: the words of context of a concordance, 0 to the most it shows.
[[nodiscard]] QString contextWords(const QCommandLineParser& parser, const QString& command);

// A laisse number (or another count) as typed: digits, 1 or more.
[[nodiscard]] std::optional<qint64> positiveNumber(const QString& text);
// The place of --witness, --laisse or --verse and --reference, as the
// synopsis takes it.
[[nodiscard]] SynopsisRequest place(const QCommandLineParser& parser);

} // namespace CommandOptions

} // namespace corvane

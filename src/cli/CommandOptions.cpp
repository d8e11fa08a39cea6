/*
 * Shared argument checks and readers for the place-and-range commands. Each check returns an empty
 * string when it passes, or a message that starts with the command's name. firstError picks the
 * first non-empty one, and fail writes it out and returns the exit status.
 */
#include "cli/CommandOptions.h"

#include "cli/CliTr.h"
#include "concordance/Concordance.h"
#include "startup/WitnessRegistry.h"
#include "synopsis/SynopsisBuilder.h"

namespace corvane {

using namespace Qt::Literals::StringLiterals;

// Built through one translatable text, so a language may reorder the command and the message.
QString CommandOptions::message(const QString& command, const QString& text) {
    //: A command's message: the command's name, then the message
    return Tr::tr("%1: %2").arg(command, text);
}

int CommandOptions::fail(QTextStream& err, const QString& message, int status) {
    err << u"corvane-cli: "_s << message << u'\n';
    err.flush();
    return status;
}

// All the checks in the list have already run by the time this is called; it only chooses which
// message to show, in list order.
QString CommandOptions::firstError(std::initializer_list<QString> errors) {
    for (const QString& error : errors)
        if (!error.isEmpty())
            return error;
    return {};
}

// Names are tested in the order given, and only the first missing one is reported.
QString CommandOptions::required(const QCommandLineParser& parser, const QString& command,
                                 const QStringList& names) {
    for (const QString& name : names)
        if (!parser.isSet(name))
            return message(command, Tr::tr("--%1 is required").arg(name));
    return {};
}

// Equal results mean both options or neither were given, and each case is an error.
QString CommandOptions::laisseOrVerse(const QCommandLineParser& parser, const QString& command) {
    if (parser.isSet(u"laisse"_s) == parser.isSet(u"verse"_s))
        return message(command, Tr::tr("give either --laisse or --verse"));
    return {};
}

// Matching ignores case, so "a" matches a registered "A". The message lists every known siglum.
QString CommandOptions::knownWitnesses(const QStringList& sigla, const QString& command) {
    const QStringList known = Sigla();
    for (const QString& siglum : sigla)
        if (!known.contains(siglum, Qt::CaseInsensitive))
            return message(
                command, Tr::tr("no witness %1 (witnesses: %2)").arg(siglum, known.join(u", "_s)));
    return {};
}

// toInt fails on an empty or non-numeric value. Both bounds, 0 and MaximumContext, are accepted.
QString CommandOptions::contextWords(const QCommandLineParser& parser, const QString& command) {
    bool number = false;
    const int context = parser.value(u"context"_s).toInt(&number);
    if (!number || context < 0 || context > Concordance::MaximumContext)
        return message(command, Tr::tr("--context must be a whole number from 0 to %1")
                                    .arg(Concordance::MaximumContext));
    return {};
}

// Surrounding spaces are trimmed, so " 12 " gives 12. "0", "-3" and "abc" give nullopt.
std::optional<qint64> CommandOptions::positiveNumber(const QString& text) {
    bool ok = false;
    const qint64 n = text.trimmed().toLongLong(&ok);
    if (!ok || n <= 0)
        return std::nullopt;
    return n;
}

// When --verse is set, the request is by verse; in every other case it is by laisse. This relies
// on laisseOrVerse having passed already, so exactly one number is given.
SynopsisRequest CommandOptions::place(const QCommandLineParser& parser) {
    SynopsisRequest request;
    request.witness = parser.value(u"witness"_s);
    const bool byVerse = parser.isSet(u"verse"_s);
    request.by = byVerse ? SynopsisRequest::By::Verse : SynopsisRequest::By::Laisse;
    request.number = parser.value(byVerse ? u"verse"_s : u"laisse"_s);
    request.reference = parser.isSet(u"reference"_s);
    return request;
}

} // namespace corvane

/*
 * Implements the synopsis command: its options, their checks, and a run that builds one synopsis
 * from the loaded data and prints it. checkArguments has already vetted the witness, the place and
 * the format, so run reads them without checking again. A place the builder cannot produce fails
 * with status 1. Answers the builder could not follow go to the error stream before the synopsis
 * goes to the output.
 */
#include "cli/SynopsisCommand.h"

#include "cli/CliTr.h"
#include "cli/CommandOptions.h"
#include "startup/LoadedData.h"
#include "synopsis/SynopsisBuilder.h"
#include "synopsis/SynopsisHtml.h"
#include "synopsis/SynopsisJson.h"
#include "synopsis/SynopsisTei.h"

namespace corvane {

using namespace Qt::Literals::StringLiterals;

QString SynopsisCommand::name() const {
    return u"synopsis"_s;
}

QString SynopsisCommand::description() const {
    return Tr::tr("Shows one place of the poem in every witness, verses aligned, variants marked.");
}

QString SynopsisCommand::details() const {
    return Tr::tr("The witnesses' laisses at the place are found through the correspondence "
                  "tables, also through a witness two tables share. Variants are marked against "
                  "the witness looked up. A place that does not exist is reported on the error "
                  "stream with exit status 1.\n\n") +
           SynopsisJsonHelp();
}

void SynopsisCommand::addArguments(QCommandLineParser& parser) const {
    parser.addOptions({
        {u"witness"_s, Tr::tr("the witness looked up"), Tr::tr("siglum")},
        {u"laisse"_s, Tr::tr("the laisse looked up"), Tr::tr("N")},
        {u"verse"_s, Tr::tr("the laisse of this verse"), Tr::tr("N")},
        {u"reference"_s,
         Tr::tr("N is in the reference edition's numbering, not the witness's own")},
        {u"format"_s, Tr::tr("json (the default), tei or html"), Tr::tr("format"), u"json"_s},
    });
}

QString SynopsisCommand::checkArguments(const QCommandLineParser& parser) const {
    // The base checks, the required --witness and the laisse-or-verse choice are combined into one
    // message; an empty one means all passed and the format is checked next.
    if (QString error =
            CommandOptions::firstError({CliCommand::checkArguments(parser),
                                        CommandOptions::required(parser, name(), {u"witness"_s}),
                                        CommandOptions::laisseOrVerse(parser, name())});
        !error.isEmpty())
        return error;
    // The comparison is exact and case-sensitive, so --format JSON or an empty --format= is
    // rejected.
    const QString format = parser.value(u"format"_s);
    if (format != u"json" && format != u"tei" && format != u"html")
        return Tr::tr("synopsis: unknown format %1 (json, tei or html)").arg(format);
    return {};
}

int SynopsisCommand::run(const CliContext& context) const {
    // Running without a loaded data set exits with 1, the same status as a place that does not
    // exist.
    if (!context.data) {
        context.err << Tr::tr("corvane-cli: no data set was loaded") << u'\n';
        return 1;
    }
    const QCommandLineParser& arguments = context.arguments;
    const SynopsisRequest request = CommandOptions::place(arguments);

    const SynopsisOutcome outcome = BuildSynopsis(*context.data, request);
    if (!outcome.synopsis)
        return CommandOptions::fail(context.err, outcome.error, 1);
    // The synopsis stands; what it could not follow is said beside it.
    for (const QString& cut : outcome.cutAnswers)
        context.err << u"corvane-cli: "_s << cut << u'\n';
    // The error stream is flushed before the output is written, so the notes come first when both
    // streams share one terminal.
    context.err.flush();
    // Only the JSON form gets a trailing newline; the TEI and HTML text is printed exactly as
    // returned.
    const QString format = arguments.value(u"format"_s);
    if (format == u"tei")
        context.out << SynopsisToTei(*outcome.synopsis);
    else if (format == u"html")
        context.out << SynopsisToHtml(*outcome.synopsis);
    else
        context.out << SynopsisToJson(*outcome.synopsis) << u'\n';
    context.out.flush();
    return 0;
}

} // namespace corvane

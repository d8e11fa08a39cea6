/*
 * Implements the apparatus command of the command-line tool. It declares its options, validates
 * them into an Options value, and runs BuildApparatus and ApparatusExport::write on the loaded
 * data set. options() is the one validator: checkArguments keeps only its error text, while run
 * uses its result. Bad options and a request the builder refuses exit with status 2, a missing
 * data set or a failed write with 1, and success prints a one-line summary and returns 0.
 */
#include "cli/ApparatusCommand.h"

#include "apparatus/ApparatusBuilder.h"
#include "apparatuspdf/ApparatusExport.h"
#include "base/NumberText.h"
#include "cli/CliTr.h"
#include "cli/CommandOptions.h"

#include <QDir>

namespace corvane {

using namespace Qt::Literals::StringLiterals;

namespace {

// The name messages carry and the command line types.
const QString& command() {
    static const QString name = u"apparatus"_s;
    return name;
}

} // namespace

QString ApparatusCommand::name() const {
    return command();
}

QString ApparatusCommand::description() const {
    return Tr::tr("Writes the critical text of a range of laisses with its apparatus of variants.");
}

QString ApparatusCommand::details() const {
    return Tr::tr("The base's verses are the critical text; every place where another witness "
                  "reads otherwise is a note: other words (main apparatus), other spellings "
                  "(second apparatus, or left out), verses omitted (om.), added (add.), moved "
                  "(transp.), lacunae (deest), fragments beginning and ending (inc., des.). "
                  "Formats: tex (a whole document for lualatex or xelatex with reledmac), tex-body "
                  "(the numbered text alone), tei (TEI P5 critical apparatus), pdf, html. A range "
                  "that names no laisse of the base, or an unknown base, exits with status 2 and "
                  "writes nothing.\n");
}

void ApparatusCommand::addArguments(QCommandLineParser& parser) const {
    // Only --orthographic has a default value; the presence and form of the others are checked in
    // options().
    parser.addOptions({
        {u"base"_s, Tr::tr("the base witness"), Tr::tr("siglum")},
        {u"from"_s, Tr::tr("the first laisse"), Tr::tr("N")},
        {u"to"_s, Tr::tr("the last laisse"), Tr::tr("M")},
        {u"reference"_s, Tr::tr("N and M are in the reference edition's numbering")},
        {u"negative"_s, Tr::tr("a negative apparatus: only the dissenting witnesses are listed")},
        {u"orthographic"_s, Tr::tr("second-tier (the default) or omit: the orthographic variants"),
         Tr::tr("tier"), u"second-tier"_s},
        {u"format"_s, Tr::tr("tex, tex-body, tei, pdf or html"), Tr::tr("format")},
        {u"out"_s, Tr::tr("the file to write"), Tr::tr("FILE")},
    });
}

std::optional<ApparatusCommand::Options> ApparatusCommand::options(const QCommandLineParser& parser,
                                                                   QString* error) {
    Options options;
    *error = CommandOptions::required(parser, command(),
                                      {u"base"_s, u"from"_s, u"to"_s, u"format"_s, u"out"_s});
    // An empty text from required() means every listed option was given; any other text is the
    // message to show.
    if (!error->isEmpty())
        return std::nullopt;
    options.request.base = parser.value(u"base"_s);
    // Text that is not a number of 1 or more gives no value, so 0 and "abc" both fail here.
    const std::optional<qint64> from = CommandOptions::positiveNumber(parser.value(u"from"_s));
    const std::optional<qint64> to = CommandOptions::positiveNumber(parser.value(u"to"_s));
    if (!from || !to) {
        *error = Tr::tr("apparatus: --from and --to must be laisse numbers (1 or more)");
        return std::nullopt;
    }
    options.request.from = *from;
    options.request.to = *to;
    // Equal bounds name a single laisse and pass; only a reversed range such as --from 5 --to 3
    // fails.
    if (*to < *from) {
        *error = Tr::tr("apparatus: the range is empty (--from %1 is after --to %2)")
                     .arg(*from)
                     .arg(*to);
        return std::nullopt;
    }
    options.request.reference = parser.isSet(u"reference"_s);
    options.request.style = parser.isSet(u"negative"_s) ? ApparatusRequest::Style::Negative
                                                        : ApparatusRequest::Style::Positive;
    const QString tier = parser.value(u"orthographic"_s);
    // Any text other than the two tier names fails; second-tier leaves request.orthographic at its
    // default.
    if (tier == u"omit") {
        options.request.orthographic = ApparatusRequest::OrthographicTier::Omit;
    } else if (tier != u"second-tier") {
        *error = Tr::tr("apparatus: unknown --orthographic %1 (second-tier or omit)").arg(tier);
        return std::nullopt;
    }
    options.format = parser.value(u"format"_s);
    // An unknown name gives nothing, and the error lists every accepted name from formatNames().
    if (!ApparatusExport::formatNamed(options.format)) {
        *error = Tr::tr("apparatus: unknown format %1 (%2)")
                     .arg(options.format, ApparatusExport::formatNames().join(u", "_s));
        return std::nullopt;
    }
    options.out = parser.value(u"out"_s);
    if (options.out.isEmpty()) {
        *error = Tr::tr("apparatus: --out names no file");
        return std::nullopt;
    }
    return options;
}

QString ApparatusCommand::checkArguments(const QCommandLineParser& parser) const {
    // The generic checks come first; options() runs only when they pass, and its parsed result is
    // discarded.
    QString error = CliCommand::checkArguments(parser);
    if (error.isEmpty())
        (void)options(parser, &error);
    return error;
}

int ApparatusCommand::run(const CliContext& context) const {
    QString error;
    // The options are parsed again from the same parser, so run does not depend on checkArguments
    // having been called.
    const std::optional<Options> chosen = options(context.arguments, &error);
    if (!chosen)
        return CommandOptions::fail(context.err, error, 2);
    // Checked after the options, so a bad command line still exits with status 2 even when no data
    // was loaded.
    if (!context.data) {
        context.err << Tr::tr("corvane-cli: no data set was loaded") << u'\n';
        context.err.flush();
        return 1;
    }
    const std::optional<Apparatus> apparatus =
        BuildApparatus(*context.data, chosen->request, &error);
    // A range that names no laisse of the base, or an unknown base, is refused here with status 2.
    if (!apparatus)
        return CommandOptions::fail(context.err, CommandOptions::message(command(), error), 2);
    // The builder's notes go to the error stream, each with the tool's prefix, before anything is
    // written.
    for (const QString& note : apparatus->notes)
        context.err << u"corvane-cli: "_s << note << u'\n';
    // The format was validated in options(), so formatNamed is sure to find it here.
    if (!ApparatusExport::write(*apparatus, *ApparatusExport::formatNamed(chosen->format),
                                chosen->out, &error))
        return CommandOptions::fail(context.err, CommandOptions::message(command(), error), 1);
    // Flushing the error stream first keeps the notes ahead of the summary when both streams share
    // a terminal.
    context.err.flush();
    context.out << Tr::tr("Wrote %1: %2 laisses, %3 notes")
                       .arg(QDir::toNativeSeparators(chosen->out))
                       .arg(apparatus->laisses.size())
                       .arg(apparatus->entryCount())
                << u'\n';
    context.out.flush();
    return 0;
}

} // namespace corvane

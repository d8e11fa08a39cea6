/*
 * Implements the tradition command: parsing options into an Options value, checking them, and
 * running the analysis into the chosen file format. options() is the one parser; checkArguments
 * keeps only its message, and run parses again. Bad options and analyses exit with 2, while
 * missing data and write failures exit with 1. Left-out witnesses and skipped laisses are reported
 * on the error stream before the result goes to standard output or to a file.
 */
#include "cli/TraditionCommand.h"

#include "cli/CliTr.h"
#include "cli/CommandOptions.h"

#include <QSaveFile>

namespace corvane {

using namespace Qt::Literals::StringLiterals;

QString TraditionCommand::name() const {
    return u"tradition"_s;
}

QString TraditionCommand::description() const {
    return Tr::tr("Measures agreement and distance between witnesses over a range, their tree, and "
                  "the nearest witness along the poem.");
}

QString TraditionCommand::details() const {
    return Tr::tr("Every reference laisse of the range is collated as the synopsis collates it; a "
                  "variation unit is an aligned verse. Distance = differing units / units both "
                  "witnesses have; lacunae and missing verses are counted apart, never as "
                  "differences. A pair sharing fewer than --min-shared units has no distance; the "
                  "tree and the PHYLIP and NEXUS matrices leave out the witnesses lacking one. "
                  "Exit status 2 for bad input.\n");
}

void TraditionCommand::addArguments(QCommandLineParser& parser) const {
    parser.addOptions({
        {u"from"_s, Tr::tr("first reference laisse (default: the first)"), u"N"_s},
        {u"to"_s, Tr::tr("last reference laisse (default: the last)"), u"M"_s},
        {u"witness"_s, Tr::tr("a witness to compare (repeat; default: all)"), u"S"_s},
        {u"orthographic"_s, Tr::tr("count differences of spelling too")},
        {u"method"_s, Tr::tr("nj (the default) or upgma"), u"METHOD"_s, u"nj"_s},
        {u"window"_s, Tr::tr("laisses in the sliding window (default 20)"), u"N"_s, u"20"_s},
        {u"min-shared"_s, Tr::tr("fewer shared units: too few shared places (default 10)"), u"N"_s,
         u"10"_s},
        {u"format"_s, Tr::tr("json, phylip, nexus, newick, dot, csv, svg or png"), u"FORMAT"_s},
        {u"out"_s, Tr::tr("the file to write (default: standard output)"), u"FILE"_s},
    });
}

// Fills Options field by field and stops at the first bad value, putting its message in *error and
// returning nullopt; the order is from, to, method, window, min-shared, format, out.
std::optional<TraditionCommand::Options> TraditionCommand::options(const QCommandLineParser& parser,
                                                                   QString* error) {
    Options o;
    // --from and --to are optional; when one is not set, its range field keeps the default from
    // TraditionRequest.
    if (parser.isSet(u"from"_s)) {
        const std::optional<qint64> from = CommandOptions::positiveNumber(parser.value(u"from"_s));
        if (!from) {
            *error = Tr::tr("tradition: --from must be a laisse number from 1");
            return std::nullopt;
        }
        o.request.range.from = *from;
    }
    if (parser.isSet(u"to"_s)) {
        const std::optional<qint64> to = CommandOptions::positiveNumber(parser.value(u"to"_s));
        if (!to) {
            *error = Tr::tr("tradition: --to must be a laisse number from 1");
            return std::nullopt;
        }
        o.request.range.to = *to;
    }
    o.request.range.witnesses = parser.values(u"witness"_s);
    o.request.distances.orthographic = parser.isSet(u"orthographic"_s);
    const std::optional<PhyloTree::Method> method = TreeMethodNamed(parser.value(u"method"_s));
    if (!method) {
        *error =
            Tr::tr("tradition: unknown method %1 (nj or upgma)").arg(parser.value(u"method"_s));
        return std::nullopt;
    }
    o.request.method = *method;
    // --window and --min-shared always have a value because their options carry defaults (20 and
    // 10), so they are parsed without an isSet test.
    const std::optional<qint64> window = CommandOptions::positiveNumber(parser.value(u"window"_s));
    if (!window) {
        *error = Tr::tr("tradition: --window must be a number of laisses from 1");
        return std::nullopt;
    }
    o.request.window = *window;
    const std::optional<qint64> shared =
        CommandOptions::positiveNumber(parser.value(u"min-shared"_s));
    if (!shared) {
        *error = Tr::tr("tradition: --min-shared must be a number from 1");
        return std::nullopt;
    }
    o.request.distances.minimumShared = *shared;
    const QString format = parser.value(u"format"_s);
    // --format has no default, so an empty value means it was not given.
    if (format.isEmpty()) {
        *error = Tr::tr("tradition: --format is required (json, phylip, nexus, newick, dot, csv, "
                        "svg or png)");
        return std::nullopt;
    }
    const std::optional<Format> known = TraditionFiles::formatNamed(format);
    if (!known) {
        *error = Tr::tr("tradition: unknown format %1").arg(format);
        return std::nullopt;
    }
    o.format = *known;
    o.out = parser.value(u"out"_s);
    // This is checked here rather than in run, so checkArguments catches it before any analysis
    // runs.
    if (o.out.isEmpty() && (o.format == Format::Svg || o.format == Format::Png)) {
        *error = Tr::tr("tradition: --out FILE is required for svg and png");
        return std::nullopt;
    }
    return o;
}

QString TraditionCommand::checkArguments(const QCommandLineParser& parser) const {
    QString error = CliCommand::checkArguments(parser);
    // options() runs only when the base checks pass, so its message never replaces an earlier one.
    if (error.isEmpty())
        (void)options(parser, &error);
    return error;
}

int TraditionCommand::run(const CliContext& context) const {
    auto fail = [&](const QString& message, int status) {
        return CommandOptions::fail(context.err, CommandOptions::message(name(), message), status);
    };
    QString error;
    // Bad options give status 2 before the data set is even looked at.
    const std::optional<Options> o = options(context.arguments, &error);
    if (!o)
        return fail(error, 2);
    if (!context.data)
        return fail(Tr::tr("no data set is loaded"), 1);
    const std::optional<TraditionResult> result =
        AnalyseTradition(*context.data, o->request, &error);
    if (!result)
        return fail(error, 2);

    // Formats that need a tree fail when the analysis built none, which happens when fewer than
    // two witnesses share minimumShared units; with the default, the message says 10 units.
    if (TraditionFiles::needsTree(o->format) && !result->tree)
        return fail(
            Tr::tr("fewer than two witnesses share enough places (%1 units) to be measured; "
                   "lower --min-shared or widen the range")
                .arg(o->request.distances.minimumShared),
            2);
    // These are warnings only: the run goes on and still exits with 0 if writing succeeds.
    if (!result->leftOut.isEmpty())
        context.err << Tr::tr("corvane-cli: tradition: left out of the tree (too few shared "
                              "places): %1")
                           .arg(result->leftOut.join(u", "_s))
                    << u'\n';
    for (const QString& skipped : result->table->skipped)
        context.err << u"corvane-cli: "_s << CommandOptions::message(name(), skipped) << u'\n';
    context.err.flush();

    QByteArray bytes;
    if (!TraditionFiles::bytes(*result, o->format, &bytes, &error))
        return fail(error, 1);
    // Without --out, the bytes are decoded as UTF-8 and written as text; svg and png never reach
    // this branch because options() requires --out for them.
    if (o->out.isEmpty()) {
        context.out << QString::fromUtf8(bytes);
        context.out.flush();
        return 0;
    }
    QSaveFile file(o->out);
    // QSaveFile replaces the target only on commit, so a failed or short write leaves any existing
    // file as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return fail(Tr::tr("cannot write %1: %2").arg(o->out, file.errorString()), 1);
    return 0;
}

} // namespace corvane

/*
 * Implements the map command: it reads the format, output file and width, builds the poem map from
 * the loaded data set and exports it. options() is the only parser of these arguments.
 * checkArguments calls it and keeps only its error, and run calls it again to get the values, so
 * both apply the same rules. On success run prints a summary line with the file, the counts of
 * bands and places, and the size in pixels. Otherwise it reports the error and returns 1.
 */
#include "cli/MapCommand.h"

#include "cli/CliTr.h"
#include "cli/CommandOptions.h"
#include "map/MapBuilder.h"

#include <QDir>

namespace corvane {

using namespace Qt::Literals::StringLiterals;

namespace {

// It has no default value, so isSet tells an explicit format apart from one taken from the suffix
// of the output file.
const QCommandLineOption& formatOption() {
    static const QCommandLineOption option(
        u"format"_s, Tr::tr("svg or png (default: from the suffix of the --out file)"),
        u"FORMAT"_s);
    return option;
}

const QCommandLineOption& outOption() {
    static const QCommandLineOption option(u"out"_s, Tr::tr("the file to write"), u"FILE"_s);
    return option;
}

// The default width comes from MapExport::DefaultWidth, so the range check below passes when
// --width is absent.
const QCommandLineOption& widthOption() {
    static const QCommandLineOption option(u"width"_s, Tr::tr("width in pixels"), u"W"_s,
                                           QString::number(MapExport::DefaultWidth));
    return option;
}

} // namespace

QString MapCommand::name() const {
    return u"map"_s;
}

QString MapCommand::description() const {
    return Tr::tr(
        "Writes the map of the poem (every witness against the places of the poem) as SVG or PNG.");
}

QString MapCommand::details() const {
    return Tr::tr("One band per witness of the correspondence tables: its laisses at their places "
                  "(gaps are lacunae) above the same laisses in its own order; crossing links mark "
                  "transpositions. The SVG has a <title> for each band. Widths: %1 to %2 pixels.\n")
        .arg(MapExport::MinimumWidth)
        .arg(MapExport::MaximumWidth);
}

void MapCommand::addArguments(QCommandLineParser& parser) const {
    parser.addOption(formatOption());
    parser.addOption(outOption());
    parser.addOption(widthOption());
}

// --out is checked first because the format may be derived from its suffix; the width is checked
// last.
std::optional<MapCommand::Options> MapCommand::options(const QCommandLineParser& parser,
                                                       QString* error) {
    Options options;
    options.out = parser.value(outOption());
    if (options.out.isEmpty()) {
        *error = Tr::tr("map: --out FILE is required");
        return std::nullopt;
    }
    std::optional<MapExport::Format> format =
        parser.isSet(formatOption()) ? MapExport::formatNamed(parser.value(formatOption()))
                                     : MapExport::formatOfFile(options.out);
    if (!format) {
        *error =
            parser.isSet(formatOption())
                ? Tr::tr("map: unknown format %1 (svg or png)").arg(parser.value(formatOption()))
                : Tr::tr("map: give --format svg|png, or an --out file ending in .svg or .png");
        return std::nullopt;
    }
    options.format = *format;
    bool number = false;
    // toInt reports any text that is not a whole number, such as "800px"; the bounds are
    // inclusive, so MinimumWidth itself is accepted.
    options.width = parser.value(widthOption()).toInt(&number);
    if (!number || options.width < MapExport::MinimumWidth ||
        options.width > MapExport::MaximumWidth) {
        *error = Tr::tr("map: --width must be a whole number from %1 to %2")
                     .arg(MapExport::MinimumWidth)
                     .arg(MapExport::MaximumWidth);
        return std::nullopt;
    }
    return options;
}

QString MapCommand::checkArguments(const QCommandLineParser& parser) const {
    QString error = CliCommand::checkArguments(parser);
    // Options are parsed only when the base checks pass, and the result is discarded; only the
    // error matters here.
    if (error.isEmpty())
        (void)options(parser, &error);
    return error;
}

int MapCommand::run(const CliContext& context) const {
    QString error;
    const std::optional<Options> chosen = options(context.arguments, &error);
    // A missing data set is only reported once the options have parsed, so an option error takes
    // precedence.
    if (chosen && !context.data)
        error = Tr::tr("map: no data set is loaded");
    if (chosen && context.data) {
        const PoemMap map = BuildPoemMap(*context.data);
        if (MapExport::write(map, chosen->format, chosen->width, chosen->out, &error)) {
            context.out << Tr::tr("Wrote %1: %2 witnesses over %3 places, %4 × %5 pixels")
                               .arg(QDir::toNativeSeparators(chosen->out))
                               .arg(map.bands.size())
                               .arg(map.places.size())
                               .arg(chosen->width)
                               .arg(MapExport::heightFor(map, chosen->width))
                        << u'\n';
            context.out.flush();
            return 0;
        }
        // Only export errors get the "map: " prefix here, since the option and data set errors
        // already carry it.
        error = Tr::tr("map: %1").arg(error);
    }
    return CommandOptions::fail(context.err, error, 1);
}

} // namespace corvane

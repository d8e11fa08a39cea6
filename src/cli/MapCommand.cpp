#include "cli/MapCommand.h"

#include "map/MapBuilder.h"
#include "startup/LoadedData.h"
#include "startup/ThisApp.h"

#include <QDir>

namespace corvane {

using namespace Qt::Literals::StringLiterals;

QString MapCommand::name() {
    return u"map"_s;
}

QString MapCommand::description() {
    return u"write the map of the poem (witnesses against the places of the poem)"_s;
}

QString MapCommand::optionsHelp() {
    return u"  --format svg|png  the kind of file (default: from the suffix of --out)\n"
           u"  --out FILE        the file to write\n"
           u"  --width W         width in pixels, %1 to %2 (default %3)\n"_s
        .arg(MapExport::MinimumWidth)
        .arg(MapExport::MaximumWidth)
        .arg(MapExport::DefaultWidth);
}

std::optional<MapCommand::Options> MapCommand::parse(const QStringList& arguments,
                                                     QString* error) {
    Options options;
    std::optional<MapExport::Format> format;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        QString option = arguments.at(i);
        std::optional<QString> value;
        if (const qsizetype equals = option.indexOf(u'='); option.startsWith(u"--") && equals > 0) {
            value = option.mid(equals + 1);
            option.truncate(equals);
        }
        if (option != u"--format" && option != u"--out" && option != u"--width") {
            *error = u"unknown option of the map command: "_s + arguments.at(i);
            return std::nullopt;
        }
        if (!value && i + 1 < arguments.size())
            value = arguments.at(++i);
        if (!value) {
            *error = option + u" needs a value"_s;
            return std::nullopt;
        }
        if (option == u"--format") {
            format = MapExport::formatNamed(*value);
            if (!format) {
                *error = u"unknown map format "_s + *value + u" (svg or png)"_s;
                return std::nullopt;
            }
        } else if (option == u"--out") {
            options.out = *value;
        } else {
            bool ok = false;
            options.width = value->toInt(&ok);
            if (!ok || options.width < MapExport::MinimumWidth ||
                options.width > MapExport::MaximumWidth) {
                *error = u"--width must be a whole number from %1 to %2"_s
                             .arg(MapExport::MinimumWidth)
                             .arg(MapExport::MaximumWidth);
                return std::nullopt;
            }
        }
    }
    if (options.out.isEmpty()) {
        *error = u"the map command needs --out FILE"_s;
        return std::nullopt;
    }
    if (!format)
        format = MapExport::formatOfFile(options.out);
    if (!format) {
        *error = u"give --format svg|png, or an --out file ending in .svg or .png"_s;
        return std::nullopt;
    }
    options.format = *format;
    return options;
}

bool MapCommand::requested(const QStringList& arguments) {
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument == u"--data" || argument == u"--archive") {
            ++i; // its value
            continue;
        }
        if (!argument.startsWith(u'-'))
            return argument == name();
    }
    return false;
}

int MapCommand::run(const ThisApp& app, const Options& options, QTextStream& out,
                    QTextStream& err) {
    const std::shared_ptr<const LoadedData> data = app.data();
    QString error;
    if (!data) {
        error = u"no data set is loaded"_s;
    } else {
        const PoemMap map = BuildPoemMap(*data);
        if (MapExport::write(map, options.format, options.width, options.out, &error)) {
            out << u"Wrote "_s << QDir::toNativeSeparators(options.out) << u": "_s
                << map.bands.size() << u" witnesses, "_s << map.places.size() << u" places, "_s
                << options.width << u"×"_s << MapExport::heightFor(map, options.width)
                << u" pixels\n"_s;
            out.flush();
            return 0;
        }
    }
    err << u"corvane-cli map: "_s << error << u'\n';
    err.flush();
    return 1;
}

} // namespace corvane

#include "cli/CliMain.h"

#include "base/QuitOnSignal.h"
#include "cli/CliTr.h"
#include "startup/RunFolder.h"
#include "startup/ThisApp.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace corvane {

using namespace Qt::Literals::StringLiterals;

namespace {

const QCommandLineOption& dataOption() {
    static const QCommandLineOption option(
        u"data"_s, Tr::tr("read the extracted data folder DIR (the folder \"Data\" itself)"),
        u"DIR"_s);
    return option;
}

const QCommandLineOption& archiveOption() {
    static const QCommandLineOption option(
        u"archive"_s, Tr::tr("extract FILE instead of the Data.zip beside the program"), u"FILE"_s);
    return option;
}

const QCommandLineOption& helpOption() {
    static const QCommandLineOption option(QStringList{u"h"_s, u"help"_s},
                                           Tr::tr("show this text"));
    return option;
}

const QCommandLineOption& versionOption() {
    static const QCommandLineOption option(QStringList{u"v"_s, u"version"_s},
                                           Tr::tr("show the program's version"));
    return option;
}

// A parser that knows the options common to every command.
std::shared_ptr<QCommandLineParser> commonParser() {
    auto parser = std::make_shared<QCommandLineParser>();
    parser->setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser->addOption(dataOption());
    parser->addOption(archiveOption());
    parser->addOption(helpOption());
    parser->addOption(versionOption());
    return parser;
}

// QCommandLineParser reads its first argument as the program's name.
QStringList withProgram(QStringList arguments) {
    arguments.prepend(u"corvane-cli"_s);
    return arguments;
}

} // namespace

std::optional<ParsedCli> ParseCliArguments(const QStringList& arguments, QString* error) {
    error->clear();
    // First the command's name: the first positional argument, everything
    // after it left for the command's own parser.
    const auto first = commonParser();
    first->setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    if (!first->parse(withProgram(arguments))) {
        *error = first->errorText();
        return std::nullopt;
    }
    ParsedCli parsed;
    parsed.arguments = first;
    const QStringList positional = first->positionalArguments();
    if (positional.isEmpty()) {
        if (first->isSet(helpOption()) || first->isSet(versionOption())) {
            parsed.command = first->isSet(helpOption()) ? u"help"_s : u"version"_s;
            return parsed;
        }
        *error = Tr::tr("no command given");
        return std::nullopt;
    }
    parsed.command = positional.first();
    parsed.handler = FindCliCommand(parsed.command);
    if (!parsed.handler) {
        *error = Tr::tr("unknown command %1").arg(parsed.command);
        return std::nullopt;
    }

    // Then the whole line again with the command's own arguments known.
    QStringList rest = arguments;
    rest.removeAt(arguments.indexOf(parsed.command));
    const auto parser = commonParser();
    parsed.handler->addArguments(*parser);
    if (!parser->parse(withProgram(rest))) {
        *error = parser->errorText();
        return std::nullopt;
    }
    parsed.arguments = parser;
    if (parser->isSet(helpOption())) {
        parsed.command = u"help"_s;
        return parsed;
    }
    if (parser->isSet(dataOption()) && parser->isSet(archiveOption())) {
        *error = Tr::tr("--data and --archive cannot be given together");
        return std::nullopt;
    }
    if (parser->isSet(dataOption())) {
        parsed.source = CliRequest::Source::DataFolder;
        parsed.path = parser->value(dataOption());
    } else if (parser->isSet(archiveOption())) {
        parsed.source = CliRequest::Source::Archive;
        parsed.path = parser->value(archiveOption());
    }
    if (parsed.source != CliRequest::Source::BesideProgram && parsed.path.isEmpty()) {
        *error = Tr::tr("an empty path was given");
        return std::nullopt;
    }
    *error = parsed.handler->checkArguments(*parser);
    if (!error->isEmpty())
        return std::nullopt;
    return parsed;
}

// The parser names the program by the path it was started with; the usage
// text names it as a user types it.
// The parser's own words ("Usage: ", "[options]") are Qt's, translated with
// Qt's texts, so they are looked up in the same language.
static QString helpText(const QCommandLineParser& parser) {
    QString text = parser.helpText();
    const QString usage =
        QCoreApplication::translate("QCommandLineParser", "Usage: %1").arg(QString());
    const qsizetype end = text.indexOf(u' ', usage.size());
    if (!usage.isEmpty() && text.startsWith(usage) && end > 0)
        text.replace(usage.size(), end - usage.size(), u"corvane-cli"_s);
    return text;
}

QString CliUsage(const CliCommand* command) {
    const auto parser = commonParser();
    parser->setApplicationDescription(
        Tr::tr("Reads Corvane's data set without a window: every command runs on the same "
               "core as the reader."));
    if (command) {
        command->addArguments(*parser);
        QString text = helpText(*parser);
        const QString options = QCoreApplication::translate("QCommandLineParser", "[options]");
        text.replace(options, options + u' ' + command->name());
        text += u'\n' + command->description() + u'\n';
        if (const QString details = command->details(); !details.isEmpty())
            text += u'\n' + details;
        return text;
    }
    parser->addPositionalArgument(u"command"_s, Tr::tr("one of the commands below"));
    QString text = helpText(*parser) + u'\n' + Tr::tr("Commands:") + u'\n';
    // The summaries line up two spaces after the longest name.
    qsizetype width = 0;
    for (const auto& each : CliCommands())
        width = std::max(width, each->name().size());
    for (const auto& each : CliCommands())
        text += u"  "_s + each->name().leftJustified(width + 2) + each->description() + u'\n';
    text += u'\n' + Tr::tr("corvane-cli COMMAND --help tells more of each command.") + u'\n';
    return text;
}

int RunCli(const QStringList& arguments, QTextStream& in, QTextStream& out, QTextStream& err) {
    QString error;
    const std::optional<ParsedCli> request = ParseCliArguments(arguments, &error);
    if (!request) {
        err << u"corvane-cli: "_s << error << u"\n\n"_s << CliUsage();
        err.flush();
        return 2;
    }
    if (request->command == u"help") {
        out << CliUsage(request->handler);
        out.flush();
        return 0;
    }
    if (request->command == u"version") {
        out << u"corvane-cli "_s << QCoreApplication::applicationVersion() << u'\n';
        out.flush();
        return 0;
    }

    const MessageSink showMessage = [&err](const QString& message) {
        err << message << u'\n';
        err.flush();
    };
    const CliCommand& command = *request->handler;
    if (!command.loadsDataFor(*request->arguments))
        return command.run({*request, *request->arguments, nullptr, in, out, err, nullptr});

    // The extracted copy of another archive is private to this run and goes
    // with it, as does the preferences folder start-up prepares beside it;
    // what a killed run left there goes with the next run. Made only when
    // needed, and gone after the data (declared before it).
    RunFolder privateFolder;
    ThisApp app;
    app.setDataScope(command.dataScopeFor(*request->arguments));
    StartupOutcome outcome = StartupOutcome::Quit;
    switch (request->source) {
    case CliRequest::Source::DataFolder:
        outcome = app.LoadData(request->path, showMessage);
        break;
    case CliRequest::Source::Archive: {
        // As for the Data.zip beside the program, a missing archive ends the run.
        if (!QFileInfo(request->path).isFile()) {
            showMessage(
                Tr::tr("Cannot find the archive %1.").arg(QDir::toNativeSeparators(request->path)));
            return 1;
        }
        const std::optional<StartupPaths> system = StartupPaths::system(&error);
        if (!system) {
            showMessage(error);
            return 1;
        }
        if (!privateFolder.create(system->tempFolder, &error)) {
            showMessage(error);
            return 1;
        }
        StartupPaths paths;
        paths.tempFolder = privateFolder.path();
        paths.preferencesRoot = privateFolder.path();
        outcome = app.OpenThis(request->path, paths, showMessage);
        break;
    }
    case CliRequest::Source::BesideProgram: {
        const std::optional<StartupPaths> paths = StartupPaths::system(&error);
        if (!paths) {
            showMessage(error);
            return 1;
        }
        RunFolder::removeEnded(paths->tempFolder);
        outcome = app.OpenThis(*paths, showMessage);
        break;
    }
    }
    // A termination signal during start-up (which then stops early): quit
    // before the command, with the signal's status.
    if (QuitOnSignal::received() != 0) {
        app.Close();
        return QuitOnSignal::exitCode();
    }
    if (outcome == StartupOutcome::Quit) {
        app.Close();
        return 1;
    }
    // No data set (an archive that is unreadable, no ZIP archive, empty or
    // locked with another password; no "Data" folder): start-up said why,
    // and the run fails rather than answering from nothing.
    if (outcome == StartupOutcome::DataMissing) {
        app.Close();
        return 1;
    }
    const int code =
        command.run({*request, *request->arguments, app.data(), in, out, err, &app});
    app.Close();
    return QuitOnSignal::received() != 0 ? QuitOnSignal::exitCode() : code;
}

} // namespace corvane

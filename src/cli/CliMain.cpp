#include "cli/CliMain.h"

#include "startup/ThisApp.h"
#include "cli/SessionCommand.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace corvane {

using namespace Qt::Literals::StringLiterals;

namespace {

// Takes the value of an option given as "--name VALUE" or "--name=VALUE".
bool takeOption(const QStringList& arguments, qsizetype& i, QStringView name,
                std::optional<QString>& value, QString* error) {
    const QString& argument = arguments.at(i);
    const QString withEquals = name + u'=';
    if (argument == name) {
        if (i + 1 >= arguments.size()) {
            *error = name + u" needs a value"_s;
            return false;
        }
        value = arguments.at(++i);
    } else if (argument.startsWith(withEquals)) {
        value = argument.mid(withEquals.size());
    } else {
        return false;
    }
    return true;
}

} // namespace

std::optional<CliRequest> ParseCliArguments(const QStringList& arguments, QString* error) {
    error->clear();
    std::optional<QString> data;
    std::optional<QString> archive;
    QStringList positional;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument == u"-h" || argument == u"--help")
            return CliRequest{CliRequest::Source::BesideProgram, QString(), u"help"_s};
        if (takeOption(arguments, i, u"--data", data, error) ||
            takeOption(arguments, i, u"--archive", archive, error))
            continue;
        if (!error->isEmpty())
            return std::nullopt;
        if (argument.startsWith(u'-') && argument != u"-") {
            *error = u"unknown option "_s + argument;
            return std::nullopt;
        }
        positional.append(argument);
    }
    if (data && archive) {
        *error = u"--data and --archive cannot be given together"_s;
        return std::nullopt;
    }
    if ((data && data->isEmpty()) || (archive && archive->isEmpty())) {
        *error = u"an empty path was given"_s;
        return std::nullopt;
    }
    if (positional.size() != 1) {
        *error = positional.isEmpty() ? u"no command given"_s : u"one command expected"_s;
        return std::nullopt;
    }
    if (positional.at(0) != SessionCommand::name()) {
        *error = u"unknown command "_s + positional.at(0);
        return std::nullopt;
    }
    CliRequest request;
    request.command = positional.at(0);
    if (data) {
        request.source = CliRequest::Source::DataFolder;
        request.path = *data;
    } else if (archive) {
        request.source = CliRequest::Source::Archive;
        request.path = *archive;
    }
    return request;
}

QString CliUsage() {
    return u"Usage: corvane-cli [--data DIR | --archive FILE] COMMAND\n"
           u"\n"
           u"Options:\n"
           u"  --data DIR      read the extracted data folder DIR (the folder \"Data\" itself)\n"
           u"  --archive FILE  extract FILE instead of the Data.zip beside the program\n"
           u"  -h, --help      show this text\n"
           u"\n"
           u"Commands:\n"
           u"  "_s +
           SessionCommand::name() + u"  "_s + SessionCommand::description() +
           u"\n\nInput of the session command, one action per line:\n"_s +
           SessionCommand::inputHelp();
}

int RunCli(const QStringList& arguments, QTextStream& in, QTextStream& out, QTextStream& err) {
    QString error;
    const std::optional<CliRequest> request = ParseCliArguments(arguments, &error);
    if (!request) {
        err << u"corvane-cli: "_s << error << u"\n\n"_s << CliUsage();
        err.flush();
        return 2;
    }
    if (request->command == u"help") {
        out << CliUsage();
        out.flush();
        return 0;
    }

    const MessageSink showMessage = [&err](const QString& message) {
        err << message << u'\n';
        err.flush();
    };
    ThisApp app;
    StartupOutcome outcome = StartupOutcome::Quit;
    // The extracted copy of another archive is private to this run and goes
    // with it, as does the preferences folder start-up prepares beside it.
    QTemporaryDir privateFolder;
    switch (request->source) {
    case CliRequest::Source::DataFolder:
        outcome = app.LoadData(request->path, showMessage);
        break;
    case CliRequest::Source::Archive: {
        // As for the Data.zip beside the program, a missing archive ends the run.
        if (!QFileInfo(request->path).isFile()) {
            showMessage(u"Cannot find the archive "_s + QDir::toNativeSeparators(request->path) +
                        u"."_s);
            return 1;
        }
        if (!privateFolder.isValid()) {
            showMessage(u"Cannot create a temporary folder: "_s + privateFolder.errorString());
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
        outcome = app.OpenThis(*paths, showMessage);
        break;
    }
    }
    if (outcome == StartupOutcome::Quit) {
        app.Close();
        return 1;
    }
    SessionCommand command;
    const int code = command.run(app, in, out, err);
    app.Close();
    return code;
}

} // namespace corvane

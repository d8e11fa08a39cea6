/*
 * Implements the check command: it picks the data source from the run's request, checks either an
 * archive or an extracted folder, and reports the findings as text lines or JSON objects. The exit
 * status comes from the report: 2 when unreadable, 1 with errors, 0 otherwise. The static
 * printText is the text path, and the packer uses it too.
 */
#include "cli/CheckCommand.h"

#include "base/BuildConfig.h"
#include "base/JsonWriter.h"
#include "base/QuitOnSignal.h"
#include "editor/DataSetCheck.h"

#include <QCoreApplication>
#include <QDir>

namespace corvane {

namespace {

// Translated in the context "CheckCommand", shared with the other files of its kind.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(CheckCommand)
};

// Counts findings by severity. The same line ends the text output and goes to standard error in
// JSON mode.
QString summary(const CheckReport& report) {
    return Tr::tr("%1 error(s), %2 warning(s)")
        .arg(report.count(Finding::Severity::Error))
        .arg(report.count(Finding::Severity::Warning));
}

// A finding with an empty file name is named by the root alone. Otherwise the root and file are
// joined, e.g. root "Data" and file "laisses.txt" give "Data/laisses.txt".
QString findingJson(const Finding& finding, const QString& root) {
    JsonWriter json;
    json.beginObject()
        .key(u"file")
        .value(finding.file.isEmpty() ? root : root + u'/' + finding.file)
        .key(u"line")
        .value(finding.line)
        .key(u"severity")
        .value(SeverityName(finding.severity))
        .key(u"message")
        .value(finding.message)
        .endObject();
    return json.text();
}

} // namespace

QString CheckCommand::name() const {
    return QStringLiteral("check");
}

QString CheckCommand::description() const {
    return Tr::tr("Checks the data set and reports every inconsistency, one per line.");
}

QString CheckCommand::details() const {
    return Tr::tr("Reads the data set as the reader does and prints one line per finding,\n"
                  "FILE:LINE: severity: message, then a summary. An error is something a\n"
                  "reader will see as a wrong or missing result, a warning data that is\n"
                  "unusual but works. Exit status: 0 no error, 1 errors, 2 the data set\n"
                  "cannot be read at all.\n");
}

void CheckCommand::addArguments(QCommandLineParser& parser) const {
    parser.addOption(
        QCommandLineOption(QStringLiteral("json"), Tr::tr("print one JSON object per finding")));
}

void CheckCommand::printText(const CheckReport& report, const QString& root, QTextStream& out) {
    for (const Finding& finding : report.findings)
        out << FindingText(finding, root) << u'\n';
    out << summary(report) << u'\n';
    out.flush();
}

int CheckCommand::run(const CliContext& context) const {
    QTextStream& out = context.out;
    QTextStream& err = context.err;
    const CliRequest& request = context.request;
    // The Data.zip beside the program and an --archive file are both read as archives; only --data
    // is read as a folder.
    const bool isArchive = request.source != CliRequest::Source::DataFolder;
    const QString source =
        request.source == CliRequest::Source::BesideProgram
            ? QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Data.zip"))
            : request.path;
    const CheckReport report = isArchive
                                   ? CheckArchive(source, QString::fromUtf8(build::DataPassword))
                                   : CheckDataSet(source);
    // A termination signal during the check ends the run with the signal's status, and the report
    // is not printed.
    if (QuitOnSignal::received() != 0)
        return QuitOnSignal::exitCode();
    // An unreadable data set writes only to standard error, so standard output stays empty.
    if (!report.readable) {
        err << Tr::tr("corvane-cli check: %1").arg(report.unreadable) << u'\n';
        err.flush();
        return 2;
    }
    // Findings of an archive are named by their entries, "Data/...".
    const QString root = isArchive ? QStringLiteral("Data") : QDir::cleanPath(source);
    // In JSON mode, standard output carries nothing but one object per line, so the summary goes
    // to standard error.
    if (context.arguments.isSet(QStringLiteral("json"))) {
        for (const Finding& finding : report.findings)
            out << findingJson(finding, root) << u'\n';
        out.flush();
        err << summary(report) << u'\n';
        err.flush();
    } else {
        printText(report, root, out);
    }
    // Warnings alone still give status 0.
    return report.count(Finding::Severity::Error) > 0 ? 1 : 0;
}

} // namespace corvane

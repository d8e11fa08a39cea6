#include "editor/DataSetCheck.h"

#include "archive/UnzipData.h"
#include "base/QuitOnSignal.h"
#include "editor/EditorLog.h"
#include "editor/TableCheck.h"
#include "editor/WitnessCheck.h"
#include "startup/LoadedData.h"
#include "startup/RunFolder.h"
#include "startup/StartupPaths.h"
#include "startup/WitnessRegistry.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QLoggingCategory>
#include <algorithm>

namespace corvane {

namespace {

// Translated in the context "DataSetCheck", shared with the other files of its kind.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(DataSetCheck)
};

// The window has four correspondence lists; tables beyond them are loaded
// but never shown.
constexpr qsizetype ShownTables = 4;

QStringList sortedEntries(const QString& folder) {
    QStringList names = QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    // The table loader's order: by name ignoring case, the exact name breaking ties.
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int folded = a.compare(b, Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : a < b;
    });
    return names;
}

void checkTables(const LoadedData& data, Findings* out) {
    const QString folder = QStringLiteral("Correspondances");
    qsizetype tables = 0;
    for (const QString& name : sortedEntries(data.CorrespondancesFolder)) {
        const QString file = folder + u'/' + name;
        if (!name.endsWith(u".txt", Qt::CaseInsensitive)) {
            FileFindings(out, file).warning(0, Tr::tr("not a table (its name does not end in "
                                                      ".txt): ignored"));
            continue;
        }
        if (++tables > ShownTables)
            FileFindings(out, file).warning(0, Tr::tr("the window has four correspondence lists: "
                                                      "this table is never shown"));
        TableCheck(data, file, out).run();
    }
}

void checkWitnessFolders(const LoadedData& data, Findings* out) {
    const QStringList sigla = Sigla();
    for (const QString& siglum : sigla)
        WitnessCheck(data.DataFolder, siglum, out).run();
    for (const QString& name : sortedEntries(data.ManuscriptsFolder))
        if (!sigla.contains(name))
            FileFindings(out, QStringLiteral("Manuscripts/") + name)
                .warning(
                    0,
                    Tr::tr("not a witness of the registry (%1): ignored").arg(sigla.join(u", ")));
}

} // namespace

qsizetype CheckReport::count(Finding::Severity severity) const {
    return std::count_if(findings.cbegin(), findings.cend(),
                         [severity](const Finding& f) { return f.severity == severity; });
}

CheckReport CheckDataSet(const QString& dataFolder) {
    CheckReport report;
    const QDir root(dataFolder);
    const bool hasManuscripts = QFileInfo(root.filePath(QStringLiteral("Manuscripts"))).isDir();
    const bool hasTables = QFileInfo(root.filePath(QStringLiteral("Correspondances"))).isDir();
    if (!QFileInfo(dataFolder).isDir()) {
        report.readable = false;
        report.unreadable = Tr::tr("%1 is not a folder").arg(QDir::toNativeSeparators(dataFolder));
        return report;
    }
    if (!hasManuscripts && !hasTables) {
        report.readable = false;
        report.unreadable = Tr::tr("%1 holds neither Manuscripts nor Correspondances: it is not a "
                                   "data folder")
                                .arg(QDir::toNativeSeparators(dataFolder));
        return report;
    }
    if (!hasManuscripts)
        FileFindings(&report.findings, QStringLiteral("Manuscripts"))
            .error(0, Tr::tr("missing folder: no witness has any laisse"));
    if (!hasTables)
        FileFindings(&report.findings, QStringLiteral("Correspondances"))
            .error(0, Tr::tr("missing folder: the correspondence lists stay empty"));

    // The witnesses as the program loads them: the tables are checked
    // against the very dictionaries its lookups use. Unreadable tables are
    // reported by their own check, with their file.
    const std::shared_ptr<const LoadedData> data = LoadedData::load(
        dataFolder, [](const QString& message) { qCDebug(lcEditor) << "loader:" << message; });
    if (hasManuscripts)
        checkWitnessFolders(*data, &report.findings);
    if (hasTables)
        checkTables(*data, &report.findings);

    std::stable_sort(report.findings.begin(), report.findings.end(),
                     [](const Finding& a, const Finding& b) {
                         return a.file != b.file ? a.file < b.file : a.line < b.line;
                     });
    return report;
}

CheckReport CheckArchive(const QString& archive, const QString& password) {
    CheckReport report;
    report.readable = false;
    if (!QFileInfo(archive).isFile()) {
        report.unreadable =
            Tr::tr("cannot find the archive %1").arg(QDir::toNativeSeparators(archive));
        return report;
    }
    // Decrypted text goes where the window's goes, into a folder of this run
    // that the next run deletes if this one is killed; a termination signal
    // stops the extraction between the pieces of an entry.
    QString error;
    const std::optional<StartupPaths> paths = StartupPaths::system(&error);
    RunFolder scratch;
    if (!paths || !scratch.create(paths->tempFolder, &error)) {
        report.unreadable = Tr::tr("cannot create a temporary folder: %1").arg(error);
        return report;
    }
    const ExtractionReport extraction = UnzipData(archive, scratch.path(), password, {}, {},
                                                  [] { return QuitOnSignal::received() != 0; });
    if (extraction.stopped() || extraction.cancelled) {
        report.unreadable =
            extraction.cancelled ? Tr::tr("stopped by a signal") : extraction.writeError;
        return report;
    }
    // Extraction makes the folders of every entry, even of one that does
    // not open: a data set of folders alone came from entries that all
    // refused the password.
    const QString data = QDir(scratch.path()).filePath(QStringLiteral("Data"));
    if (!QDirIterator(data, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories).hasNext()) {
        report.unreadable =
            Tr::tr("the archive %1 gave no file below Data (a wrong password, or not "
                   "a data archive)")
                .arg(QDir::toNativeSeparators(archive));
        return report;
    }
    // An entry extraction left out (damaged, refused) is an error of the
    // archive however the rest reads: the reader never shows that file.
    CheckReport checked = CheckDataSet(data);
    const QString prefix = QStringLiteral("Data/");
    for (const SkippedEntry& entry : extraction.skipped)
        if (entry.reason != SkippedEntry::Reason::Outside)
            checked.findings.prepend({entry.name.startsWith(prefix) ? entry.name.mid(prefix.size())
                                                                    : entry.name,
                                      0, Finding::Severity::Error, describeSkippedEntry(entry)});
    return checked;
}

} // namespace corvane

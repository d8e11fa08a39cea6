#include "archive/ExtractionReport.h"

#include <QCoreApplication>

namespace corvane {

namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("ExtractionReport", text);
}

} // namespace

QString describeArchiveFault(const QString& archiveName, ArchiveFault fault) {
    switch (fault) {
    case ArchiveFault::None:
        return {};
    case ArchiveFault::Unreadable:
        return tr("%1 cannot be read.").arg(archiveName);
    case ArchiveFault::NotZip:
        return tr("%1 is not a ZIP archive.").arg(archiveName);
    case ArchiveFault::Truncated:
        return tr("%1 is truncated: its end is missing.").arg(archiveName);
    case ArchiveFault::Inconsistent:
        return tr("%1 is damaged: its table of contents is inconsistent.").arg(archiveName);
    case ArchiveFault::NoEntryOpens:
        return tr("%1 cannot be opened: the password is wrong for the files in it.")
            .arg(archiveName);
    }
    return {};
}

QString describeSkippedEntry(const SkippedEntry& entry) {
    switch (entry.reason) {
    case SkippedEntry::Reason::RefusedName:
        return tr("refused name, not extracted (%1)").arg(entry.detail);
    case SkippedEntry::Reason::WillNotOpen:
        return tr("cannot be opened in the archive, not used (%1)").arg(entry.detail);
    case SkippedEntry::Reason::Damaged:
        return tr("damaged in the archive, not used (%1)").arg(entry.detail);
    case SkippedEntry::Reason::Outside:
        return tr("outside the folder %1, not extracted").arg(entry.detail);
    }
    return {};
}

} // namespace corvane

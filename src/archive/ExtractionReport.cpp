/*
 * Turns what an extraction recorded into translated sentences for the user. One function explains
 * why a whole archive yielded nothing; the other explains what became of one skipped entry. Each
 * switches on its enum and puts the archive's name or the entry's detail into the placeholder. The
 * local Tr struct gives them tr() in the ExtractionReport context.
 */
#include "archive/ExtractionReport.h"

#include <QCoreApplication>

namespace corvane {

namespace {

// Translated in the context "ExtractionReport", shared with the other files of its kind.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(ExtractionReport)
};

} // namespace

QString describeArchiveFault(const QString& archiveName, ArchiveFault fault) {
    switch (fault) {
    case ArchiveFault::None:
        return {};
    case ArchiveFault::Unreadable:
        return Tr::tr("%1 cannot be read.").arg(archiveName);
    case ArchiveFault::NotZip:
        return Tr::tr("%1 is not a ZIP archive.").arg(archiveName);
    case ArchiveFault::Truncated:
        return Tr::tr("%1 is truncated: its end is missing.").arg(archiveName);
    case ArchiveFault::Inconsistent:
        return Tr::tr("%1 is damaged: its table of contents is inconsistent.").arg(archiveName);
    case ArchiveFault::NoEntryOpens:
        return Tr::tr("%1 cannot be opened: the password is wrong for the files in it.")
            .arg(archiveName);
    }
    // Reached only for a value outside the enumerators, such as one cast from an integer, and then
    // gives an empty sentence like None.
    return {};
}

QString describeSkippedEntry(const SkippedEntry& entry) {
    switch (entry.reason) {
    case SkippedEntry::Reason::RefusedName:
        return Tr::tr("refused name, not extracted (%1)").arg(entry.detail);
    case SkippedEntry::Reason::WillNotOpen:
        return Tr::tr("cannot be opened in the archive, not used (%1)").arg(entry.detail);
    case SkippedEntry::Reason::Damaged:
        return Tr::tr("damaged in the archive, not used (%1)").arg(entry.detail);
    case SkippedEntry::Reason::Outside:
        // Here detail holds the folder extraction was limited to, not words from the library.
        return Tr::tr("outside the folder %1, not extracted").arg(entry.detail);
    }
    return {};
}

} // namespace corvane

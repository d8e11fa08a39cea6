#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace corvane {

// Why an archive yielded nothing at all.
enum class ArchiveFault {
    None,
    Unreadable,   // the file cannot be opened or read
    NotZip,       // it is no ZIP archive
    Truncated,    // a ZIP archive whose end is missing
    Inconsistent, // its directory contradicts itself
    NoEntryOpens, // most file entries (more than half) refused the password or their method
};

// An archive entry that gave no file, and why.
struct SkippedEntry {
    enum class Reason {
        RefusedName, // its name could lead outside the extraction folder
        WillNotOpen, // wrong password, unknown method or encryption, damaged header
        Damaged,     // a read or CRC error: its data cannot be trusted
        Outside,     // it lies outside the one folder extraction was limited to
    };
    QString name; // as stored in the archive
    Reason reason;
    QString detail; // the library's or the name check's words

    friend bool operator==(const SkippedEntry&, const SkippedEntry&) = default;
};

// What one extraction did: the entries written, the ones skipped with their
// reason, why the archive yielded nothing (if so) and, when an output file or
// folder could not be written, the sentence that says which (extraction
// stops there).
struct ExtractionReport {
    ArchiveFault fault = ArchiveFault::None;
    QString faultDetail;
    QStringList extracted; // entry names, in archive order
    QList<SkippedEntry> skipped;
    QString writeError;
    bool cancelled = false; // the caller asked to stop before the last entry

    [[nodiscard]] bool stopped() const { return !writeError.isEmpty(); }
};

// One sentence for the user: why the archive yielded nothing ("" for None).
[[nodiscard]] QString describeArchiveFault(const QString& archiveName, ArchiveFault fault);
// One sentence for the user: what became of a skipped entry.
[[nodiscard]] QString describeSkippedEntry(const SkippedEntry& entry);

} // namespace corvane

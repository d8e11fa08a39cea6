#pragma once

#include <QString>
#include <QStringList>

namespace corvane {

// An archive entry name taken apart into the folders it lies in and its last
// field, relative to the extraction folder. Empty fields (leading, doubled
// and trailing slashes) and "." fields add no folder. Names that could reach
// outside the extraction folder are refused here, before anything is created:
// a ".." field, a drive letter at the start, a backslash, and a name that
// designates no item of its own ("" or a last field "."). So are names with a
// field longer than a file name may be (MaxFieldBytes), which no folder
// could hold.
struct EntryName {
    static constexpr qsizetype MaxFieldBytes = 255;

    QStringList folders; // non-empty fields before the last one, in order
    QString leaf;        // the last field; empty for a folder name ("a/b/")
    QString refusal;     // why the name is refused; empty when it is accepted

    [[nodiscard]] bool isRefused() const { return !refusal.isEmpty(); }
};

[[nodiscard]] EntryName parseEntryName(const QString& name);

// The sentence that reports a refused entry name.
[[nodiscard]] QString refusedNameMessage(const QString& name, const QString& refusal);

} // namespace corvane

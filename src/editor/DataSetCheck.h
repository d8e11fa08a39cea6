#pragma once

#include "editor/Finding.h"

#include <QString>

namespace corvane {

// What checking a data set gave: every finding, in file and line order, or
// the reason the folder could not be read as a data set at all.
struct CheckReport {
    bool readable = true;
    QString unreadable; // why not, when !readable
    Findings findings;

    [[nodiscard]] qsizetype count(Finding::Severity severity) const;
};

// Checks the data set in dataFolder (the folder "Data" itself, holding
// Manuscripts and Correspondances) before it ships: the witness folders of
// the registry, every correspondence table, and the folders themselves. The
// files are read as the program reads them; nothing is written. A folder
// that is missing, or holds neither sub-folder, is not readable.
[[nodiscard]] CheckReport CheckDataSet(const QString& dataFolder);

// The same for an archive: extracted with the password into a private
// temporary folder, which is removed afterwards, then checked as its folder
// "Data". Not readable when the archive is missing, cannot be extracted or
// holds no folder "Data".
[[nodiscard]] CheckReport CheckArchive(const QString& archive, const QString& password);

} // namespace corvane

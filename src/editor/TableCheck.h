#pragma once

#include "editor/Finding.h"

#include <QSet>
#include <QString>

namespace corvane {

struct LoadedData;

// Checks one correspondence table cell by cell as the table loader reads it
// and as the correspondence lists use it: cells of the form "siglum=entry",
// columns named by a known siglum, entries written as the lookups write
// numbers (007, 1204; "0" or nothing for no laisse), and every laisse present
// in the reference numbering of its witness, whose own number the lists show.
class TableCheck {
public:
    // file is relative to the data folder ("Correspondances/PTL.txt"); data
    // gives the sigla and the witnesses as the program loaded them.
    TableCheck(const LoadedData& data, QString file, Findings* out);

    void run();

private:
    void checkLine(FileFindings& out, qint64 line, const QStringList& cells);
    void checkEntry(FileFindings& out, qint64 line, const QString& column, const QString& entry);

    const LoadedData& data_;
    QString file_;
    Findings* out_;
    QSet<QString> reportedColumns_; // unknown names, case-folded, reported at their first cell
};

} // namespace corvane

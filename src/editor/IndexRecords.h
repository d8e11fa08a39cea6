#pragma once

#include "editor/Finding.h"

#include <QHash>
#include <QString>
#include <QStringList>

namespace corvane {

// Checks shared by the records of a witness's index files, whose fields serve
// as dictionary keys that the program finds only by their exact text.

// A number as the program writes it when it looks one up: digits, no leading
// zero, no sign or space ("12", not "012" or "12 ").
[[nodiscard]] bool IsLookupNumber(QStringView text);

// Reports a record with fewer than two fields (blank, or no tab), which the
// loader skips; returns false for such a record.
bool CheckTwoFields(FileFindings& out, qint64 line, const QStringList& fields);

// Reports a field that is not a lookup number; what names it ("laisse").
// Returns true when the field is one.
bool CheckKey(FileFindings& out, qint64 line, const QString& field, const QString& what);

// The line on which each key of one field was first met, to report a key
// given twice with both of its lines.
class KeyLines {
public:
    // The line of an earlier record with the same key, or 0; records the key.
    qint64 seen(const QString& key, qint64 line);

private:
    QHash<QString, qint64> first_;
};

} // namespace corvane

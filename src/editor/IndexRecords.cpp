/*
 * Shared record checks for index files, all reporting through a FileFindings. CheckTwoFields comes
 * first and filters blank or tab-less records, CheckKey then tests a field against the exact form
 * lookups write, and a KeyLines per field remembers first lines so a repeated key can be reported
 * with both of its lines.
 */
#include "editor/IndexRecords.h"

#include <QCoreApplication>

namespace corvane {

namespace {

// Translated in the context "IndexRecords", shared with the other files of its kind.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(IndexRecords)
};

} // namespace

bool IsLookupNumber(QStringView text) {
    // Rejecting a leading '0' also rejects "0" itself, so zero is never a lookup number.
    if (text.isEmpty() || text.front() == u'0')
        return false;
    for (const QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

bool CheckTwoFields(FileFindings& out, qint64 line, const QStringList& fields) {
    if (fields.size() >= 2)
        return true;
    // The scanner always passes at least one field, so a single empty field is a blank line rather
    // than a record missing its tab.
    if (fields.constFirst().isEmpty())
        out.warning(line, Tr::tr("blank line (skipped)"));
    else
        out.error(line, Tr::tr("no tab in this line: the record is skipped"));
    return false;
}

bool CheckKey(FileFindings& out, qint64 line, const QString& field, const QString& what) {
    if (IsLookupNumber(field))
        return true;
    out.error(line, Tr::tr("%1 \"%2\" is not a plain number (digits, no leading zero, no space): "
                           "lookups never find it")
                        .arg(what, field));
    return false;
}

// Only the first line is kept: a third record with the same key still reports the first line, not
// the second.
qint64 KeyLines::seen(const QString& key, qint64 line) {
    const auto it = first_.constFind(key);
    if (it != first_.cend())
        return it.value();
    first_.insert(key, line);
    return 0;
}

} // namespace corvane

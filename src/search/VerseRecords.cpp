/*
 * Splits a tab-separated verse line into its fields and turns them into a VerseRecord, looking the
 * witness's laisse and verse up in its reference dictionaries. ReadVerseRecords builds a
 * VerseTable without folded words and asks it for every verse's record, in table order.
 */
#include "search/VerseRecords.h"

#include "base/LineReader.h"
#include "base/NumberText.h"
#include "search/SearchLog.h"
#include "search/VerseTable.h"
#include "witness/ManuscriptObj.h"

#include <numeric>

namespace corvane {

bool SplitVerseLine(QByteArrayView line, VerseFields& fields) {
    QByteArrayView rest = line;
    // Only the first three pieces decide whether the line is a verse.
    if (!TakePiece(rest, '\t', fields.folio) || !TakePiece(rest, '\t', fields.laisse) ||
        !TakePiece(rest, '\t', fields.verse))
        return false;
    // The text piece is taken without its result being checked; whatever follows it on the line
    // stays in rest and is dropped.
    TakePiece(rest, '\t', fields.text);
    return true;
}

void FillVerseRecord(const ManuscriptObj& witness, const VerseFields& fields,
                     VerseRecord& record) {
    record.folio = QString::fromUtf8(fields.folio);
    record.laisse = QString::fromUtf8(fields.laisse);
    record.verse = QString::fromUtf8(fields.verse);
    record.text = QString::fromUtf8(fields.text);
    // EMLdic is keyed by the witness's laisse as written; its value is parsed by ReadNumber and
    // then passed through Format000.
    const auto reference = witness.EMLdic.constFind(record.laisse);
    record.reference =
        reference == witness.EMLdic.constEnd() ? QString() : Format000(ReadNumber(*reference));
    const auto referenceVerse = witness.EMVdic.constFind(record.verse);
    // The reference verse is copied as the dictionary has it, unparsed; a missing verse gives an
    // empty string.
    record.referenceVerse =
        referenceVerse == witness.EMVdic.constEnd() ? QString() : *referenceVerse;
}

QList<VerseRecord> ReadVerseRecords(const LoadedData& data, const ProgressFn& progress) {
    // No Folded is passed, so reading only gathers places and line indexes.
    const std::optional<VerseTable> table = VerseTable::read(data, nullptr, progress);
    if (!table)
        return {};
    std::vector<qint64> ids(std::size_t(table->size()));
    // Ids 0 to size − 1 ask for every verse in the table's sorted order; for a table of three
    // verses they are 0, 1 and 2.
    std::iota(ids.begin(), ids.end(), qint64(0));
    return table->records(ids);
}

} // namespace corvane

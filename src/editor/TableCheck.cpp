/*
 * Checks one correspondence table by feeding every line from TextFileScan to checkLine, which
 * splits each cell at '=' and hands the entry to checkEntry. The LoadedData gives the known sigla
 * (DescriptionDic) and each witness's reference laisses (MELdic). reportedColumns_ lives as long
 * as the TableCheck, so an unknown column is reported once for the whole table, while duplicates
 * within a line are tracked only per line.
 */
#include "editor/TableCheck.h"

#include "base/NumberText.h"
#include "editor/TextFileScan.h"
#include "startup/LoadedData.h"

#include <QCoreApplication>
#include <QHash>
#include <QDir>

namespace corvane {

namespace {

// Translated in the context "TableCheck", shared with the other files of its kind.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(TableCheck)
};

// Unlike IsLookupNumber, leading zeros pass here; the three-digit form is checked later. An empty
// text is not all digits.
bool allDigits(QStringView text) {
    for (const QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return !text.isEmpty();
}

} // namespace

TableCheck::TableCheck(const LoadedData& data, QString file, Findings* out)
    : data_(data), file_(std::move(file)), out_(out) {}

void TableCheck::run() {
    FileFindings out(out_, file_);
    TextFileScan(QDir(data_.DataFolder).filePath(file_), out)
        .run([&](qint64 line, const QStringList& cells) { checkLine(out, line, cells); });
}

void TableCheck::checkLine(FileFindings& out, qint64 line, const QStringList& cells) {
    // A line with no tab and no text arrives as one empty cell.
    if (cells.size() == 1 && cells.constFirst().isEmpty()) {
        out.warning(line, Tr::tr("empty line: it still counts as a row, without laisses"));
        return;
    }
    // The columns of this line, folded, with the entry first given: looked up
    // by name, so a line of many thousand cells costs no more than their
    // number.
    QHash<QString, QString> named;
    for (const QString& cell : cells) {
        if (cell.isEmpty()) {
            out.warning(line, Tr::tr("empty cell (ignored)"));
            continue;
        }
        // "P=007=x" gives three pieces: the entry is "007" and "x" is dropped with a warning.
        const QList<QStringView> pieces = QStringView(cell).split(u'=');
        if (pieces.size() < 2) {
            out.error(line, Tr::tr("cell \"%1\" has no \"=\": it is ignored").arg(cell));
            continue;
        }
        if (pieces.size() > 2)
            out.warning(
                line,
                Tr::tr("cell \"%1\": the text from its second \"=\" on is ignored").arg(cell));
        const QString column = pieces.at(0).toString();
        const QString entry = pieces.at(1).toString();
        const QString folded = column.toCaseFolded();
        // The siglum lookup is exact, but the report set is case-folded, so unknown "p" and "P" in
        // one table give a single error.
        if (!data_.DescriptionDic.contains(column) && !reportedColumns_.contains(folded)) {
            reportedColumns_.insert(folded);
            out.error(line, Tr::tr("column \"%1\" is not a known siglum: no witness's lookup reads "
                                   "it (reported once per table)")
                                .arg(column));
        }
        // Columns are compared case-folded, so "P" and "p" on one line count as the same column;
        // the entry is still checked for both.
        if (const auto earlier = named.constFind(folded); earlier != named.cend())
            out.warning(line, Tr::tr("column %1 is named twice on this line (%2 and %3): the row "
                                     "lists both laisses")
                                  .arg(column, earlier.value(), entry));
        else
            named.insert(folded, entry);
        checkEntry(out, line, column, entry);
    }
}

void TableCheck::checkEntry(FileFindings& out, qint64 line, const QString& column,
                            const QString& entry) {
    // Both "" and "0" mean no laisse and are not checked further.
    if (entry.isEmpty() || entry == u"0")
        return; // the witness has no laisse in this row
    if (!allDigits(entry)) {
        out.error(line, Tr::tr("entry \"%1\" of column %2 is not a number").arg(entry, column));
        return;
    }
    // An all-digit entry like "000" reads as zero and is only warned about, since it still means
    // no laisse.
    const qint64 laisse = ReadNumber(entry);
    if (laisse == 0) {
        out.warning(line, Tr::tr("entry %1 of column %2 is shown as 000; write 0 for no laisse")
                              .arg(entry, column));
        return;
    }
    const QString canonical = Format000(laisse);
    // An entry passes only when it equals Format000 of its own value, so any other spelling of the
    // same number is reported with the form lookups search for.
    if (entry != canonical)
        out.error(line, Tr::tr("entry %1 of column %2 is not written with three digits and no "
                               "further leading zeros: lookups look for %3 and never find it")
                            .arg(entry, column, canonical));
    const ManuscriptObj* witness = data_.manuscript(column);
    // A witness whose ML.txt is missing or empty has that reported already.
    if (witness && !witness->MELdic.isEmpty() && !witness->MELdic.contains(NumberText(laisse)))
        out.error(line, Tr::tr("laisse %1 of %2 is not in %2's ML.txt as a reference laisse: the "
                               "correspondence lists show \"-\" for it")
                            .arg(canonical, column));
}

} // namespace corvane

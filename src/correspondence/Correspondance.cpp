/*
 * Loads a tab-separated correspondence file into columns and answers lookups across them. additem
 * streams the file's lines, has ColumnFinder map each cell name to a position in Items (a new name
 * is appended to both Items and itemNameDic), and buffers the entries in PendingCells. Only after
 * the last line are the entries handed to each column in one pass. query finds the rows where one
 * column holds a laisse and gathers every column's laisses in those rows; getCorrespondance turns
 * that answer into text.
 */
#include "correspondence/Correspondance.h"

#include "base/LineReader.h"
#include "correspondence/CorrespondenceLog.h"
#include "correspondence/TableReading.h"

#include <QCoreApplication>

namespace corvane {

Correspondance::Correspondance(const QString& name) : Name(name) {}

bool Correspondance::additem(const QString& file, QString* readError) {
    LineReader reader(file);
    if (!reader.isOpen()) {
        qCWarning(lcCorrespondence, "%s: cannot be opened: %s", qPrintable(file),
                  qPrintable(reader.errorString()));
        return false;
    }

    // Items.size() before the append is the new column's position. When itemNameDic already holds
    // the name, the existing position is returned, so Items and itemNameDic never disagree.
    ColumnFinder columns([this](const QString& spelling) {
        qsizetype position = Items.size();
        if (itemNameDic.insertNew(spelling, position))
            Items.append(CorrespItem(spelling));
        else
            position = itemNameDic.value(spelling);
        return position;
    });
    PendingCells cells;
    QByteArrayView line;
    while (reader.readLine(line)) {
        // Rows count from 0: the first line read is row 0.
        const qint64 row = reader.lineNumber() - 1;
        QByteArrayView cell;
        // Only cells containing "=" advance cellNumber, so ColumnFinder's line-before cache is
        // keyed by the n-th named cell, not the n-th tab field.
        qsizetype cellNumber = 0;
        bool more = true;
        while (more) {
            more = TakePiece(line, '\t', cell);
            QByteArrayView name;
            QByteArrayView entry;
            if (!TakePiece(cell, '=', name)) {
                // An empty cell, or one without "=": the table format ignores it.
                if (!cell.isEmpty())
                    qCDebug(lcCorrespondence, "%s:%lld: cell without \"=\" ignored", qPrintable(file),
                            reader.lineNumber());
                continue;
            }
            TakePiece(cell, '=', entry);
            cells.add(columns.find(name, cellNumber++), row, entry);
        }
    }
    // Delivery comes before the read-error check, so a file cut short still keeps its earlier
    // rows. Each column's storage is reserved to its exact cell count and then squeezed.
    cells.deliver(
        Items.size(), [this](qsizetype column, qsizetype count) { Items[column].reserve(count); },
        [this](qsizetype column, QStringView entry, qint64 row) {
            Items[column].append(entry, row);
        });
    for (CorrespItem& item : Items)
        item.squeeze();
    if (reader.failed()) {
        qCWarning(lcCorrespondence, "%s: %s; the rows before it are kept", qPrintable(file),
                  qPrintable(reader.errorString()));
        if (readError)
            *readError = reader.errorString();
    }
    return !reader.failed();
}

QString CorrespondenceLine::laissesText() const {
    QStringList texts;
    texts.reserve(groups.size());
    for (const QStringList& group : groups)
        texts.append(group.join(u", "));
    return texts.join(u',');
}

QList<CorrespondenceLine> Correspondance::query(const QString& column, const QString& laisse,
                                                QString* tooLarge) const {
    const qsizetype* position = itemNameDic.find(column);
    if (!position)
        return {};
    QList<qint64> rows;
    Items[*position].getRefNum(laisse, rows);
    if (rows.isEmpty())
        return {};
    // The product is computed in qint64. For example, 50 rows × 3000 columns gives 150,000, which
    // is over AnswerLimit, so nothing is built.
    if (qint64(rows.size()) * qint64(Items.size()) > AnswerLimit) {
        qCInfo(lcCorrespondence, "%s: the answer for %s %s is too large to show", qPrintable(Name),
               qPrintable(column), qPrintable(laisse));
        if (tooLarge)
            *tooLarge = tooLargeMessage(column, laisse, rows.size());
        return {};
    }

    QList<CorrespondenceLine> lines;
    lines.reserve(Items.size());
    for (const CorrespItem& item : Items) {
        CorrespondenceLine line{item.Name, {}};
        line.groups.reserve(rows.size());
        for (const qint64 row : std::as_const(rows)) {
            QStringList laisses;
            item.getLaisseNum(row, laisses);
            line.groups.append(laisses);
        }
        lines.append(line);
    }
    return lines;
}

QString Correspondance::tooLargeMessage(const QString& column, const QString& laisse,
                                        qsizetype rows) const {
    return QCoreApplication::translate(
               "Correspondance",
               "Too large to show: %1 %2 stands in %3 rows of table %4, which has %5 "
               "columns (more than %6 groups of laisses).")
        .arg(column, laisse, QString::number(rows), Name, QString::number(Items.size()),
             QString::number(AnswerLimit));
}

QString Correspondance::getCorrespondance(const QString& column, const QString& laisse) const {
    QString tooLarge;
    const QList<CorrespondenceLine> lines = query(column, laisse, &tooLarge);
    // query returns empty both for "not found" and for "too large". The message is checked first
    // so the two cases can be told apart.
    if (!tooLarge.isEmpty())
        return tooLarge;
    if (lines.isEmpty())
        return QStringLiteral("None");
    QStringList texts;
    texts.reserve(lines.size());
    for (const CorrespondenceLine& line : lines)
        texts.append(line.column + u'\t' + line.laissesText());
    return texts.join(u'\r');
}

} // namespace corvane

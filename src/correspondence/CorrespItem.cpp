#include "correspondence/CorrespItem.h"

#include "base/NumberText.h"

namespace corvane {

namespace {

// "0" and the empty entry mean that the witness has no laisse in the row.
QString DisplayLaisse(QStringView entry) {
    if (entry.isEmpty() || entry == u"0")
        return QStringLiteral("-");
    return Format000(ReadNumber(entry));
}

} // namespace

CorrespItem::CorrespItem(const QString& name)
    : Name(name), cells_(std::make_shared<ColumnCells>()) {
    writableCells();
}

ColumnCells& CorrespItem::writableCells() {
    if (cells_.use_count() > 1)
        cells_ = std::make_shared<ColumnCells>(*cells_);
    LaisseNumDic = FirstRowOfEntry(cells_.get());
    Supp_LN = RepeatedEntries(cells_.get());
    RefNumDic = FirstEntriesOfRow(cells_.get());
    Supp_Ref = RepeatedRows(cells_.get());
    return *cells_;
}

void CorrespItem::append(QStringView entry, qint64 row) {
    writableCells().append(entry, row);
}

void CorrespItem::reserve(qsizetype cells) {
    writableCells().reserve(cells);
}

void CorrespItem::squeeze() {
    writableCells().squeeze();
}

void CorrespItem::getRefNum(QStringView laisse, QList<qint64>& rows) const {
    const qint32 entry = cells_->findEntry(laisse);
    if (entry < 0)
        return;
    for (qint32 cell = cells_->entry(entry).firstCell; cell >= 0;
         cell = cells_->cell(cell).nextSame)
        rows.append(cells_->cell(cell).row);
}

void CorrespItem::getLaisseNum(qint64 row, QStringList& laisses) const {
    QString first;
    if (cells_->firstEntriesOfRow(row, first))
        laisses.append(first);
    cells_->forEachCellOfRow(row, [&](qint32 cell) {
        if (!cells_->isFirst(cell))
            laisses.append(cells_->text(cells_->cell(cell)).toString());
    });

    // A row where one line named this column more than once with new entries
    // holds them joined by ", "; each is shown on its own, so none is lost.
    for (QString& element : laisses) {
        QStringList shown;
        for (const QStringView entry : QStringView(element).tokenize(u", "))
            shown.append(DisplayLaisse(entry));
        element = shown.join(u", ");
    }
}

} // namespace corvane

#pragma once

#include "correspondence/ColumnCells.h"
#include "correspondence/ColumnViews.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

namespace corvane {

// One column of a correspondence table: the laisses of one witness, row by
// row, as the correspondence file lists them. Rows are the file's lines,
// numbered from 0 ("reference numbers"). Each cell is recorded once: its first
// appearance in LaisseNumDic/RefNumDic, every later appearance of the same
// entry in the parallel lists Supp_LN/Supp_Ref. Those four are views of the
// column's cells, which are held flat (ColumnCells) and indexed by entry and
// by row, so that a lookup reads only what it asks for and a table that
// repeats one entry on every line costs no more than its size.
//
// Copies share the cells until one of them appends.
class CorrespItem {
public:
    explicit CorrespItem(const QString& name = {});

    QString Name;
    FirstRowOfEntry LaisseNumDic; // entry text -> first row holding it
    RepeatedEntries Supp_LN;      // entry text of each repeated appearance
    FirstEntriesOfRow RefNumDic;  // row -> entries first seen there, joined by ", "
    RepeatedRows Supp_Ref;        // row of each repeated appearance

    void append(QStringView entry, qint64 row);
    // For loading: room for this many appends more, and the spare room given
    // back once they are done.
    void reserve(qsizetype cells);
    void squeeze();
    // Appends the rows holding the laisse: first appearance, then repeats.
    void getRefNum(QStringView laisse, QList<qint64>& rows) const;
    // Appends the laisses of the row, then normalises every element of the
    // list for display ("0" and "" become "-", others the format 000).
    void getLaisseNum(qint64 row, QStringList& laisses) const;

private:
    ColumnCells& writableCells();

    std::shared_ptr<ColumnCells> cells_;
};

} // namespace corvane

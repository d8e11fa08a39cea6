#pragma once

#include "base/TextDic.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace corvane {

// One column of a correspondence table: the laisses of one witness, row by
// row, as the correspondence file lists them. Rows are the file's lines,
// numbered from 0 ("reference numbers"). Each cell is recorded once: its first
// appearance in LaisseNumDic/RefNumDic, every later appearance of the same
// entry in the parallel lists Supp_LN/Supp_Ref. The repeats are also indexed
// by entry and by row, so that a lookup reads only what it asks for: a table
// that repeats one entry on every line costs no more than its size.
class CorrespItem {
public:
    explicit CorrespItem(const QString& name = {});

    QString Name;
    TextDic<qint64> LaisseNumDic;     // entry text -> first row holding it
    QStringList Supp_LN;              // entry text of each repeated appearance
    QHash<qint64, QString> RefNumDic; // row -> entries first seen there, joined by ", "
    QList<qint64> Supp_Ref;           // row of each repeated appearance

    void append(const QString& entry, qint64 row);
    // Appends the rows holding the laisse: first appearance, then repeats.
    void getRefNum(const QString& laisse, QList<qint64>& rows) const;
    // Appends the laisses of the row, then normalises every element of the
    // list for display ("0" and "" become "-", others the format 000).
    void getLaisseNum(qint64 row, QStringList& laisses) const;

private:
    TextDic<QList<qint64>> suppRowsOfEntry_;      // entry -> rows of its repeats
    QHash<qint64, QStringList> suppEntriesOfRow_; // row -> entries repeated there
};

} // namespace corvane

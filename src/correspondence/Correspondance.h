#pragma once

#include "base/LoadProblem.h"
#include "base/TextDic.h"
#include "correspondence/CorrespItem.h"

#include <QList>
#include <QString>

namespace corvane {

// One line of a table's answer: a column, and for each row that holds the
// laisse asked for, that column's laisses in the row (normalised for display:
// "-" for none, others in the format 000).
struct CorrespondenceLine {
    QString column;
    QList<QStringList> groups; // one per row, in the order the rows were found

    // The laisses as the answer's text writes them: "003, 004,005".
    [[nodiscard]] QString laissesText() const;
};

// One correspondence table, loaded from one ".txt" file of the correspondence
// folder: its columns in the order their names first appear, aligned by row.
class Correspondance {
public:
    explicit Correspondance(const QString& name = {});

    QList<CorrespItem> Items;
    QString Name;
    TextDic<qsizetype> itemNameDic; // column name -> position in Items

    // Reads one correspondence file into this table: every line is a row,
    // counted from 0; every TAB-separated cell "name=entry" goes to the column
    // of that name (created at its first appearance), other cells are ignored.
    // Returns false when the file cannot be opened (the table is left as it
    // was) or a read error or a line longer than any table's cuts it short
    // (the table keeps the rows read before it; *readError, when given, says
    // why). Either failure is logged with its reason.
    [[nodiscard]] bool additem(const QString& file, QString* readError = nullptr);

    // The most groups of laisses (columns x rows found) an answer holds. A
    // larger one, from a table that repeats a laisse on thousands of lines or
    // names thousands of columns, could not be read on screen: it is not built.
    static constexpr qint64 AnswerLimit = 100'000;

    // Which laisses of every column stand in the rows of the given column's
    // laisse: one line per column, in column order; empty when the column or
    // the laisse is not in the table, and when the answer would be larger
    // than AnswerLimit, which *tooLarge then says in words.
    [[nodiscard]] QList<CorrespondenceLine> query(const QString& column, const QString& laisse,
                                                  QString* tooLarge = nullptr) const;

    // The same answer as text: lines "Name TAB groups" joined by CR, "None",
    // or the message of an answer too large to show.
    [[nodiscard]] QString getCorrespondance(const QString& column, const QString& laisse) const;

private:
    [[nodiscard]] QString tooLargeMessage(const QString& column, const QString& laisse,
                                          qsizetype rows) const;
};

// Appends one table per ".txt" file of folder to tables, in file-name order
// ignoring letter case. A file that cannot be opened is reported through
// showMessage ("Data error ! Data: " and its native path), keeps an empty
// table, and loading goes on; one whose reading stops early (a line longer
// than any table's, a read error) is reported the same way with the reason
// on a line of its own, and keeps the rows before it.
void TreatDataOrig(const QString& folder, QList<Correspondance>& tables,
                   const MessageSink& showMessage);

} // namespace corvane

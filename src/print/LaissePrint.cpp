/*
 * Builds the printed pages of the laisse the reader shows. LaisseOfSession collects the witness,
 * location and rows from a ReadingSession and derives the citation line through the copy form.
 * LaissePages then lays these out as a four-column table inside TextPages.
 */
#include "print/LaissePrint.h"

#include "print/TextTables.h"
#include "session/CopyForms.h"
#include "session/ReadingSession.h"

#include <QCoreApplication>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <numeric>

namespace corvane {

namespace {

// Translated in the context "Print", shared with the other files of its kind.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(Print)
};

} // namespace

std::unique_ptr<PrintedPages> LaissePages(const PrintedLaisse& laisse) {
    std::unique_ptr<QTextDocument> document = PrintText::newDocument();
    QTextCursor cursor(document.get());
    PrintText::addHeading(cursor, laisse.citation, {laisse.location});
    QTextTable* table = PrintText::addTable(
        cursor, {Tr::tr("Folio"), Tr::tr("Laisse"), Tr::tr("Verse"), Tr::tr("Text")}, {9, 9, 9, 73},
        int(laisse.rows.size()));
    for (int row = 0; row < laisse.rows.size(); ++row) {
        const QStringList& cells = laisse.rows.at(row);
        // Cells beyond the fourth are left out, and a shorter row leaves its last cells empty;
        // folio, laisse and verse take the quiet format, the text the plain one.
        for (int column = 0; column < 4 && column < cells.size(); ++column)
            PrintText::setCell(table, row, column, cells.at(column),
                               column < 3 ? PrintText::quietFormat() : QTextCharFormat());
    }
    // The citation line heads every page, so a loose page still says what it cites.
    PrintHeader header{Tr::tr("Laisse"), laisse.witness, laisse.citation, PrintDate()};
    return std::make_unique<TextPages>(std::move(header), std::move(document));
}

PrintedLaisse LaisseOfSession(const ReadingSession& session) {
    PrintedLaisse laisse;
    laisse.witness = session.textSigla();
    laisse.location = session.location();
    laisse.rows = session.textRows();
    // With no rows there is no last line to take, so the citation stays empty.
    if (laisse.rows.isEmpty())
        return laisse;
    // Every row index from 0 to n-1, so the copy takes all rows in order.
    QList<int> every(laisse.rows.size());
    std::iota(every.begin(), every.end(), 0);
    QStringList lines;
    CopyList(laisse.rows, every, lines);
    Copy_ArrangeVerseNum(lines, laisse.witness);
    // The citation is the last line the arrangement leaves in lines.
    laisse.citation = lines.constLast();
    return laisse;
}

} // namespace corvane

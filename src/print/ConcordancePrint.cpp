/*
 * Lays out a concordance as a text document and wraps it in TextPages for printing.
 * CountConcordance runs over the same positions that fill the table, so the heading's counts match
 * the rows. Each row is one KwicLine, picked by its index in concordance.lines.
 */
#include "print/ConcordancePrint.h"

#include "concordance/ConcordanceCounts.h"
#include "print/TextTables.h"

#include <QCoreApplication>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

namespace corvane {

namespace {

// Translated in the context "Print", shared with the other files of its kind.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(Print)
};

QString placeText(const VerseRecord& verse) {
    // Example: witness P, folio 12r, laisse 34, reference 35, verse 236 gives "P 12r, l. 34 (35),
    // v. 236" before translation; with no reference the parenthesis is left out.
    QString text = Tr::tr("%1 %2, l. %3").arg(verse.witness, verse.folio, verse.laisse);
    if (!verse.reference.isEmpty())
        text += QStringLiteral(" (%1)").arg(verse.reference);
    return text + Tr::tr(", v. %1").arg(verse.verse);
}

} // namespace

std::unique_ptr<PrintedPages> ConcordancePages(const QString& query, const Concordance& concordance,
                                               const QList<qsizetype>& positions,
                                               const QStringList& witnesses) {
    std::unique_ptr<QTextDocument> document = PrintText::newDocument();
    QTextCursor cursor(document.get());
    const KwicCounts counts = CountConcordance(concordance.lines, positions);
    PrintText::addHeading(cursor, Tr::tr("Concordance of %1").arg(query),
                          {Tr::tr("%1 occurrences").arg(positions.size()),
                           Tr::tr("Per witness: %1").arg(CountsText(counts.perWitness)),
                           Tr::tr("Per spelling: %1").arg(CountsText(counts.perSpelling))});
    QTextTable* table = PrintText::addTable(
        cursor, {Tr::tr("Place"), Tr::tr("Before"), Tr::tr("Match"), Tr::tr("After")},
        {20, 32, 16, 32}, int(positions.size()));
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    for (int row = 0; row < positions.size(); ++row) {
        // Each position must index concordance.lines, and each line must carry its verse, which is
        // used without a test.
        const KwicLine& line = concordance.lines.at(positions.at(row));
        PrintText::setCell(table, row, 0, placeText(*line.verse), PrintText::quietFormat());
        // The words before align right and the words after align left, so both sides meet the
        // centred match.
        PrintText::setCell(table, row, 1, line.left.join(u' '), {}, Qt::AlignRight);
        PrintText::setCell(table, row, 2, line.match, bold, Qt::AlignHCenter);
        PrintText::setCell(table, row, 3, line.right.join(u' '), {}, Qt::AlignLeft);
    }
    // The query goes into the running header as well, so each page says what was searched.
    PrintHeader header{Tr::tr("Concordance"), witnesses.join(QStringLiteral(", ")),
                       Tr::tr("search: %1").arg(query), PrintDate()};
    return std::make_unique<TextPages>(std::move(header), std::move(document));
}

} // namespace corvane

/*
 * Builds the three copy forms of selected text-list rows, each form running on the lines the one
 * before produced: CopyList gives tab-joined rows, Copy_RemoveMarking strips markings in place,
 * and Copy_ArrangeVerseNum keeps only text cells and adds a reference line.
 */
#include "session/CopyForms.h"

#include "base/NumberText.h"
#include "text/Folding.h"

namespace corvane {

void CopyList(const QList<QStringList>& rows, const QList<int>& selectedRows, QStringList& lines) {
    for (qsizetype row = 0; row < rows.size(); ++row)
        if (selectedRows.contains(static_cast<int>(row)))
            lines.append(rows.at(row).join(u'\t'));
}

void Copy_RemoveMarking(QStringList& lines) {
    for (QString& line : lines)
        line = Folding::removeMarkings(line);
}

void Copy_ArrangeVerseNum(QStringList& lines, const QString& sigla) {
    if (lines.isEmpty())
        return;
    const auto field = [](const QString& line, qsizetype index) {
        const QList<QStringView> fields = QStringView(line).split(u'\t');
        return index < fields.size() ? fields.at(index) : QStringView();
    };
    // Verse numbers are read from field 2 before the loop below replaces each line by field 3;
    // rows with verses 12 and 15 give "<sigla> 12-15".
    const qint64 first = ReadNumber(field(lines.constFirst(), 2));
    const qint64 last = ReadNumber(field(lines.constLast(), 2));
    for (QString& line : lines)
        line = field(line, 3).toString();
    lines.append(sigla + u' ' + NumberText(first) + u'-' + NumberText(last));
}

} // namespace corvane

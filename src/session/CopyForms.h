#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace corvane {

// The three forms in which selected rows of the text list are copied.

// One line per selected row (rows in list order), its cells joined by tabs.
void CopyList(const QList<QStringList>& rows, const QList<int>& selectedRows, QStringList& lines);

// Removes the transcription's editorial markings from every line, in place.
void Copy_RemoveMarking(QStringList& lines);

// Replaces each line by its text cell and appends the reference line
// "<sigla> <first verse>-<last verse>". lines must hold at least one line.
void Copy_ArrangeVerseNum(QStringList& lines, const QString& sigla);

} // namespace corvane

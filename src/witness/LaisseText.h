#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

namespace corvane {

// The set of line numbers named by an LVdic value ("5,3,3" gives {3, 5}); each
// position is read as a number, so text that is not a number gives 0.
[[nodiscard]] QSet<qint64> WantedLines(QStringView positions);

// Reads the text file from its first line (lines counted from 1) and returns
// the lines whose numbers are wanted, in file order, each split at tabs into
// its fields. Reading stops as soon as every wanted line has been found;
// numbers beyond the last line are simply not found. Returns nullopt when the
// file cannot be opened or a read error cuts it short (a laisse is never shown
// with lines silently missing).
[[nodiscard]] std::optional<QList<QStringList>> ReadLaisseLines(const QString& textFile,
                                                                QSet<qint64> wanted);

} // namespace corvane

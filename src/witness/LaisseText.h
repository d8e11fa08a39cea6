#pragma once

#include "witness/ManuscriptObj.h"

#include <QByteArrayView>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

namespace corvane {

// A line of Texte.txt cut at tabs, each field decoded as UTF-8, as
// QString::split would give them.
[[nodiscard]] QStringList SplitTextLine(QByteArrayView line);

// The set of line numbers named by an LVdic value ("5,3,3" gives {3, 5}); each
// position is read as a number, so text that is not a number gives 0.
[[nodiscard]] QSet<qint64> WantedLines(QStringView positions);

// Reads the text file from its first line (lines counted from 1) and returns
// the lines whose numbers are wanted, in file order, each split at tabs into
// its fields. Reading stops as soon as every wanted line has been found;
// numbers beyond the last line are simply not found. Returns nullopt when the
// file cannot be opened or a read error cuts it short (a laisse is never shown
// with lines silently missing), with the reason in *errorString.
[[nodiscard]] std::optional<QList<QStringList>>
ReadLaisseLines(const QString& textFile, QSet<qint64> wanted, QString* errorString = nullptr);

// The same lines of the witness's text, found through its line index, which
// is built on the first call (see LineIndex.h), so that the last laisse of a
// long text comes as fast as the first. Falls back to reading from the first
// line when the text could not be indexed or changed size since; the answer
// is the same either way.
[[nodiscard]] std::optional<QList<QStringList>>
ReadLaisseLines(const ManuscriptObj& witness, QSet<qint64> wanted, QString* errorString = nullptr);

} // namespace corvane

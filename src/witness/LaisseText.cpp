/*
 * Reads chosen lines of a witness's text file and splits each at tabs into UTF-8 fields.
 * WantedLines turns a comma-separated list into a set of line numbers. ReadLaisseLines for a
 * witness first asks the witness's line index. When the index is missing or declines, it reads the
 * file from its first line. That reading keeps only the lines whose numbers come next in ascending
 * order.
 */
#include "witness/LaisseText.h"

#include "base/LineReader.h"
#include "base/NumberText.h"
#include "witness/LineIndex.h"

#include <algorithm>
#include <vector>

namespace corvane {

QStringList SplitTextLine(QByteArrayView line) {
    QStringList fields;
    fields.reserve(line.count('\t') + 1);
    QByteArrayView field;
    bool more = true;
    while (more) {
        // The field is appended even when TakePiece reports no more, so the piece after the last
        // tab is kept.
        more = TakePiece(line, '\t', field);
        fields.append(QString::fromUtf8(field));
    }
    return fields;
}

QSet<qint64> WantedLines(QStringView positions) {
    QSet<qint64> wanted;
    for (const QStringView position : positions.tokenize(u','))
        wanted.insert(ReadNumber(position));
    return wanted;
}

std::optional<QList<QStringList>> ReadLaisseLines(const QString& textFile, QSet<qint64> wanted,
                                                  QString* errorString) {
    LineReader reader(textFile);
    if (!reader.isOpen()) {
        if (errorString)
            *errorString = reader.errorString();
        return std::nullopt;
    }

    // Lines are counted upward, so the wanted numbers in ascending order tell
    // at each line whether it is the next one to keep; numbers below 1 name
    // no line.
    std::vector<qint64> ahead;
    ahead.reserve(static_cast<size_t>(wanted.size()));
    for (const qint64 number : std::as_const(wanted))
        if (number >= 1)
            ahead.push_back(number);
    std::sort(ahead.begin(), ahead.end());

    QList<QStringList> lines;
    auto next = ahead.cbegin();
    QByteArrayView line;
    while (next != ahead.cend() && reader.readLine(line)) {
        if (reader.lineNumber() != *next)
            continue;
        lines.append(SplitTextLine(line));
        ++next;
    }
    // Stopping because every number was found is not a failure; only a read error here voids the
    // partial result.
    if (reader.failed()) {
        if (errorString)
            *errorString = reader.errorString();
        return std::nullopt;
    }
    return lines;
}

std::optional<QList<QStringList>> ReadLaisseLines(const ManuscriptObj& witness, QSet<qint64> wanted,
                                                  QString* errorString) {
    if (const LineIndex* index = witness.textIndex())
        if (std::optional<QList<QStringList>> lines = index->read(witness.TextFi, wanted))
            return lines;
    return ReadLaisseLines(witness.TextFi, std::move(wanted), errorString);
}

} // namespace corvane

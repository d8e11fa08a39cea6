#include "witness/LaisseText.h"

#include "app/NumberText.h"
#include "witness/LineReader.h"

#include <algorithm>
#include <vector>

namespace corvane {

QSet<qint64> WantedLines(QStringView positions) {
    QSet<qint64> wanted;
    for (const QStringView position : positions.tokenize(u','))
        wanted.insert(ReadNumber(position));
    return wanted;
}

std::optional<QList<QStringList>> ReadLaisseLines(const QString& textFile, QSet<qint64> wanted) {
    LineReader reader(textFile);
    if (!reader.isOpen())
        return std::nullopt;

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
        lines.append(QString::fromUtf8(line).split(u'\t'));
        ++next;
    }
    if (reader.failed())
        return std::nullopt;
    return lines;
}

} // namespace corvane

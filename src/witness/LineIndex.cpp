#include "witness/LineIndex.h"

#include "base/LineReader.h"
#include "witness/WitnessLog.h"
#include "base/ReadOnlyFile.h"
#include "witness/LaisseText.h"

#include <algorithm>

namespace corvane {

namespace {

// Consecutive lines are read with one call; a run is cut at this size so that
// a list naming a whole long text does not pull it into memory at once.
constexpr qint64 MaxSpan = 1024 * 1024;

// The bytes from a line's start to the next line's start, without the line
// end. A line holds no CR or LF of its own, so every trailing one is part of
// its end.
QByteArrayView withoutLineEnd(QByteArrayView bytes) {
    qsizetype size = bytes.size();
    while (size > 0 && (bytes[size - 1] == '\n' || bytes[size - 1] == '\r'))
        --size;
    return bytes.first(size);
}

} // namespace

std::optional<LineIndex> LineIndex::build(const QString& textFile) {
    LineReader reader(textFile);
    if (!reader.isOpen())
        return std::nullopt;
    LineIndex index;
    index.starts_.reserve(static_cast<size_t>(reader.expectedLines()) + 1);
    QByteArrayView line;
    for (;;) {
        const qint64 start = reader.position();
        if (!reader.readLine(line))
            break;
        index.starts_.push_back(start);
    }
    if (reader.failed())
        return std::nullopt;
    index.starts_.push_back(reader.position());
    index.starts_.shrink_to_fit();
    return index;
}

std::optional<QList<QStringList>> LineIndex::read(const QString& textFile,
                                                  const QSet<qint64>& wanted) const {
    std::vector<qint64> numbers;
    numbers.reserve(static_cast<size_t>(wanted.size()));
    for (const qint64 number : wanted)
        if (number >= 1 && number <= lineCount())
            numbers.push_back(number);
    std::sort(numbers.begin(), numbers.end());

    ReadOnlyFile file;
    if (!file.open(textFile))
        return std::nullopt;
    if (file.size() != starts_.back()) {
        qCInfo(lcWitness) << textFile << "changed size since it was indexed; reading it from the top";
        return std::nullopt;
    }
    auto start = [this](qint64 number) {
        return starts_[static_cast<size_t>(number - 1)];
    };
    QList<QStringList> lines;
    lines.reserve(static_cast<qsizetype>(numbers.size()));
    QByteArray span;
    for (auto first = numbers.cbegin(); first != numbers.cend();) {
        const qint64 from = start(*first);
        auto last = first;
        while (std::next(last) != numbers.cend() && *std::next(last) == *last + 1 &&
               start(*std::next(last) + 1) - from <= MaxSpan)
            ++last;
        span.resize(start(*last + 1) - from);
        if (!file.readAt(span.data(), span.size(), from)) {
            qCWarning(lcWitness) << "cannot read" << textFile << file.errorString();
            return std::nullopt;
        }
        for (auto number = first; number <= last; ++number) {
            const QByteArrayView bytes(span.constData() + (start(*number) - from),
                                       start(*number + 1) - start(*number));
            lines.append(SplitTextLine(withoutLineEnd(bytes)));
        }
        first = std::next(last);
    }
    return lines;
}

const LineIndex* LazyLineIndex::of(const QString& textFile) const {
    Slot& slot = *slot_;
    std::call_once(slot.once, [&] {
        slot.textFile = textFile;
        slot.index = LineIndex::build(textFile);
    });
    if (!slot.index || slot.textFile != textFile)
        return nullptr;
    return &*slot.index;
}

} // namespace corvane

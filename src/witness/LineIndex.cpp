#include "witness/LineIndex.h"

#include "base/LineReader.h"
#include "witness/WitnessLog.h"
#include "base/ReadOnlyFile.h"
#include "witness/LaisseText.h"

#include <algorithm>

namespace corvane {

namespace {

// Lines near each other are read with one call, the lines between them
// included when they are fewer bytes than this: a call costs as much as
// copying some kilobytes, and a search's hits are often a few lines apart.
constexpr qint64 MaxGap = 8 * 1024;
// A run is cut at this size so that a list naming a whole long text does not
// pull it into memory at once.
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

LineIndex LineIndex::fromStarts(std::vector<qint64> starts) {
    LineIndex index;
    index.starts_ = std::move(starts);
    if (index.starts_.empty())
        index.starts_.push_back(0);
    return index;
}

std::optional<QList<QStringList>> LineIndex::read(const QString& textFile,
                                                  const QSet<qint64>& wanted) const {
    std::vector<qint64> numbers(wanted.cbegin(), wanted.cend());
    std::sort(numbers.begin(), numbers.end());
    QList<QStringList> lines;
    lines.reserve(static_cast<qsizetype>(numbers.size()));
    if (!readEach(textFile, numbers,
                  [&](qint64, QByteArrayView line) { lines.append(SplitTextLine(line)); }))
        return std::nullopt;
    return lines;
}

bool LineIndex::readEach(const QString& textFile, const std::vector<qint64>& wanted,
                         const std::function<void(qint64, QByteArrayView)>& found) const {
    std::vector<qint64> numbers;
    numbers.reserve(wanted.size());
    for (const qint64 number : wanted)
        if (number >= 1 && number <= lineCount() && (numbers.empty() || numbers.back() != number))
            numbers.push_back(number);

    ReadOnlyFile file;
    if (!file.open(textFile))
        return false;
    if (file.size() != starts_.back()) {
        qCInfo(lcWitness) << textFile << "changed size since it was indexed; reading it from the top";
        return false;
    }
    auto start = [this](qint64 number) {
        return starts_[static_cast<size_t>(number - 1)];
    };
    QByteArray span;
    for (auto first = numbers.cbegin(); first != numbers.cend();) {
        const qint64 from = start(*first);
        auto last = first;
        while (std::next(last) != numbers.cend() &&
               start(*std::next(last)) - start(*last + 1) <= MaxGap &&
               start(*std::next(last) + 1) - from <= MaxSpan)
            ++last;
        span.resize(start(*last + 1) - from);
        if (!file.readAt(span.data(), span.size(), from)) {
            qCWarning(lcWitness) << "cannot read" << textFile << file.errorString();
            return false;
        }
        for (auto number = first; number <= last; ++number) {
            const QByteArrayView bytes(span.constData() + (start(*number) - from),
                                       start(*number + 1) - start(*number));
            found(*number, withoutLineEnd(bytes));
        }
        first = std::next(last);
    }
    return true;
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

namespace corvane {

void LazyLineIndex::offer(const QString& textFile, LineIndex index) const {
    Slot& slot = *slot_;
    std::call_once(slot.once, [&] {
        slot.textFile = textFile;
        slot.index = std::move(index);
    });
}

} // namespace corvane

#include "witness/IndexDicFiller.h"

#include "base/NumberText.h"
#include "base/ReadOnlyFile.h"
#include "witness/IndexProblemLog.h"
#include "witness/IndexRecord.h"

#include <QFileInfo>
#include <algorithm>
#include <cstring>
#include <optional>

namespace corvane {

namespace {

// Records are found by 32-bit offsets, and the buffer also holds the closing
// line end and any re-encoded keys.
constexpr qint64 MaxFileSize = qint64(std::numeric_limits<quint32>::max()) / 2;

enum class Read { Whole, Partly, Not, TooLarge };

// The whole file, followed by the line end that closes the last record.
Read ReadWhole(ReadOnlyFile& file, QByteArray& bytes, QString& error) {
    const qint64 size = file.size();
    if (size > MaxFileSize)
        return Read::TooLarge;
    // One byte more than the file holds, so its end is seen without growing,
    // and no more (resize() would leave room to grow).
    bytes = QByteArray(qsizetype(std::max<qint64>(size, 0)) + 1, Qt::Uninitialized);
    qsizetype got = 0;
    Read result = Read::Whole;
    for (;;) {
        if (got == bytes.size()) {
            if (got > MaxFileSize)
                return Read::TooLarge;
            bytes.resize(got * 2);
        }
        const qint64 n = file.read(bytes.data() + got, bytes.size() - got);
        if (n < 0) {
            error = file.errorString();
            result = got == 0 ? Read::Not : Read::Partly;
        }
        if (n <= 0)
            break;
        got += qsizetype(n);
    }
    bytes.resize(got);
    bytes.append('\n');
    return result;
}

// The UTF-8 of the field's decoded text, when that differs from the field
// (bytes that are not UTF-8): keys are matched by that text.
std::optional<QByteArray> Reencoded(QByteArrayView field) {
    for (const char c : field) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            QByteArray again = QString::fromUtf8(field).toUtf8();
            if (again != field)
                return again;
            return std::nullopt;
        }
    }
    return std::nullopt;
}

qsizetype FindFrom(const QByteArray& bytes, qsizetype from, qsizetype end, char ch) {
    const void* found = std::memchr(bytes.constData() + from, ch, size_t(end - from));
    return found ? static_cast<const char*>(found) - bytes.constData() : end;
}

// Walks the lines of a file read by ReadWhole, up to end (before the closing
// line end): record(line, start, first, second) for a line with a tab, where
// start is the line's offset; skipped(line, blank) for one without. record
// may append to bytes (past end); it returns false to stop the walk. Returns
// the number of lines walked.
template <typename Record, typename Skipped>
qint64 ForEachLine(const QByteArray& bytes, qsizetype end, Record&& record, Skipped&& skipped) {
    qsizetype pos = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    qsizetype lf = -1;
    qsizetype cr = -1;
    qint64 lineNumber = 0;
    while (pos < end) {
        if (lf < pos)
            lf = FindFrom(bytes, pos, end, '\n');
        if (cr < pos)
            cr = FindFrom(bytes, pos, end, '\r');
        const qsizetype stop = std::min(lf, cr);
        const qsizetype start = pos;
        pos = stop +
              (stop < end && stop == cr && stop + 1 < end && bytes.at(stop + 1) == '\n' ? 2 : 1);
        ++lineNumber;
        const qsizetype tab = FindFrom(bytes, start, stop, '\t');
        if (tab == stop) {
            skipped(lineNumber, start == stop);
            continue;
        }
        const QByteArrayView first(bytes.constData() + start, tab - start);
        const QByteArrayView second(bytes.constData() + tab + 1,
                                    FindFrom(bytes, tab + 1, stop, '\t') - tab - 1);
        if (!record(lineNumber, start, first, second))
            break;
    }
    return lineNumber;
}

void LogSkipped(IndexProblemLog& log, qint64 line, bool blank) {
    log.addLine(line, blank ? QStringLiteral("blank line skipped")
                            : QStringLiteral("line without a tab skipped"));
}

// The tables of the dictionaries' numeric form (see IndexDic), when every
// record is two plain numbers and the keys of each dictionary filled are
// dense: forward[first] = second + 1 and backward[second] = first + 1, the
// later record winning. Otherwise nothing is filled and false is returned.
// Two passes: the tables are sized only once the keys are known to be dense,
// so a lone key such as 4000000000 allocates nothing.
bool FillNumeric(const QByteArray& bytes, qsizetype end, IndexProblemLog& log, bool withBackward,
                 std::vector<quint32>& forward, std::vector<quint32>& backward, qint64& lines) {
    qint64 records = 0;
    qint64 largestFirst = -1;
    qint64 largestSecond = -1;
    bool numeric = true;
    ForEachLine(
        bytes, end,
        [&](qint64, qsizetype, QByteArrayView first, QByteArrayView second) {
            const qint64 a = ReadPlainNumber(first);
            const qint64 b = ReadPlainNumber(second);
            numeric = a >= 0 && b >= 0;
            largestFirst = std::max(largestFirst, a);
            largestSecond = std::max(largestSecond, b);
            ++records;
            return numeric;
        },
        [](qint64, bool) {});
    if (!numeric || records == 0 || !DenseKeys(largestFirst, records) ||
        (withBackward && !DenseKeys(largestSecond, records)))
        return false;
    forward.assign(size_t(largestFirst) + 1, 0);
    if (withBackward)
        backward.assign(size_t(largestSecond) + 1, 0);
    lines = ForEachLine(
        bytes, end,
        [&](qint64, qsizetype, QByteArrayView first, QByteArrayView second) {
            const quint32 a = quint32(ReadPlainNumber(first));
            const quint32 b = quint32(ReadPlainNumber(second));
            forward[a] = b + 1;
            if (withBackward)
                backward[b] = a + 1;
            return true;
        },
        [&log](qint64 line, bool blank) { LogSkipped(log, line, blank); });
    return true;
}

} // namespace

void IndexDicFiller::Load(const QString& path, LoadProblems* problems, IndexDic& forward,
                          IndexDic* backward) {
    forward = IndexDic();
    if (backward) {
        *backward = IndexDic();
        backward->keySecond_ = true;
    }
    IndexProblemLog log(problems, path);
    if (!QFileInfo::exists(path)) {
        log.add(0, QStringLiteral("missing index file"));
        return;
    }
    ReadOnlyFile file;
    QByteArray bytes;
    QString error;
    const Read read = file.open(path) ? ReadWhole(file, bytes, error) : Read::Not;
    if (read == Read::Not) {
        log.add(0, u"index file cannot be read: " + (error.isEmpty() ? file.errorString() : error));
        return;
    }
    if (read == Read::TooLarge) {
        log.add(0, QStringLiteral("index file too large to load"));
        return;
    }

    const qsizetype end = bytes.size() - 1; // before the closing line end
    qint64 lineNumber = 0;
    std::vector<quint32> noBackward;
    if (FillNumeric(bytes, end, log, backward != nullptr, forward.slots_,
                    backward ? backward->slots_ : noBackward, lineNumber)) {
        for (IndexDic* dic : {&forward, backward}) {
            if (!dic)
                continue;
            dic->numeric_ = true;
            dic->size_ = std::count_if(dic->slots_.cbegin(), dic->slots_.cend(),
                                       [](quint32 value) { return value != 0; });
        }
        if (read == Read::Partly)
            log.add(lineNumber, u"reading stopped early: " + error);
        return;
    }

    qsizetype lines = std::count(bytes.cbegin(), bytes.cbegin() + end, '\n');
    if (lines == 0)
        lines = std::count(bytes.cbegin(), bytes.cbegin() + end, '\r');
    forward.reserve(lines + 1);
    if (backward)
        backward->reserve(lines + 1);

    lineNumber = ForEachLine(
        bytes, end,
        [&](qint64 line, qsizetype start, QByteArrayView first, QByteArrayView second) {
            const std::optional<QByteArray> firstKey = Reencoded(first);
            const std::optional<QByteArray> secondKey = backward ? Reencoded(second) : std::nullopt;
            if (!firstKey && !secondKey) {
                forward.add(bytes.constData(), quint32(start), first);
                if (backward)
                    backward->add(bytes.constData(), quint32(start), second);
                return true;
            }
            // Rare: a record of its own, with the key re-encoded, at the end.
            const QByteArray firstCopy = first.toByteArray();
            const QByteArray secondCopy = second.toByteArray();
            const auto place = [&](IndexDic& dic, const QByteArray& a, const QByteArray& b,
                                   const QByteArray& key) {
                const qsizetype record = AppendRecord(bytes, a, b);
                if (record < 0)
                    log.addLine(line, QStringLiteral("line skipped: index file too large"));
                else
                    dic.add(bytes.constData(), quint32(record), key);
            };
            if (firstKey)
                place(forward, *firstKey, secondCopy, *firstKey);
            else
                forward.add(bytes.constData(), quint32(start), firstCopy);
            if (backward && secondKey)
                place(*backward, firstCopy, *secondKey, *secondKey);
            else if (backward)
                backward->add(bytes.constData(), quint32(start), secondCopy);
            return true;
        },
        [&log](qint64 line, bool blank) { LogSkipped(log, line, blank); });
    if (read == Read::Partly)
        log.add(lineNumber, u"reading stopped early: " + error);
    forward.bytes_ = bytes;
    if (backward)
        backward->bytes_ = bytes;
}

} // namespace corvane

#include "base/LineReader.h"

#include <algorithm>
#include <cstring>

namespace corvane {

LineReader::LineReader(const QString& path, qsizetype chunkSize)
    : chunk_(std::max<qsizetype>(chunkSize, 4)), capacity_(std::min(chunk_, FirstRead)) {
    if (!file_.open(path)) {
        error_ = file_.errorString();
        return;
    }
    open_ = true;
    buffer_ = std::make_unique_for_overwrite<char[]>(static_cast<size_t>(capacity_));
    refill();
    // A file that gives not even its first bytes (a folder, on some systems)
    // counts as one that could not be opened.
    if (failed_ && !filled_)
        open_ = false;
    if (end_ >= 3 && std::memcmp(buffer_.get(), "\xEF\xBB\xBF", 3) == 0)
        pos_ = 3;
}

LineReader::~LineReader() = default;

qsizetype LineReader::expectedLines() const {
    if (!open_ || end_ == 0)
        return 0;
    const char* begin = buffer_.get();
    qsizetype ends = std::count(begin, begin + end_, '\n');
    if (ends == 0)
        ends = std::count(begin, begin + end_, '\r');
    if (eof_)
        return ends + 1;
    const qint64 size = file_.size();
    if (size <= 0 || ends == 0)
        return 0;
    return static_cast<qsizetype>(size * ends / end_) + 1;
}

qsizetype LineReader::findFrom(char ch, qsizetype& cache) const {
    const qsizetype from = std::max(cache, pos_);
    const void* found = std::memchr(buffer_.get() + from, ch, static_cast<size_t>(end_ - from));
    cache = found ? static_cast<const char*>(found) - buffer_.get() : end_;
    return cache;
}

// Keeps the unread bytes, moved to the front, and reads the next chunk after
// them. The buffer doubles until it reaches the chunk size, and beyond that
// when one line fills it.
bool LineReader::refill() {
    if (eof_)
        return false;
    if (pos_ > 0) {
        std::memmove(buffer_.get(), buffer_.get() + pos_, static_cast<size_t>(end_ - pos_));
        end_ -= pos_;
        bufferStart_ += pos_;
        nextLf_ = std::max<qsizetype>(nextLf_ - pos_, 0);
        nextCr_ = std::max<qsizetype>(nextCr_ - pos_, 0);
        pos_ = 0;
    }
    if (end_ == capacity_ && capacity_ >= std::max(chunk_, MaxLineBytes)) {
        // One line fills a buffer larger than any line may be.
        failed_ = true;
        eof_ = true;
        error_ = QStringLiteral("line %1 is longer than the %2 MiB limit for a line of a "
                                "data file")
                     .arg(lineNumber_ + 1)
                     .arg(MaxLineBytes / (1024 * 1024));
        return false;
    }
    if (end_ == capacity_ || (capacity_ < chunk_ && filled_)) {
        auto bigger = std::make_unique_for_overwrite<char[]>(static_cast<size_t>(capacity_ * 2));
        std::memcpy(bigger.get(), buffer_.get(), static_cast<size_t>(end_));
        buffer_ = std::move(bigger);
        capacity_ *= 2;
    }
    const qint64 got = file_.read(buffer_.get() + end_, capacity_ - end_);
    if (got < 0) {
        failed_ = true;
        error_ = file_.errorString();
    }
    if (got <= 0) {
        eof_ = true;
        return false;
    }
    end_ += got;
    filled_ = true;
    return true;
}

bool LineReader::readLine(QByteArrayView& line) {
    if (!open_)
        return false;
    for (;;) {
        const qsizetype lf = findFrom('\n', nextLf_);
        const qsizetype cr = findFrom('\r', nextCr_);
        const qsizetype stop = std::min(lf, cr);
        // A CR at the end of the buffer may be the first half of CR LF.
        const bool needNextByte = stop == cr && cr + 1 == end_ && !eof_;
        if (stop < end_ && !needNextByte) {
            line = QByteArrayView(buffer_.get() + pos_, stop - pos_);
            pos_ = stop + 1;
            if (stop == cr && pos_ < end_ && buffer_[pos_] == '\n')
                ++pos_;
            ++lineNumber_;
            return true;
        }
        if (!refill() && !needNextByte) {
            if (pos_ == end_ || failed_)
                return false;
            line = QByteArrayView(buffer_.get() + pos_, end_ - pos_);
            pos_ = end_;
            ++lineNumber_;
            return true;
        }
    }
}

} // namespace corvane

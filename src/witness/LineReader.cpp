#include "witness/LineReader.h"

#include <QFileInfo>
#include <algorithm>
#include <cstring>

namespace corvane {

LineReader::LineReader(const QString& path, qsizetype chunkSize)
    : file_(path), capacity_(std::max<qsizetype>(chunkSize, 4)) {
    // Some platforms open a folder for reading; it is never a text file.
    if (QFileInfo(path).isDir()) {
        error_ = QStringLiteral("is a folder, not a file");
        return;
    }
    // Unbuffered: the chunks go straight into our buffer, not through a copy.
    if (!file_.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        error_ = file_.errorString();
        return;
    }
    open_ = true;
    buffer_ = std::make_unique<char[]>(static_cast<size_t>(capacity_));
    refill();
    if (end_ >= 3 && std::memcmp(buffer_.get(), "\xEF\xBB\xBF", 3) == 0)
        pos_ = 3;
}

LineReader::~LineReader() = default;

qsizetype LineReader::findFrom(char ch, qsizetype& cache) const {
    const qsizetype from = std::max(cache, pos_);
    const void* found = std::memchr(buffer_.get() + from, ch, static_cast<size_t>(end_ - from));
    cache = found ? static_cast<const char*>(found) - buffer_.get() : end_;
    return cache;
}

// Keeps the unread bytes, moved to the front, and reads the next chunk after
// them; a line longer than the buffer doubles it.
bool LineReader::refill() {
    if (eof_)
        return false;
    if (pos_ > 0) {
        std::memmove(buffer_.get(), buffer_.get() + pos_, static_cast<size_t>(end_ - pos_));
        end_ -= pos_;
        nextLf_ = std::max<qsizetype>(nextLf_ - pos_, 0);
        nextCr_ = std::max<qsizetype>(nextCr_ - pos_, 0);
        pos_ = 0;
    }
    if (end_ == capacity_) {
        auto bigger = std::make_unique<char[]>(static_cast<size_t>(capacity_ * 2));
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
            if (pos_ == end_)
                return false;
            line = QByteArrayView(buffer_.get() + pos_, end_ - pos_);
            pos_ = end_;
            ++lineNumber_;
            return true;
        }
    }
}

} // namespace corvane

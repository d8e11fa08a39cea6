/*
 * Streams records to one file through a string buffer that is written out whenever a finished
 * record takes it to 1 MiB or more, so memory stays bounded at any data scale. The first write
 * failure is remembered, later data is dropped, and finish() turns that failure into a message.
 */
#include "LineWriter.h"

#include <charconv>

namespace corvane::demodata {

namespace {
// A flush happens only at a record end, so the buffer can pass this size by up to one record.
constexpr std::size_t kFlushSize = 1 << 20;
}

void appendNumber(std::string& out, std::int64_t value) {
    // 24 chars hold any int64, since the longest, with sign, takes 20.
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, result.ptr);
}

// The padding is added to the magnitude and the sign goes in front of it, so -7 gives "-007".
void appendNumber000(std::string& out, std::int64_t value) {
    std::string digits;
    appendNumber(digits, value < 0 ? -value : value);
    if (value < 0)
        out += '-';
    if (digits.size() < 3)
        out.append(3 - digits.size(), '0');
    out += digits;
}

LineWriter::LineWriter(const QString& path) : file_(path) {
    // An open failure is only recorded; later calls still fill the buffer, and flush() drops it.
    failed_ = !file_.open(QIODevice::WriteOnly | QIODevice::Truncate);
    buffer_.reserve(kFlushSize + 4096);
}

LineWriter& LineWriter::text(std::string_view text) {
    buffer_.append(text);
    return *this;
}

LineWriter& LineWriter::number(std::int64_t value) {
    appendNumber(buffer_, value);
    return *this;
}

void LineWriter::endRecord() {
    buffer_ += '\n';
    if (buffer_.size() >= kFlushSize)
        flush();
}

void LineWriter::flush() {
    // The buffer is cleared even after a failure, so a broken file never makes memory grow.
    if (!failed_ && !buffer_.empty() &&
        file_.write(buffer_.data(), qint64(buffer_.size())) != qint64(buffer_.size()))
        failed_ = true;
    buffer_.clear();
}

bool LineWriter::finish(QString* error) {
    flush();
    if (file_.isOpen())
        file_.close();
    // Both the remembered short write and the file's own error state count, so a failure on close
    // is reported as well.
    if (failed_ || file_.error() != QFileDevice::NoError) {
        if (error)
            *error =
                QStringLiteral("cannot write %1: %2").arg(file_.fileName(), file_.errorString());
        return false;
    }
    return true;
}

} // namespace corvane::demodata

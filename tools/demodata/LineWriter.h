#pragma once

#include <QFile>
#include <QString>
#include <cstdint>
#include <string>
#include <string_view>

namespace corvane::demodata {

// A data file written record by record through a bounded buffer, so that a
// witness of any scale streams to disk; records end in a line feed and
// fields are joined by one tab, as the reader expects them.
class LineWriter {
public:
    explicit LineWriter(const QString& path);

    LineWriter& text(std::string_view text);
    LineWriter& number(std::int64_t value);
    LineWriter& tab() { return text("\t"); }
    void endRecord();

    // Flushes and closes; false with *error set when anything failed.
    [[nodiscard]] bool finish(QString* error);

private:
    void flush();

    QFile file_;
    std::string buffer_;
    bool failed_ = false;
};

// Appends plain decimal text: digits, "-" for negatives.
void appendNumber(std::string& out, std::int64_t value);

// Appends at least three digits, zero-padded: 7 gives 007, 1204 gives 1204.
void appendNumber000(std::string& out, std::int64_t value);

} // namespace corvane::demodata

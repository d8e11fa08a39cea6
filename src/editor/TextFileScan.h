#pragma once

#include "editor/Finding.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace corvane {

// Reads one data file line by line exactly as the program's loaders do (the
// shared LineReader: LF, CR LF and CR end a line, a leading byte-order mark is
// skipped) and hands every line, cut at tabs and decoded, to the caller with
// its line number. On the way it reports what the loaders pass over in
// silence: bytes that are not UTF-8 (decoded as replacement characters, so
// the text or key is wrong), a byte-order mark, and line ends of more than
// one kind.
class TextFileScan {
public:
    using LineHandler = std::function<void(qint64 line, const QStringList& fields)>;

    // path is the file on disk; findings go to out under its shown name.
    TextFileScan(QString path, FileFindings out) : path_(std::move(path)), out_(std::move(out)) {}

    // Reads the whole file. Returns false, after reporting why, when it
    // cannot be opened or a read error stops it.
    bool run(const LineHandler& handler);

private:
    void scanLineEnds();

    QString path_;
    FileFindings out_;
};

// True when the bytes are well-formed UTF-8 (no overlong forms, surrogates or
// values beyond U+10FFFF).
[[nodiscard]] bool IsUtf8(QByteArrayView bytes);

} // namespace corvane

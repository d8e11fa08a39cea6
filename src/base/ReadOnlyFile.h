#pragma once

#include <QString>
#include <QtGlobal>

#ifndef Q_OS_UNIX
#include <QFile>
#endif

namespace corvane {

// A file opened for reading whole chunks, for LineReader. On Unix it is the
// plain descriptor: QFile's opening checks (a stat, the sequential test) and
// its layers cost as much as reading a short laisse near the start of a text.
// Elsewhere it is an unbuffered QFile.
class ReadOnlyFile {
public:
    ReadOnlyFile() = default;
    ~ReadOnlyFile();
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

    [[nodiscard]] bool open(const QString& path);

    // The file's size in bytes, or -1 when it cannot be told.
    [[nodiscard]] qint64 size() const;

    // Up to size bytes; 0 at the end of the file, -1 on an error.
    [[nodiscard]] qint64 read(char* data, qint64 size);

    // Exactly size bytes from the given offset, whatever read() has consumed;
    // false on an error or when the file ends first.
    [[nodiscard]] bool readAt(char* data, qint64 size, qint64 offset);

    // What went wrong with the last open or read.
    [[nodiscard]] QString errorString() const { return error_; }

private:
#ifdef Q_OS_UNIX
    int fd_ = -1;
#else
    QFile file_;
#endif
    QString error_;
};

} // namespace corvane

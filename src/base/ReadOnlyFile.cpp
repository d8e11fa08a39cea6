/*
 * Implements ReadOnlyFile twice: on Unix over a raw descriptor with open, fstat, read and pread,
 * elsewhere over an unbuffered QFile. Every failing call stores its error text in error_, which
 * errorString() returns. A successful call leaves the previous text in place. readAt loops until
 * the requested count is filled and treats an early end of file as an error.
 */
#include "base/ReadOnlyFile.h"

#include "base/SystemCall.h"

#ifdef Q_OS_UNIX
#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace corvane {

#ifdef Q_OS_UNIX

ReadOnlyFile::~ReadOnlyFile() {
    if (fd_ >= 0)
        ::close(fd_);
}

bool ReadOnlyFile::open(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    // O_CLOEXEC keeps the descriptor out of any child process; an open interrupted by a signal is
    // retried.
    fd_ = RetryOnInterrupt([&] { return ::open(name.constData(), O_RDONLY | O_CLOEXEC); });
    if (fd_ < 0)
        error_ = SystemErrorText(errno);
    return fd_ >= 0;
}

qint64 ReadOnlyFile::size() const {
    struct stat status {};
    // Before a successful open fd_ is -1, so fstat fails and the size reads as -1.
    return ::fstat(fd_, &status) == 0 ? static_cast<qint64>(status.st_size) : -1;
}

qint64 ReadOnlyFile::read(char* data, qint64 size) {
    const ssize_t got =
        RetryOnInterrupt([&] { return ::read(fd_, data, static_cast<size_t>(size)); });
    if (got < 0)
        error_ = SystemErrorText(errno);
    return got;
}

bool ReadOnlyFile::readAt(char* data, qint64 size, qint64 offset) {
    while (size > 0) {
        const ssize_t got = RetryOnInterrupt([&] {
            // pread takes its own offset and leaves the file position alone, so read() continues
            // where it was.
            return ::pread(fd_, data, static_cast<size_t>(size), static_cast<off_t>(offset));
        });
        if (got <= 0) {
            error_ = got < 0 ? SystemErrorText(errno) : QStringLiteral("the file ended early");
            return false;
        }
        data += got;
        size -= got;
        offset += got;
    }
    return true;
}

#else

ReadOnlyFile::~ReadOnlyFile() = default;

bool ReadOnlyFile::open(const QString& path) {
    file_.setFileName(path);
    // Unbuffered: the chunks go straight into the caller's buffer.
    const bool opened = file_.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    if (!opened)
        error_ = file_.errorString();
    return opened;
}

qint64 ReadOnlyFile::size() const {
    return file_.size();
}

qint64 ReadOnlyFile::read(char* data, qint64 size) {
    const qint64 got = file_.read(data, size);
    if (got < 0)
        error_ = file_.errorString();
    return got;
}

bool ReadOnlyFile::readAt(char* data, qint64 size, qint64 offset) {
    // Here the position does move, so a later read() continues after the bytes readAt took.
    if (!file_.seek(offset)) {
        error_ = file_.errorString();
        return false;
    }
    while (size > 0) {
        const qint64 got = file_.read(data, size);
        if (got <= 0) {
            error_ = got < 0 ? file_.errorString() : QStringLiteral("the file ended early");
            return false;
        }
        data += got;
        size -= got;
    }
    return true;
}

#endif

} // namespace corvane

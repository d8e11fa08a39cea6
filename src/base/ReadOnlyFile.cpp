#include "base/ReadOnlyFile.h"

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
    do {
        fd_ = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    } while (fd_ < 0 && errno == EINTR);
    if (fd_ < 0)
        error_ = qt_error_string(errno);
    return fd_ >= 0;
}

qint64 ReadOnlyFile::size() const {
    struct stat status {};
    return ::fstat(fd_, &status) == 0 ? static_cast<qint64>(status.st_size) : -1;
}

qint64 ReadOnlyFile::read(char* data, qint64 size) {
    ssize_t got = 0;
    do {
        got = ::read(fd_, data, static_cast<size_t>(size));
    } while (got < 0 && errno == EINTR);
    if (got < 0)
        error_ = qt_error_string(errno);
    return got;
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

#endif

} // namespace corvane

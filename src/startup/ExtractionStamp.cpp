/*
 * Keeps a ".extracted" note in the work folder that records an archive's device, inode, size and
 * nanosecond modification time. identity builds that text with stat, read returns the note's
 * trimmed contents, write replaces the note, and remove deletes it, treating an already absent
 * note as removed.
 */
#include "startup/ExtractionStamp.h"

#include "base/SystemCall.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace corvane {

ExtractionStamp::ExtractionStamp(const QString& workFolder)
    : path_(QDir(workFolder).filePath(QStringLiteral(".extracted"))) {}

QString ExtractionStamp::identity(const QString& archive) {
    struct stat st {};
    if (::stat(QFile::encodeName(archive).constData(), &st) != 0)
        return {};
    // The nanoseconds are zero-padded to nine digits, so 42 ns gives ".000000042" and each time
    // has one fixed form.
    return QStringLiteral("%1 %2 %3 %4.%5")
        .arg(quint64(st.st_dev))
        .arg(quint64(st.st_ino))
        .arg(qint64(st.st_size))
        .arg(qint64(st.st_mtim.tv_sec))
        .arg(qint64(st.st_mtim.tv_nsec), 9, 10, QLatin1Char('0'));
}

std::optional<QString> ExtractionStamp::read() const {
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return QString::fromUtf8(file.readAll()).trimmed();
}

bool ExtractionStamp::write(const QString& identity, QString* errorString) const {
    const QByteArray text = identity.toUtf8() + '\n';
    // O_NOFOLLOW refuses a symbolic link at the note's name, and O_TRUNC drops any older identity.
    const int fd = ::open(QFile::encodeName(path_).constData(),
                          O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    int error = fd < 0 ? errno : 0;
    if (fd >= 0) {
        const ssize_t written = RetryOnInterrupt(
            [&] { return ::write(fd, text.constData(), std::size_t(text.size())); });
        // A single write is made, and a short one is reported as ENOSPC.
        if (written != text.size())
            error = written < 0 ? errno : ENOSPC;
        // A failing close is reported only when nothing failed before it.
        if (::close(fd) != 0 && error == 0)
            error = errno;
    }
    // An empty identity still leaves a note holding only a newline, but the call reports ENOENT.
    if (identity.isEmpty() && error == 0)
        error = ENOENT; // the archive vanished during extraction
    if (error == 0)
        return true;
    if (errorString)
        *errorString = QStringLiteral("Corvane cannot write the file %1: %2.")
                           .arg(QDir::toNativeSeparators(path_), SystemErrorText(error));
    return false;
}

bool ExtractionStamp::remove(QString* errorString) const {
    // A note that is already gone counts as removed.
    if (::unlink(QFile::encodeName(path_).constData()) == 0 || errno == ENOENT)
        return true;
    if (errorString)
        *errorString = QStringLiteral("Corvane cannot delete %1: %2.")
                           .arg(QDir::toNativeSeparators(path_), SystemErrorText(errno));
    return false;
}

} // namespace corvane

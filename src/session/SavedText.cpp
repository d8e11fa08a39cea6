#include "session/SavedText.h"

#include "base/SystemCall.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace corvane {

namespace {

// Writes the whole buffer, retrying short writes; false with errno set.
bool writeAll(int fd, const QByteArray& bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t written = RetryOnInterrupt(
            [&] { return ::write(fd, bytes.constData() + done, size_t(bytes.size() - done)); });
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

} // namespace

bool SaveTextFile(const QString& file, const QString& text, QString* errorString) {
    // The new file is written whole under a fresh name in the same folder,
    // then renamed over the old one: the previous file survives a failed
    // write, and a symbolic link of that name is replaced, never written
    // through (QSaveFile would write to the link's target).
    const QString folder = QFileInfo(file).absolutePath();
    QByteArray temporary =
        QFile::encodeName(QDir(folder).filePath(QFileInfo(file).fileName() + u".XXXXXX"));
    const auto fail = [&](const QString& what) {
        if (errorString)
            *errorString = QStringLiteral("Cannot %1 %2: %3")
                               .arg(what, QDir::toNativeSeparators(file), SystemErrorText(errno));
        return false;
    };
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return fail(QStringLiteral("write"));
    const bool written = writeAll(fd, text.toUtf8()) && ::fsync(fd) == 0;
    const int savedErrno = errno;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        errno = written ? errno : savedErrno;
        const bool reported = fail(QStringLiteral("write"));
        ::unlink(temporary.constData());
        return reported;
    }
    if (::rename(temporary.constData(), QFile::encodeName(file).constData()) != 0) {
        const bool reported = fail(QStringLiteral("replace"));
        ::unlink(temporary.constData());
        return reported;
    }
    return true;
}

} // namespace corvane

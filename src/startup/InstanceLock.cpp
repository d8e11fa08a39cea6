/*
 * On Unix, coordinates instances through flock on two files in one folder: ".setup.lock" is held
 * exclusively during start-up and quit, and ".instances.lock" is held shared while an instance
 * runs. beginStartup opens and locks both; endStartup releases only the setup lock; beginQuit
 * takes it again and tests for other runners; release closes both descriptors, dropping the locks.
 * On other systems every call succeeds and reports no other instance.
 */
#include "startup/InstanceLock.h"

#include "base/SystemCall.h"

#include <QDir>
#include <QFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace corvane {

#ifdef Q_OS_UNIX

namespace {

// Returns -1, with *errorString set when given, if the file cannot be opened or created.
int openLockFile(const QString& path, QString* errorString) {
    // O_NOFOLLOW: a planted symbolic link must not make us create or lock another file.
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0 && errorString)
        *errorString = QStringLiteral("Cannot create the lock file %1: %2")
                           .arg(QDir::toNativeSeparators(path), SystemErrorText(errno));
    return fd;
}

// The blocking flock is wrapped in RetryOnInterrupt, and its result is discarded.
void lockRetrying(int fd, int operation) {
    (void)RetryOnInterrupt([&] { return ::flock(fd, operation); });
}

} // namespace

InstanceLock::~InstanceLock() {
    release();
}

bool InstanceLock::beginStartup(const QString& folder, QString* errorString) {
    // Closes descriptors from an earlier call, so a repeated start-up holds no stale locks.
    release();
    const QDir dir(folder);
    setupFd_ = openLockFile(dir.filePath(QStringLiteral(".setup.lock")), errorString);
    if (setupFd_ < 0)
        return false;
    instancesFd_ = openLockFile(dir.filePath(QStringLiteral(".instances.lock")), errorString);
    if (instancesFd_ < 0) {
        // Closes the setup descriptor already opened.
        release();
        return false;
    }
    lockRetrying(setupFd_, LOCK_EX);
    // The non-blocking exclusive attempt fails while any other instance holds its shared lock,
    // which is how others are detected.
    othersRunning_ = ::flock(instancesFd_, LOCK_EX | LOCK_NB) != 0;
    lockRetrying(instancesFd_, LOCK_SH);
    return true;
}

void InstanceLock::endStartup() {
    // The shared instances lock stays held until release.
    if (setupFd_ >= 0)
        ::flock(setupFd_, LOCK_UN);
}

bool InstanceLock::beginQuit() {
    // With no descriptors open, either never started or already released, this instance counts as
    // the last.
    if (setupFd_ < 0 || instancesFd_ < 0)
        return true;
    lockRetrying(setupFd_, LOCK_EX);
    return ::flock(instancesFd_, LOCK_EX | LOCK_NB) == 0;
}

void InstanceLock::release() {
    for (int* fd : {&instancesFd_, &setupFd_}) {
        if (*fd >= 0)
            ::close(*fd);
        *fd = -1;
    }
    othersRunning_ = false;
}

#else // Other systems: one instance at a time is assumed.

InstanceLock::~InstanceLock() = default;
bool InstanceLock::beginStartup(const QString&, QString*) {
    return true;
}
void InstanceLock::endStartup() {}
bool InstanceLock::beginQuit() {
    return true;
}
void InstanceLock::release() {}

#endif

} // namespace corvane

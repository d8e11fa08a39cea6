/*
 * Makes, locks and deletes per-run folders under a parent folder, using flock both on a setup lock
 * file and on each run folder. create() and removeEnded() first take the exclusive setup lock,
 * then delete every run folder whose lock can be taken at once, because its run has ended.
 * create() then makes a new folder with mkdtemp and keeps it locked through fd_. The destructor
 * deletes the tree, then closes the descriptor, which drops the lock.
 */
#include "startup/RunFolder.h"

#include "archive/RemoveTree.h"
#include "startup/StartupLog.h"
#include "base/SystemCall.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace corvane {

namespace {

// Only folders with this prefix are swept; mkdtemp fills in the six X's after it.
const QString Prefix = QStringLiteral("corvane-cli-");

// Held while run folders are made or deleted, so that a folder just made
// and not yet locked is never taken for an ended run's.
class SetupLock {
public:
    explicit SetupLock(const QString& parent) {
        const QByteArray path = QFile::encodeName(QDir(parent).filePath(QStringLiteral(".cli-runs.lock")));
        // O_NOFOLLOW refuses a lock file that is a link; if open fails, held() is false and
        // nothing is locked.
        fd_ = ::open(path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd_ >= 0)
            (void)RetryOnInterrupt([&] { return ::flock(fd_, LOCK_EX); });
    }
    ~SetupLock() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    SetupLock(const SetupLock&) = delete;
    SetupLock& operator=(const SetupLock&) = delete;
    [[nodiscard]] bool held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

// Opens a run folder without following a link; -1 when it is not one of ours.
int openOwnFolder(const QByteArray& path) {
    // O_DIRECTORY and O_NOFOLLOW reject files and links; fstat on the opened descriptor then
    // checks the owner of the very folder opened, not a path that could change.
    const int fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || info.st_uid != ::getuid()) {
        ::close(fd);
        return -1;
    }
    return fd;
}

void removeEndedRuns(const QString& parent) {
    const QStringList names = QDir(parent).entryList({Prefix + u'*'},
                                                     QDir::Dirs | QDir::NoDotAndDotDot |
                                                         QDir::Hidden | QDir::NoSymLinks);
    for (const QString& name : names) {
        const QString path = QDir(parent).filePath(name);
        const int fd = openOwnFolder(QFile::encodeName(path));
        if (fd < 0)
            continue;
        // A live run holds LOCK_EX on its folder, so a non-blocking lock succeeds only when that
        // run has ended; closing drops it at once, while the setup lock keeps new runs from
        // starting meanwhile.
        const bool ended = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        ::close(fd);
        if (!ended)
            continue;
        QString error;
        if (RemoveTree(path, &error))
            qCInfo(lcStartup).noquote() << "deleted the folder of an ended run:" << path;
        else
            qCWarning(lcStartup).noquote() << error;
    }
}

} // namespace

RunFolder::~RunFolder() {
    // A default-constructed RunFolder, or one whose mkdtemp failed, has an empty path and owns
    // nothing.
    if (path_.isEmpty())
        return;
    QString error;
    if (!RemoveTree(path_, &error))
        qCWarning(lcStartup).noquote() << error;
    if (fd_ >= 0)
        ::close(fd_);
}

void RunFolder::removeEnded(const QString& parent) {
    const SetupLock lock(parent);
    if (lock.held())
        removeEndedRuns(parent);
}

bool RunFolder::create(const QString& parent, QString* errorString) {
    const SetupLock lock(parent);
    if (!lock.held()) {
        *errorString = QStringLiteral("Cannot create a lock file in %1: %2")
                           .arg(QDir::toNativeSeparators(parent), SystemErrorText(errno));
        return false;
    }
    removeEndedRuns(parent);
    QByteArray pattern = QFile::encodeName(QDir(parent).filePath(Prefix + QStringLiteral("XXXXXX")));
    if (!::mkdtemp(pattern.data())) {
        *errorString = QStringLiteral("Cannot create a temporary folder in %1: %2")
                           .arg(QDir::toNativeSeparators(parent), SystemErrorText(errno));
        return false;
    }
    // path_ is set before locking, so a folder that then cannot be opened or locked is still
    // deleted by the destructor.
    path_ = QFile::decodeName(pattern);
    fd_ = openOwnFolder(pattern);
    // The new folder should be unlocked, so LOCK_NB fails only on error; the lock stays held
    // through fd_ until the destructor closes it.
    if (fd_ < 0 || ::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        *errorString = QStringLiteral("Cannot lock the temporary folder %1: %2")
                           .arg(QDir::toNativeSeparators(path_), SystemErrorText(errno));
        return false;
    }
    return true;
}

} // namespace corvane

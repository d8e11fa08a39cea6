#include "archive/RemoveTree.h"

#include "archive/ArchiveLog.h"
#include "base/SystemCall.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace corvane {

namespace {

constexpr int FolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

// A folder on the way down: its name in its parent and its identity, which
// the way back up through ".." must find again.
struct Level {
    QByteArray name;
    dev_t device;
    ino_t inode;
};

bool isFolder(int folderFd, const dirent* entry) {
    if (entry->d_type != DT_UNKNOWN)
        return entry->d_type == DT_DIR;
    struct stat st {};
    return ::fstatat(folderFd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode);
}

// Deletes every item of the folder that is not a folder and returns the name
// of one subfolder, or an empty name when none is left. *failed names an
// item that could not be deleted.
QByteArray clearFiles(int folderFd, QByteArray* failed, int* error) {
    const int listFd = ::dup(folderFd);
    DIR* listing = listFd < 0 ? nullptr : ::fdopendir(listFd);
    if (!listing) {
        *error = errno;
        *failed = QByteArrayLiteral(".");
        if (listFd >= 0)
            ::close(listFd);
        return {};
    }
    ::rewinddir(listing);
    QByteArray subfolder;
    while (const dirent* entry = ::readdir(listing)) {
        const QByteArray name(entry->d_name);
        if (name == "." || name == "..")
            continue;
        if (isFolder(folderFd, entry)) {
            subfolder = name;
            break;
        }
        if (::unlinkat(folderFd, entry->d_name, 0) != 0 && errno != ENOENT && failed->isEmpty()) {
            *error = errno;
            *failed = name;
        }
    }
    ::closedir(listing);
    return subfolder;
}

bool sameFolder(int fd, const Level& level) {
    struct stat st {};
    return ::fstat(fd, &st) == 0 && st.st_dev == level.device && st.st_ino == level.inode;
}

// Walks down into the first subfolder left, deletes files on the way and
// folders on the way back up. Returns false at the first item that stays.
bool removeBelow(int parentFd, const QByteArray& name, QByteArray* failed, int* error) {
    int fd = RetryOnInterrupt([&] { return ::openat(parentFd, name.constData(), FolderFlags); });
    if (fd < 0) {
        if (errno == ENOENT)
            return true;
        if (errno == ENOTDIR || errno == ELOOP) { // a file or a link stands there
            if (::unlinkat(parentFd, name.constData(), 0) == 0 || errno == ENOENT)
                return true;
        }
        *error = errno;
        *failed = name;
        return false;
    }
    struct stat st {};
    (void)::fstat(fd, &st);
    std::vector<Level> levels{{name, st.st_dev, st.st_ino}};
    QByteArray path = name; // for the message only
    while (!levels.empty()) {
        const QByteArray subfolder = clearFiles(fd, failed, error);
        if (!failed->isEmpty()) {
            *failed = path + '/' + *failed;
            ::close(fd);
            return false;
        }
        if (!subfolder.isEmpty()) {
            const int child = ::openat(fd, subfolder.constData(), FolderFlags);
            if (child < 0) { // replaced by a link or a file meanwhile: deleted next round
                if (errno == ENOTDIR || errno == ELOOP || errno == ENOENT)
                    continue;
                *error = errno;
                *failed = path + '/' + subfolder;
                ::close(fd);
                return false;
            }
            (void)::fstat(child, &st);
            levels.push_back({subfolder, st.st_dev, st.st_ino});
            path += '/' + subfolder;
            ::close(fd);
            fd = child;
            continue;
        }
        // This folder is empty: delete it from its parent.
        const Level done = levels.back();
        levels.pop_back();
        int upFd = parentFd;
        if (!levels.empty()) {
            upFd = ::openat(fd, "..", FolderFlags);
            if (upFd < 0 || !sameFolder(upFd, levels.back())) {
                // The tree was moved while being deleted; stop rather than
                // delete in a folder that is not the one walked down from.
                *error = upFd < 0 ? errno : ESTALE;
                *failed = path;
                if (upFd >= 0)
                    ::close(upFd);
                ::close(fd);
                return false;
            }
        }
        ::close(fd);
        if (::unlinkat(upFd, done.name.constData(), AT_REMOVEDIR) != 0 && errno != ENOENT) {
            *error = errno;
            *failed = path;
            if (upFd != parentFd)
                ::close(upFd);
            return false;
        }
        path.chop(done.name.size() + (levels.empty() ? 0 : 1));
        fd = upFd;
    }
    return true;
}

} // namespace

bool RemoveTree(const QString& path, QString* errorString) {
    const QFileInfo info(QDir::cleanPath(path));
    const QString parent = info.path();
    const int parentFd = ::open(QFile::encodeName(parent).constData(), FolderFlags);
    if (parentFd < 0) {
        if (errno == ENOENT)
            return true;
        if (errorString)
            *errorString =
                QStringLiteral("Corvane cannot delete %1: %2.")
                    .arg(QDir::toNativeSeparators(info.filePath()), SystemErrorText(errno));
        return false;
    }
    QByteArray failed;
    int error = 0;
    const bool removed = removeBelow(parentFd, QFile::encodeName(info.fileName()), &failed, &error);
    ::close(parentFd);
    if (!removed) {
        const QString item = QDir(parent).filePath(QFile::decodeName(failed));
        qCWarning(lcArchive) << "cannot delete" << item << SystemErrorText(error);
        if (errorString)
            *errorString = QStringLiteral("Corvane cannot delete %1: %2.")
                               .arg(QDir::toNativeSeparators(item), SystemErrorText(error));
    }
    return removed;
}

} // namespace corvane

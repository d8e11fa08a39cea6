#include "archive/OutputTree.h"

#include <QDir>
#include <QFile>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace corvane {

namespace {

void closeIfOpen(int fd) {
    if (fd >= 0)
        ::close(fd);
}

int openFolderAt(int parentFd, const QByteArray& name) {
    return RetryOnInterrupt([&] {
        return ::openat(parentFd, name.constData(),
                        O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    });
}

// Why an existing item cannot serve as a folder, in words a user can act on.
QString whyNotAFolder(int parentFd, const QByteArray& name, int error) {
    struct stat st {};
    if (::fstatat(parentFd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
        if (S_ISLNK(st.st_mode))
            return QStringLiteral("a symbolic link stands in its place");
        if (!S_ISDIR(st.st_mode))
            return QStringLiteral("a file of that name is in the way");
    }
    return SystemErrorText(error);
}

} // namespace

OutputTree::OutputTree(QString baseFolder) : base_(std::move(baseFolder)) {}

OutputTree::~OutputTree() {
    closeFrom(0);
    closeIfOpen(baseFd_);
}

bool OutputTree::open(QString* errorString) {
    // The extraction folder lies in the shared temporary folder, where anyone
    // may have put a link of that name before the first run.
    const QByteArray base = QFile::encodeName(base_);
    baseFd_ = ::open(base.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (baseFd_ >= 0)
        return true;
    if (errorString)
        *errorString =
            QStringLiteral("Corvane cannot write into the folder %1: %2.")
                .arg(QDir::toNativeSeparators(base_), whyNotAFolder(AT_FDCWD, base, errno));
    return false;
}

void OutputTree::closeFrom(std::size_t depth) {
    while (chain_.size() > depth) {
        closeIfOpen(chain_.back().fd);
        chain_.pop_back();
    }
}

int OutputTree::enter(const QStringList& folders, QString* errorString) {
    std::size_t kept = 0;
    while (kept < chain_.size() && kept < std::size_t(folders.size()) &&
           chain_[kept].name == folders.at(qsizetype(kept)))
        ++kept;
    closeFrom(kept);

    for (qsizetype depth = qsizetype(kept); depth < folders.size(); ++depth) {
        const int parentFd = chain_.empty() ? baseFd_ : chain_.back().fd;
        const QByteArray name = QFile::encodeName(folders.at(depth));
        int fd = openFolderAt(parentFd, name);
        if (fd < 0 && errno == ENOENT) {
            // Only the user may enter: the files below hold decrypted text.
            if (::mkdirat(parentFd, name.constData(), 0700) != 0 && errno != EEXIST) {
                if (errorString)
                    *errorString = cannotCreate(folders, depth, SystemErrorText(errno));
                return -1;
            }
            fd = openFolderAt(parentFd, name);
        }
        if (fd < 0) {
            if (errorString)
                *errorString = cannotCreate(folders, depth, whyNotAFolder(parentFd, name, errno));
            return -1;
        }
        chain_.push_back({folders.at(depth), fd});
    }
    return chain_.empty() ? baseFd_ : chain_.back().fd;
}

QString OutputTree::path(const QStringList& folders, const QString& leaf) const {
    QString result = base_;
    for (const QString& folder : folders)
        result += u'/' + folder;
    if (!leaf.isEmpty())
        result += u'/' + leaf;
    return QDir::cleanPath(result);
}

QString OutputTree::cannotCreate(const QStringList& folders, qsizetype depth,
                                 const QString& cause) const {
    return QStringLiteral("Corvane cannot create the folder %1: %2.")
        .arg(QDir::toNativeSeparators(path(folders.first(depth + 1))), cause);
}

ReplacingFile::~ReplacingFile() {
    discard();
}

bool ReplacingFile::create(int* error) {
    // The process id keeps two running instances apart; the counter steps over
    // a leftover of a run that ended abruptly under the same id.
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempName_ = ".corvane-" + QByteArray::number(qint64(::getpid())) + '-' +
                    QByteArray::number(counter++) + ".part";
        // Readable by the user alone, whatever the umask: decrypted text.
        fd_ = ::openat(folderFd_, tempName_.constData(),
                       O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd_ >= 0)
            return true;
        if (errno != EEXIST && errno != EINTR)
            break;
    }
    *error = errno;
    tempName_.clear();
    return false;
}

bool ReplacingFile::write(const char* data, qint64 size, int* error) {
    while (size > 0) {
        const ssize_t written =
            RetryOnInterrupt([&] { return ::write(fd_, data, std::size_t(size)); });
        if (written < 0) {
            *error = errno;
            return false;
        }
        data += written;
        size -= written;
    }
    return true;
}

bool ReplacingFile::commit(int* error) {
    const int fd = fd_;
    fd_ = -1;
    // close() reports late write errors of some file systems (a full disk on NFS).
    if (::close(fd) != 0 && errno != EINTR) {
        *error = errno;
        discard();
        return false;
    }
    if (::renameat(folderFd_, tempName_.constData(), folderFd_, name_.constData()) != 0) {
        *error = errno;
        discard();
        return false;
    }
    tempName_.clear();
    return true;
}

void ReplacingFile::discard() {
    closeIfOpen(fd_);
    fd_ = -1;
    if (!tempName_.isEmpty())
        ::unlinkat(folderFd_, tempName_.constData(), 0);
    tempName_.clear();
}

} // namespace corvane

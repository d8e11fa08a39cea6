#include "startup/StartupPaths.h"

#include "base/BuildConfig.h"
#include "startup/StartupLog.h"
#include "base/SystemCall.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace corvane {

namespace {

#ifdef Q_OS_UNIX
QString systemError() {
    return SystemErrorText(errno);
}

// Why the folder is not one only this user can enter (not a real folder, a
// link, another owner, open to others), or nullopt when it is.
std::optional<QString> whyNotPrivate(const QByteArray& native) {
    struct stat info {};
    if (::lstat(native.constData(), &info) != 0)
        return systemError();
    if (S_ISLNK(info.st_mode))
        return QStringLiteral("it is a symbolic link");
    if (!S_ISDIR(info.st_mode))
        return QStringLiteral("it is not a folder");
    if (info.st_uid != ::getuid())
        return QStringLiteral("it belongs to another user");
    if ((info.st_mode & 07777) != 0700)
        return QStringLiteral("others may enter it (mode %1)")
            .arg(info.st_mode & 07777, 4, 8, QLatin1Char('0'));
    return std::nullopt;
}

// The session's runtime folder, when it is as private as the fallback below:
// the extracted text must not be readable through a folder someone else owns
// or opened to all.
std::optional<QString> runtimeFolder() {
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (runtime.isEmpty())
        return std::nullopt;
    const QString path = QDir::cleanPath(QFile::decodeName(runtime));
    if (const std::optional<QString> why = whyNotPrivate(QFile::encodeName(path))) {
        qCWarning(lcStartup).noquote() << "XDG_RUNTIME_DIR" << path << "is not used:" << *why;
        return std::nullopt;
    }
    return path;
}

// The shared temporary folder is writable by everyone, so a folder there is
// only ours if we made it, it is a real folder (not a link someone planted),
// it belongs to us and nobody else may enter it.
std::optional<QString> privateTempFolder(QString* error) {
    if (std::optional<QString> runtime = runtimeFolder())
        return runtime;

    const QString path =
        QDir(QDir::tempPath()).filePath(QStringLiteral("corvane-") + QString::number(::getuid()));
    const QByteArray native = QFile::encodeName(path);
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST) {
        *error = QStringLiteral("Cannot create the temporary folder %1: %2")
                     .arg(QDir::toNativeSeparators(path), systemError());
        return std::nullopt;
    }
    struct stat info {};
    if (::lstat(native.constData(), &info) != 0) {
        *error = QStringLiteral("Cannot examine the temporary folder %1: %2")
                     .arg(QDir::toNativeSeparators(path), systemError());
        return std::nullopt;
    }
    if (!S_ISDIR(info.st_mode) || info.st_uid != ::getuid()) {
        *error = QStringLiteral("The temporary folder %1 is not a folder of this user; "
                                "remove it and start again.")
                     .arg(QDir::toNativeSeparators(path));
        return std::nullopt;
    }
    if ((info.st_mode & 077) != 0 && ::chmod(native.constData(), 0700) != 0) {
        *error = QStringLiteral("Cannot make the temporary folder %1 private: %2")
                     .arg(QDir::toNativeSeparators(path), systemError());
        return std::nullopt;
    }
    return path;
}
#else
std::optional<QString> privateTempFolder(QString*) {
    return QStandardPaths::writableLocation(QStandardPaths::TempLocation);
}
#endif

} // namespace

std::optional<StartupPaths> StartupPaths::system(QString* error) {
    QString message;
    const std::optional<QString> temp = privateTempFolder(&message);
    if (!temp) {
        if (error)
            *error = message;
        return std::nullopt;
    }
    StartupPaths paths;
    const QStringList folders = programSearchFolders();
    paths.programFolder = folders.constFirst();
    paths.dataFolders = folders.mid(1);
    paths.tempFolder = *temp;
    paths.preferencesRoot = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return paths;
}

QStringList StartupPaths::searchFolders() const {
    QStringList folders;
    for (const QString& folder : QStringList{programFolder} + dataFolders) {
        const QString clean = QDir::cleanPath(folder);
        if (!folder.isEmpty() && !folders.contains(clean))
            folders.append(clean);
    }
    return folders;
}

QStringList StartupPaths::programSearchFolders() {
    const QString program = QCoreApplication::applicationDirPath();
    StartupPaths paths;
    paths.programFolder = program;
    // The prefix's own data folder first, so that an installation outside the
    // system's data locations (an /opt prefix) still finds its own files.
    paths.dataFolders.append(
        QDir(program).filePath(QString::fromUtf8(build::InstalledDataFromProgram)));
    const QStringList locations =
        QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    for (const QString& location : locations)
        paths.dataFolders.append(QDir(location).filePath(QStringLiteral("corvane")));
    return paths.searchFolders();
}

} // namespace corvane

/*
 * Keeps fetched bytes as one file per URL in a bounded folder, with a mutex around find, store and
 * bytes so that threads can share the instance from shared(). store() writes through QSaveFile and
 * then trims by modification time, and find() refreshes that time on each hit, so the time order
 * of the files is their order of last use.
 */
#include "facsimile/DiskCache.h"

#include "facsimile/FacsimileLog.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QSaveFile>
#include <QStandardPaths>

namespace corvane {

using namespace Qt::Literals::StringLiterals;

DiskCache::DiskCache(const QString& folder, qint64 limitBytes)
    : folder_(folder), limitBytes_(limitBytes) {}

QString DiskCache::defaultFolder() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation))
        .filePath(u"facsimiles"_s);
}

DiskCache& DiskCache::shared() {
    // A function-local static: created on the first call, thread-safely by the C++ rules for
    // statics.
    static DiskCache cache(defaultFolder());
    return cache;
}

QString DiskCache::pathOf(const QUrl& url) const {
    // The file name is the SHA-256 of the encoded URL in hex, 64 characters plus ".bin", so every
    // URL maps to a flat name of fixed length.
    const QByteArray key = QCryptographicHash::hash(url.toEncoded(), QCryptographicHash::Sha256);
    return QDir(folder_).filePath(QString::fromLatin1(key.toHex()) + u".bin"_s);
}

bool DiskCache::find(const QUrl& url, QByteArray* bytes) const {
    QMutexLocker lock(&mutex_);
    QFile file(pathOf(url));
    if (!file.open(QIODevice::ReadOnly | QIODevice::ExistingOnly))
        return false;
    *bytes = file.readAll();
    // Used now: the last to be trimmed.
    file.setFileTime(QDateTime::currentDateTimeUtc(), QFileDevice::FileModificationTime);
    return true;
}

void DiskCache::store(const QUrl& url, const QByteArray& bytes) {
    QMutexLocker lock(&mutex_);
    // An entry bigger than the whole limit could never fit, so it is not kept; a folder that
    // cannot be made drops the store without a message.
    if (bytes.size() > limitBytes_ || !QDir().mkpath(folder_))
        return;
    QSaveFile file(pathOf(url));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        qCWarning(lcFacsimile) << "cannot keep" << url.toString() << "in the cache folder"
                               << folder_ << file.errorString();
        return;
    }
    // trim() takes no lock of its own and relies on the one held here.
    trim();
}

qint64 DiskCache::bytes() const {
    QMutexLocker lock(&mutex_);
    qint64 total = 0;
    for (const QFileInfo& info : QDir(folder_).entryInfoList({u"*.bin"_s}, QDir::Files))
        total += info.size();
    return total;
}

void DiskCache::trim() {
    QFileInfoList files = QDir(folder_).entryInfoList({u"*.bin"_s}, QDir::Files, QDir::Time);
    qint64 total = 0;
    for (const QFileInfo& info : std::as_const(files))
        total += info.size();
    // Newest first: remove from the end.
    while (total > limitBytes_ && !files.isEmpty()) {
        const QFileInfo oldest = files.takeLast();
        if (QFile::remove(oldest.filePath()))
            total -= oldest.size();
    }
}

} // namespace corvane

#pragma once

#include <QByteArray>
#include <QMutex>
#include <QString>
#include <QUrl>

namespace corvane {

// Fetched bytes (manifests, image information, tiles, images) kept on disk
// by address, so that a page seen once opens offline. The folder is bounded:
// after each store the files least recently used are removed until the whole
// fits again. Files are written whole (QSaveFile), so a reader never meets
// half a file, also from another thread.
class DiskCache {
public:
    static constexpr qint64 DefaultLimitBytes = 512LL * 1024 * 1024;

    DiskCache(const QString& folder, qint64 limitBytes = DefaultLimitBytes);

    // "facsimiles" in the user's cache folder (QStandardPaths::CacheLocation).
    [[nodiscard]] static QString defaultFolder();
    // The cache in the default folder, shared by the process.
    [[nodiscard]] static DiskCache& shared();

    [[nodiscard]] bool find(const QUrl& url, QByteArray* bytes) const;
    void store(const QUrl& url, const QByteArray& bytes);
    [[nodiscard]] QString folder() const { return folder_; }
    [[nodiscard]] qint64 bytes() const;

private:
    [[nodiscard]] QString pathOf(const QUrl& url) const;
    void trim();

    QString folder_;
    qint64 limitBytes_;
    mutable QMutex mutex_;
};

} // namespace corvane

#pragma once

#include <QCache>
#include <QImage>
#include <QMutex>
#include <QString>

namespace corvane {

// Decoded folio images kept for the next look (another verse of the same
// folio repaints without reloading), bounded by the bytes of their pixels;
// the least recently used go first. Safe to share between threads.
class ImageCache {
public:
    static constexpr qint64 DefaultLimitBytes = 256LL * 1024 * 1024;

    explicit ImageCache(qint64 limitBytes = DefaultLimitBytes);

    // The one cache of the process, used by the image loaders.
    [[nodiscard]] static ImageCache& shared();

    [[nodiscard]] bool find(const QString& key, QImage* image) const;
    // An image larger than the whole limit is not kept.
    void insert(const QString& key, const QImage& image);
    void clear();
    [[nodiscard]] qint64 bytes() const;
    [[nodiscard]] qint64 limitBytes() const;

private:
    mutable QMutex mutex_;
    // QCache counts cost in ints: kilobytes here.
    mutable QCache<QString, QImage> images_;
};

} // namespace corvane

/*
 * Keeps decoded images in a QCache guarded by one mutex, with each image's cost counted in
 * kilobytes so that a limit in bytes fits QCache's int costs. The constructor divides the limit by
 * 1024, and bytes() and limitBytes() multiply by 1024 again to convert back.
 */
#include "facsimile/ImageCache.h"

#include <QMutexLocker>

namespace corvane {

namespace {

// Rounds up, so any image with pixels costs at least 1: an image of 1025 bytes costs 2.
qsizetype kilobytes(const QImage& image) {
    return qsizetype((image.sizeInBytes() + 1023) / 1024);
}

} // namespace

ImageCache::ImageCache(qint64 limitBytes) : images_(qsizetype(limitBytes / 1024)) {}

ImageCache& ImageCache::shared() {
    static ImageCache cache;
    return cache;
}

bool ImageCache::find(const QString& key, QImage* image) const {
    QMutexLocker lock(&mutex_);
    const QImage* found = images_.object(key);
    if (!found)
        return false;
    *image = *found;
    return true;
}

void ImageCache::insert(const QString& key, const QImage& image) {
    QMutexLocker lock(&mutex_);
    // QCache owns the new copy and may evict the least recently used images to make room for its
    // cost.
    images_.insert(key, new QImage(image), kilobytes(image));
}

void ImageCache::clear() {
    QMutexLocker lock(&mutex_);
    images_.clear();
}

qint64 ImageCache::bytes() const {
    QMutexLocker lock(&mutex_);
    return qint64(images_.totalCost()) * 1024;
}

qint64 ImageCache::limitBytes() const {
    QMutexLocker lock(&mutex_);
    return qint64(images_.maxCost()) * 1024;
}

} // namespace corvane

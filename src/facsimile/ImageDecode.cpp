/*
 * Refuses image bytes that do not end as a whole JPEG or PNG. It then reads the size from the
 * header, refuses an image whose 32-bit pixels would exceed the limit, and only then decodes with
 * QImageReader, which applies the image's stored orientation. fromData checks the whole buffer.
 * fromFile checks only the file's first 8 and last 16 bytes, then rewinds it before decoding. Both
 * paths share decode and the same messages.
 */
#include "facsimile/ImageDecode.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImageReader>
#include <mutex>

namespace corvane {

using namespace Qt::Literals::StringLiterals;

namespace {

// Translated in the context "Facsimile", shared with the other files of its kind.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(Facsimile)
};

bool decode(QIODevice* device, const QString& name, QImage* image, QString* error,
            int limitMegabytes) {
    // The reader's allocation limit is process-wide, so it is set once, to the default, by the
    // first decode in any thread; a call passing a larger limitMegabytes still meets the reader's
    // own limit of the default.
    static std::once_flag readerLimit;
    std::call_once(readerLimit, [] {
        QImageReader::setAllocationLimit(ImageDecode::DefaultLimitMegabytes);
    });
    QImageReader reader(device);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (!size.isValid()) {
        *error = Tr::tr("%1 is not an image that can be read (%2)").arg(name, reader.errorString());
        return false;
    }
    // Four bytes per pixel: a 10000 x 8000 image counts 320,000,000 bytes, about 305 MB, which is
    // over the default 256 MB.
    const qint64 bytes = qint64(size.width()) * size.height() * 4;
    if (bytes > qint64(limitMegabytes) * 1024 * 1024) {
        *error = Tr::tr("%1 is %2 x %3 pixels, more than the limit of %4 MB decoded; not loaded")
                     .arg(name)
                     .arg(size.width())
                     .arg(size.height())
                     .arg(limitMegabytes);
        return false;
    }
    if (!reader.read(image)) {
        *error = Tr::tr("%1 could not be decoded: %2").arg(name, reader.errorString());
        return false;
    }
    return true;
}

} // namespace

bool ImageDecode::looksComplete(const QByteArray& bytes) {
    if (bytes.startsWith("\xFF\xD8")) {
        // Some writers pad after the end marker.
        qsizetype end = bytes.size();
        while (end > 0 && (bytes.at(end - 1) == '\0' || bytes.at(end - 1) == '\n' ||
                           bytes.at(end - 1) == '\r'))
            --end;
        // The JPEG must end in FF D9 after any trailing NUL, LF and CR bytes are dropped; end >= 4
        // leaves room for both the start and the end markers.
        return end >= 4 && bytes.at(end - 2) == '\xFF' && bytes.at(end - 1) == '\xD9';
    }
    if (bytes.startsWith("\x89PNG\r\n\x1A\n"))
        return bytes.size() >= 20 && bytes.right(12).startsWith(QByteArray("\0\0\0\0IEND", 8));
    return true;
}

bool ImageDecode::fromData(const QByteArray& bytes, const QString& name, QImage* image,
                           QString* error, int limitMegabytes) {
    if (!looksComplete(bytes)) {
        *error = Tr::tr("%1 is cut short (%2 bytes): the image is incomplete").arg(name).arg(bytes.size());
        return false;
    }
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return decode(&buffer, name, image, error, limitMegabytes);
}

bool ImageDecode::fromFile(const QString& path, QImage* image, QString* error,
                           int limitMegabytes) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = Tr::tr("cannot read %1: %2").arg(path, file.errorString());
        return false;
    }
    // The ends of the file are enough to tell a cut-short JPEG or PNG.
    const QByteArray head = file.read(8);
    QByteArray tail;
    // A file of 16 bytes or fewer is judged from its first 8 bytes alone.
    if (file.size() > 16 && file.seek(file.size() - 16))
        tail = file.read(16);
    // Joined, head and tail start like the file and end like it, which is all that looksComplete
    // examines.
    if (!looksComplete(head + tail)) {
        *error = Tr::tr("%1 is cut short (%2 bytes): the image is incomplete").arg(path).arg(file.size());
        return false;
    }
    // The reads above moved the position, and the reader starts from wherever the device stands.
    file.seek(0);
    return decode(&file, path, image, error, limitMegabytes);
}

} // namespace corvane

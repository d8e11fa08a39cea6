#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace corvane {

// Decodes folio images through QImageReader, refusing before decoding an image
// whose pixels would take more than the limit (the reader's own allocation
// limit is set to the same figure, as a second guard), and an image whose
// bytes are cut short: a JPEG without its end marker, a PNG without its last
// chunk (a broken download would otherwise show as a grey lower half).
class ImageDecode {
public:
    static constexpr int DefaultLimitMegabytes = 256;

    // name names the image in the messages (a file or an address).
    [[nodiscard]] static bool fromData(const QByteArray& bytes, const QString& name, QImage* image,
                                       QString* error, int limitMegabytes = DefaultLimitMegabytes);
    [[nodiscard]] static bool fromFile(const QString& path, QImage* image, QString* error,
                                       int limitMegabytes = DefaultLimitMegabytes);

    // Whether the bytes end as a whole JPEG or PNG file does; other formats
    // are taken as whole.
    [[nodiscard]] static bool looksComplete(const QByteArray& bytes);
};

} // namespace corvane

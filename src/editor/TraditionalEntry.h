#pragma once

#include <QByteArray>
#include <QString>
#include <ctime>
#include <optional>

struct zip;
struct zip_source;

namespace corvane {

// One archive entry deflated and encrypted with the traditional PKWARE
// method, ready for libzip to copy as it stands. libzip's own encryption
// draws the twelve header bytes that start every encrypted entry from the
// system's random source, so the same files would give other bytes at every
// run; here they are derived from the password, the entry's name and its
// content instead. The same file thus always gives the same bytes, while two
// different files still never share a key stream.
class TraditionalEntry {
public:
    // Reads and encodes the file; nullopt with *error when it cannot be read.
    static std::optional<TraditionalEntry> encode(const QString& path, const QString& name,
                                                  const QByteArray& password, std::time_t mtime,
                                                  QString* error);

    // A libzip source that hands over the encoded bytes and describes them
    // as deflated and encrypted, so that zip_close stores them unchanged.
    // The source copies what it needs; null on failure.
    [[nodiscard]] zip_source* source(zip* archive) const;

private:
    QByteArray data_; // encryption header, then the encrypted deflate stream
    quint32 crc_ = 0;
    qint64 size_ = 0;
    std::time_t mtime_ = 0;
};

} // namespace corvane

/*
 * Builds one archive entry ahead of time: encode reads the file once, feeding each chunk to
 * deflate, a SHA-256 digest and a CRC-32 together, then derives the twelve-byte encryption header
 * from the password, name and digest and encrypts header and compressed data in one pass of the
 * PKWARE cipher. source later wraps a copy of those bytes in a libzip callback source whose stat
 * already claims deflate and traditional encryption, so libzip writes them as they are.
 */
#include "editor/TraditionalEntry.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QMessageAuthenticationCode>
#include <array>
#include <cstring>
#include <zip.h>
#include <zlib.h>

namespace corvane {

namespace {

// Translated in the context "TraditionalEntry", shared with the other files of its kind.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(TraditionalEntry)
};

// zlib's usual balance: level 9 makes the archive barely smaller and takes
// several times longer on large data sets.
constexpr int DeflateLevel = 6;
// The traditional encryption header that precedes every encrypted entry's data.
constexpr int HeaderSize = 12;

// The traditional PKWARE cipher: three 32-bit keys stirred by every plain
// byte, the key stream taken from the third.
class ZipCipher {
public:
    // The keys are stirred by each password byte before any data is encrypted, so every password
    // starts its own key stream.
    explicit ZipCipher(const QByteArray& password) {
        for (const char c : password)
            update(static_cast<quint8>(c));
    }

    quint8 encrypt(quint8 plain) {
        // The key-stream byte comes from the low 16 bits of the third key, forced odd-adjacent by
        // "| 2" as the method defines.
        const quint32 t = (keys_[2] | 2) & 0xFFFF;
        const auto cipher = static_cast<quint8>(plain ^ static_cast<quint8>((t * (t ^ 1)) >> 8));
        // The keys are updated with the plain byte, not the cipher byte, so decrypting reproduces
        // the same key stream.
        update(plain);
        return cipher;
    }

private:
    static quint32 crcStep(quint32 crc, quint8 byte) {
        // The reflected CRC-32 table used by zip, built once on first use; static local
        // initialisation is thread-safe in C++.
        static const std::array<quint32, 256> table = [] {
            std::array<quint32, 256> t{};
            for (quint32 n = 0; n < 256; ++n) {
                quint32 c = n;
                for (int k = 0; k < 8; ++k)
                    c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
                t[n] = c;
            }
            return t;
        }();
        return table[(crc ^ byte) & 0xFF] ^ (crc >> 8);
    }

    void update(quint8 byte) {
        keys_[0] = crcStep(keys_[0], byte);
        // The second key takes the low byte of the first, the third takes the high byte of the
        // second, chaining all three.
        keys_[1] = (keys_[1] + (keys_[0] & 0xFF)) * 134775813u + 1;
        keys_[2] = crcStep(keys_[2], static_cast<quint8>(keys_[1] >> 24));
    }

    std::array<quint32, 3> keys_{0x12345678u, 0x23456789u, 0x34567890u};
};

// Owned by the libzip source once created and deleted on ZIP_SOURCE_FREE.
struct SourceState {
    QByteArray data;
    qint64 offset = 0;
    zip_stat_t stat{};
    zip_error_t error{};
};

zip_int64_t sourceCallback(void* userdata, void* data, zip_uint64_t length,
                           zip_source_cmd_t command) {
    auto* state = static_cast<SourceState*>(userdata);
    switch (command) {
    case ZIP_SOURCE_OPEN:
        state->offset = 0;
        return 0;
    case ZIP_SOURCE_READ: {
        // Clamped to what is left, so a read at the end returns 0, which libzip takes as end of
        // data.
        const qint64 n = std::min<qint64>(qint64(length), state->data.size() - state->offset);
        std::memcpy(data, state->data.constData() + state->offset, size_t(n));
        state->offset += n;
        return n;
    }
    case ZIP_SOURCE_CLOSE:
        return 0;
    // Hands libzip the prepared stat, which carries the compressed size, CRC and methods so no
    // recompression is done.
    case ZIP_SOURCE_STAT:
        *static_cast<zip_stat_t*>(data) = state->stat;
        return sizeof(zip_stat_t);
    case ZIP_SOURCE_ERROR:
        return zip_error_to_data(&state->error, data, length);
    case ZIP_SOURCE_FREE:
        zip_error_fini(&state->error);
        // The source's state is freed here, so nothing else may delete it after
        // zip_source_function succeeds.
        delete state;
        return 0;
    case ZIP_SOURCE_SUPPORTS:
        // Only these commands are announced; anything else falls to the default and fails with
        // ZIP_ER_OPNOTSUPP.
        return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE,
                                              ZIP_SOURCE_STAT, ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE,
                                              -1);
    default:
        zip_error_set(&state->error, ZIP_ER_OPNOTSUPP, 0);
        return -1;
    }
}

} // namespace

std::optional<TraditionalEntry> TraditionalEntry::encode(const QString& path, const QString& name,
                                                         const QByteArray& password,
                                                         std::time_t mtime, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = Tr::tr("cannot read %1: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    TraditionalEntry entry;
    entry.mtime_ = mtime;
    // Room for the header is kept at the front; it can be filled only after the whole file has
    // been hashed.
    entry.data_.resize(HeaderSize);
    z_stream zs{};
    // Raw deflate (negative window bits): the archive has its own framing.
    if (deflateInit2(&zs, DeflateLevel, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        *error = Tr::tr("cannot start compressing %1").arg(path);
        return std::nullopt;
    }
    QCryptographicHash digest(QCryptographicHash::Sha256);
    uLong crc = crc32(0, nullptr, 0);
    char in[64 * 1024];
    char out[64 * 1024];
    // A read of 0 bytes means end of file and switches to Z_FINISH, which flushes what deflate
    // still holds.
    int flush = Z_NO_FLUSH;
    while (flush != Z_FINISH) {
        const qint64 got = file.read(in, sizeof in);
        if (got < 0) {
            deflateEnd(&zs);
            *error = Tr::tr("cannot read %1: %2").arg(path, file.errorString());
            return std::nullopt;
        }
        flush = got == 0 ? Z_FINISH : Z_NO_FLUSH;
        digest.addData(QByteArrayView(in, got));
        crc = crc32(crc, reinterpret_cast<const Bytef*>(in), uInt(got));
        entry.size_ += got;
        zs.next_in = reinterpret_cast<Bytef*>(in);
        zs.avail_in = uInt(got);
        // Deflate is called again while it filled the whole output buffer, since more output may
        // be waiting.
        do {
            zs.next_out = reinterpret_cast<Bytef*>(out);
            zs.avail_out = sizeof out;
            deflate(&zs, flush);
            entry.data_.append(out, qsizetype(sizeof out - zs.avail_out));
        } while (zs.avail_out == 0);
    }
    deflateEnd(&zs);
    entry.crc_ = quint32(crc);

    // Eleven header bytes from the password, the name and the content; the
    // twelfth is the CRC's high byte, by which readers test the password.
    QMessageAuthenticationCode mac(QCryptographicHash::Sha256, password);
    mac.addData(name.toUtf8());
    // The zero byte separates the name from the digest in the MAC input.
    mac.addData("\0", 1);
    mac.addData(digest.result());
    std::memcpy(entry.data_.data(), mac.result().constData(), HeaderSize - 1);
    // Readers decrypt the header and compare this byte with the CRC's high byte to test the
    // password before inflating.
    entry.data_[HeaderSize - 1] = char(entry.crc_ >> 24);

    ZipCipher cipher(password);
    // Header and compressed data run through one cipher, so the header's bytes shape the key
    // stream for the data.
    for (char& byte : entry.data_)
        byte = char(cipher.encrypt(quint8(byte)));
    return entry;
}

zip_source* TraditionalEntry::source(zip* archive) const {
    // The state is handed to the source by pointer; on success the callback owns and frees it.
    auto* state = new SourceState;
    state->data = data_;
    zip_stat_init(&state->stat);
    state->stat.valid = ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_COMP_METHOD |
                        ZIP_STAT_ENCRYPTION_METHOD | ZIP_STAT_CRC | ZIP_STAT_MTIME;
    state->stat.size = zip_uint64_t(size_);
    // The compressed size counts the twelve header bytes, as encrypted entries do.
    state->stat.comp_size = zip_uint64_t(data_.size());
    state->stat.comp_method = ZIP_CM_DEFLATE;
    state->stat.encryption_method = ZIP_EM_TRAD_PKWARE;
    state->stat.crc = crc_;
    state->stat.mtime = mtime_;
    zip_error_init(&state->error);
    zip_source_t* source = zip_source_function(archive, sourceCallback, state);
    // Without a source no FREE command will come, so the state is released here.
    if (!source) {
        zip_error_fini(&state->error);
        delete state;
    }
    return source;
}

} // namespace corvane

/*
 * Checks an AES-encrypted entry of a libzip archive against its password without decrypting it. It
 * reads the entry's raw stored bytes and derives keys from the password and the stored salt with
 * PBKDF2-HMAC-SHA1. It then compares the two-byte password verifier. Finally it runs HMAC-SHA1
 * over the encrypted data and compares the first 10 bytes with the stored authentication code. On
 * failure, detail receives a short reason.
 */
#include "archive/AesAuthentication.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QtEndian>
#include <memory>
#include <zip.h>

namespace corvane {

namespace {

// The stored layout is a salt of half the key length, the 2-byte verifier, the encrypted data, and
// a 10-byte code; the keys take 1000 PBKDF2 rounds.
constexpr int PasswordCheckLength = 2;
constexpr int CodeLength = 10;
constexpr int Rounds = 1000;
constexpr zip_uint64_t ChunkSize = 65536;

// Key bytes per AES method; 0 for any other method, which is then reported as "no AES data".
int keyLength(zip_uint16_t method) {
    switch (method) {
    case ZIP_EM_AES_128:
        return 16;
    case ZIP_EM_AES_192:
        return 24;
    case ZIP_EM_AES_256:
        return 32;
    default:
        return 0;
    }
}

// PBKDF2 with HMAC-SHA1 (RFC 8018), the key derivation of the AES format.
QByteArray deriveKeys(const QByteArray& password, const QByteArray& salt, int length) {
    QByteArray keys;
    QMessageAuthenticationCode mac(QCryptographicHash::Sha1, password);
    // Each SHA-1 block gives 20 bytes, so more blocks are made than needed and the result is cut.
    // For example, AES-256 needs 2*32+2 = 66 bytes, so 4 blocks give 80 bytes, truncated to 66.
    for (quint32 block = 1; keys.size() < length; ++block) {
        QByteArray counter(4, '\0');
        qToBigEndian(block, counter.data());
        mac.reset();
        mac.addData(salt);
        mac.addData(counter);
        QByteArray u = mac.result();
        QByteArray t = u;
        for (int round = 1; round < Rounds; ++round) {
            mac.reset();
            mac.addData(u);
            u = mac.result();
            // Each round's HMAC output is XORed into the running block, per PBKDF2.
            for (qsizetype i = 0; i < t.size(); ++i)
                t[i] = char(t[i] ^ u[i]);
        }
        keys += t;
    }
    keys.truncate(length);
    return keys;
}

struct EntryCloser {
    // zip_fclose runs on every return path once the entry is open.
    void operator()(zip_file_t* entry) const { zip_fclose(entry); }
};

} // namespace

bool AesEntryAuthentic(zip* archive, quint64 index, const QByteArray& password, QString* detail) {
    zip_stat_t stat;
    zip_stat_init(&stat);
    // Without a known encryption method and compressed size, the overhead cannot be checked.
    if (zip_stat_index(archive, index, 0, &stat) != 0 ||
        !(stat.valid & ZIP_STAT_ENCRYPTION_METHOD) || !(stat.valid & ZIP_STAT_COMP_SIZE)) {
        *detail = QStringLiteral("no AES header");
        return false;
    }
    const int keySize = keyLength(stat.encryption_method);
    // For example, AES-256 gives a salt of 16 bytes and an overhead of 16+2+10 = 28.
    const zip_uint64_t saltSize = zip_uint64_t(keySize / 2);
    const zip_uint64_t overhead = saltSize + PasswordCheckLength + CodeLength;
    if (keySize == 0 || stat.comp_size < overhead) {
        *detail = QStringLiteral("no AES data");
        return false;
    }
    // ZIP_FL_ENCRYPTED opens the raw stored bytes, so no password is given and nothing is
    // decrypted here.
    const std::unique_ptr<zip_file_t, EntryCloser> raw(
        zip_fopen_index_encrypted(archive, index, ZIP_FL_ENCRYPTED, nullptr));
    if (!raw) {
        *detail = QString::fromUtf8(zip_strerror(archive));
        return false;
    }
    // Reads exactly size bytes, or fails.
    const auto readExactly = [&](char* into, zip_uint64_t size) {
        while (size > 0) {
            // zip_fread may return fewer bytes than asked; 0 or a negative count before size is
            // reached means truncated data or an error.
            const zip_int64_t got = zip_fread(raw.get(), into, size);
            if (got <= 0)
                return false;
            into += got;
            size -= zip_uint64_t(got);
        }
        return true;
    };
    QByteArray head(qsizetype(saltSize + PasswordCheckLength), '\0');
    if (!readExactly(head.data(), zip_uint64_t(head.size()))) {
        *detail = QStringLiteral("cannot be read");
        return false;
    }
    // The derived bytes are the encryption key, then the HMAC key, then the 2-byte verifier, which
    // is compared to the stored one.
    const QByteArray keys = deriveKeys(password, head.left(qsizetype(saltSize)),
                                       2 * keySize + PasswordCheckLength);
    if (keys.right(PasswordCheckLength) != head.right(PasswordCheckLength)) {
        *detail = QStringLiteral("wrong password");
        return false;
    }
    QMessageAuthenticationCode mac(QCryptographicHash::Sha1, keys.mid(keySize, keySize));
    // comp_size counts the salt, verifier and code, so left is the encrypted data alone, read in
    // 64 KiB chunks.
    zip_uint64_t left = stat.comp_size - overhead;
    QByteArray chunk(qsizetype(ChunkSize), '\0');
    while (left > 0) {
        const zip_uint64_t size = std::min(left, ChunkSize);
        if (!readExactly(chunk.data(), size)) {
            *detail = QStringLiteral("cannot be read");
            return false;
        }
        mac.addData(chunk.constData(), qsizetype(size));
        left -= size;
    }
    QByteArray code(CodeLength, '\0');
    if (!readExactly(code.data(), CodeLength)) {
        *detail = QStringLiteral("cannot be read");
        return false;
    }
    // HMAC-SHA1 yields 20 bytes; the format stores only the first 10.
    if (mac.result().left(CodeLength) != code) {
        *detail = QStringLiteral("authentication code does not match: the data was altered");
        return false;
    }
    return true;
}

} // namespace corvane

/*
 * Damages ZIP archives in place for tests: each function reads the whole archive, changes bytes in
 * memory and writes them back over the file. locate walks the central directory to find an entry's
 * data by name. xorEntry uses it to flip bytes in the middle of that data; setStatedSize writes a
 * new uncompressed size into both headers of an entry; truncateFile keeps a leading share of any
 * file.
 */
#include "support/ZipDamage.h"

#include <QFile>
#include <QtEndian>
#include <algorithm>

namespace corvane::test {

namespace {

// Little-endian reads; callers keep the offset within the bytes.
quint32 read32(const QByteArray& bytes, qsizetype at) {
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}
quint16 read16(const QByteArray& bytes, qsizetype at) {
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

// Where the entry's data starts and how long it is, from its central
// directory record (local headers of streamed entries carry no sizes).
bool locate(const QByteArray& bytes, const QByteArray& name, qsizetype* start, qsizetype* size) {
    // Each central record starts with PK\x01\x02 and has 46 fixed bytes before its name. The next
    // search starts 4 bytes on, past the signature just found.
    for (qsizetype at = bytes.indexOf("PK\x01\x02"); at >= 0 && at + 46 <= bytes.size();
         at = bytes.indexOf("PK\x01\x02", at + 4)) {
        // The name length is at offset 28 of the central record.
        const qsizetype nameLength = read16(bytes, at + 28);
        if (bytes.mid(at + 46, nameLength) != name)
            continue;
        // The local header offset is at 42. The local header has 30 fixed bytes, followed by the
        // name and extra field, whose lengths are at 26 and 28.
        const qsizetype local = read32(bytes, at + 42);
        if (local + 30 > bytes.size())
            return false;
        *start = local + 30 + read16(bytes, local + 26) + read16(bytes, local + 28);
        *size = read32(bytes, at + 20);
        // The size read from offset 20 is the compressed size, the bytes actually stored after the
        // local header.
        return *start + *size <= bytes.size();
    }
    return false;
}

bool rewrite(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes) != bytes.size()) {
        qWarning("cannot write %s", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace

namespace {

bool xorEntry(const QString& archive, const QString& entryName, qsizetype count, char mask) {
    QFile file(archive);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("cannot read %s", qPrintable(archive));
        return false;
    }
    QByteArray bytes = file.readAll();
    file.close();
    qsizetype start = 0;
    qsizetype size = 0;
    if (!locate(bytes, entryName.toUtf8(), &start, &size)) {
        qWarning("%s: no entry %s", qPrintable(archive), qPrintable(entryName));
        return false;
    }
    // 18 bytes of salt and check value before AES data, 10 of code after it;
    // 12 bytes of header before traditionally encrypted data.
    constexpr qsizetype Head = 18;
    constexpr qsizetype Tail = 10;
    // Only bytes between the head and the tail are touched. Example: a stored size of 100 gives a
    // room of 72.
    const qsizetype room = size - Head - Tail;
    if (room <= 0) {
        qWarning("%s: entry %s is too short to damage", qPrintable(archive), qPrintable(entryName));
        return false;
    }
    const qsizetype length = std::min(count, room);
    // The damage is centred in the room: a count of 5 in a room of 72 starts 18 + 33 bytes after
    // the data start.
    const qsizetype from = start + Head + (room - length) / 2;
    for (qsizetype i = 0; i < length; ++i)
        bytes[from + i] = char(bytes[from + i] ^ mask);
    return rewrite(archive, bytes);
}

} // namespace

bool damageEntry(const QString& archive, const QString& entryName, qsizetype count) {
    // count is capped at the room, so a large count damages the whole middle of the data.
    return xorEntry(archive, entryName, count, 0x5a);
}

bool flipBitInEntry(const QString& archive, const QString& entryName) {
    // One bit of one byte, in the middle of the entry's data.
    return xorEntry(archive, entryName, 1, 0x02);
}

bool setStatedSize(const QString& archive, const QString& entryName, quint32 size) {
    QFile file(archive);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray bytes = file.readAll();
    file.close();
    const QByteArray name = entryName.toUtf8();
    for (qsizetype at = bytes.indexOf("PK\x01\x02"); at >= 0 && at + 46 <= bytes.size();
         at = bytes.indexOf("PK\x01\x02", at + 4)) {
        if (bytes.mid(at + 46, read16(bytes, at + 28)) != name)
            continue;
        const qsizetype local = read32(bytes, at + 42);
        if (local + 30 > bytes.size())
            return false;
        // The uncompressed size sits at offset 24 of the central record and 22 of the local
        // header. Both are changed, while the data and compressed size stay as they were.
        qToLittleEndian(size, bytes.data() + at + 24);
        qToLittleEndian(size, bytes.data() + local + 22);
        return rewrite(archive, bytes);
    }
    qWarning("%s: no entry %s", qPrintable(archive), qPrintable(entryName));
    return false;
}

bool truncateFile(const QString& path, double keptShare) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    file.close();
    // The kept length is truncated toward zero: a share of 0.5 of 1001 bytes keeps 500.
    return rewrite(path, bytes.left(qsizetype(double(bytes.size()) * keptShare)));
}

} // namespace corvane::test

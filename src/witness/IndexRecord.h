#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <limits>

namespace corvane {

// How IndexDic finds a record's fields in its buffer. A record starts at its
// first field, which ends at a tab; the second field ends at the next tab or
// line end. The buffer always ends with a line end, so a field is found
// without knowing where the buffer stops.
inline QByteArrayView RecordField(const char* record, bool second) {
    const char* at = record;
    while (*at != '\t')
        ++at;
    if (!second)
        return QByteArrayView(record, at - record);
    const char* begin = ++at;
    while (*at != '\t' && *at != '\n' && *at != '\r')
        ++at;
    return QByteArrayView(begin, at - begin);
}

// Appends the record "first<TAB>second<LF>" to the buffer and returns its
// offset, or -1 when the offset or the record's end would not fit in 32 bits.
inline qsizetype AppendRecord(QByteArray& buffer, QByteArrayView first, QByteArrayView second) {
    const qsizetype at = buffer.size();
    if (at + first.size() + second.size() + 2 > qsizetype(std::numeric_limits<quint32>::max()))
        return -1;
    buffer.append(first).append('\t').append(second).append('\n');
    return at;
}

// Whether keys up to largest are dense enough among this many for a table
// indexed by the key: at most about two slots per key.
inline bool DenseKeys(qint64 largest, qint64 keys) {
    return largest < 2 * keys + 64;
}

} // namespace corvane

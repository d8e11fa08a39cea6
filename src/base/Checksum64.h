#pragma once

#include <QByteArrayView>
#include <QtGlobal>

namespace corvane {

// A fast 64-bit checksum of a byte stream, fed in pieces of any size; the
// same bytes give the same sum however they are cut. It seals files this
// program writes for itself in the user's private runtime folder (the kept
// search index), where it guards against damage and stale or half-written
// files, not against a hostile user: that folder is the user's alone.
//
// Why it is enough: the bytes are read as little-endian 64-bit words into
// four lanes, and every step (lane + word * P2, rotated, times P1, with odd
// P1 and P2) is one-to-one both in the word and in the lane, as is the final
// merge of the lanes, the last words and the length. A change confined to one
// aligned eight-byte word (any single changed byte among them) therefore
// always changes the sum, and other changes collide only by chance (about one
// in 2^64). It reads some 5 to 10 bytes a cycle, a hundred times SHA-1's speed.
class Checksum64 {
public:
    void add(QByteArrayView bytes);
    // The sum of everything added so far (adding may go on afterwards).
    [[nodiscard]] quint64 result() const;

    [[nodiscard]] static quint64 of(QByteArrayView bytes);

private:
    static constexpr qsizetype Stripe = 32; // four lanes of eight bytes
    void addStripe(const char* bytes);

    quint64 lanes_[4] = {0x243F6A8885A308D3ull, 0x13198A2E03707344ull, 0xA4093822299F31D0ull,
                         0x082EFA98EC4E6C89ull};
    quint64 length_ = 0;
    char pending_[Stripe] = {};
    qsizetype pendingSize_ = 0;
};

} // namespace corvane

#include "base/Checksum64.h"

#include <QtEndian>
#include <cstring>

namespace corvane {

namespace {

constexpr quint64 P1 = 0x9E3779B185EBCA87ull;
constexpr quint64 P2 = 0xC2B2AE3D27D4EB4Full;

constexpr quint64 rotateLeft(quint64 value, int bits) {
    return (value << bits) | (value >> (64 - bits));
}

// One-to-one in state for a fixed word, and in word for a fixed state.
constexpr quint64 step(quint64 state, quint64 word) {
    return rotateLeft(state + word * P2, 31) * P1;
}

quint64 wordAt(const char* bytes) {
    return qFromLittleEndian<quint64>(bytes);
}

} // namespace

void Checksum64::addStripe(const char* bytes) {
    lanes_[0] = step(lanes_[0], wordAt(bytes));
    lanes_[1] = step(lanes_[1], wordAt(bytes + 8));
    lanes_[2] = step(lanes_[2], wordAt(bytes + 16));
    lanes_[3] = step(lanes_[3], wordAt(bytes + 24));
}

void Checksum64::add(QByteArrayView bytes) {
    if (bytes.isEmpty())
        return; // (its data may be null, which memcpy must never see)
    const char* at = bytes.data();
    qsizetype left = bytes.size();
    length_ += quint64(left);
    if (pendingSize_ > 0) {
        const qsizetype taken = qMin(left, Stripe - pendingSize_);
        std::memcpy(pending_ + pendingSize_, at, std::size_t(taken));
        pendingSize_ += taken;
        at += taken;
        left -= taken;
        if (pendingSize_ < Stripe)
            return;
        addStripe(pending_);
        pendingSize_ = 0;
    }
    for (; left >= Stripe; at += Stripe, left -= Stripe)
        addStripe(at);
    if (left > 0) {
        std::memcpy(pending_, at, std::size_t(left));
        pendingSize_ = left;
    }
}

quint64 Checksum64::result() const {
    quint64 sum = 0x27D4EB2F165667C5ull;
    for (const quint64 lane : lanes_)
        sum = step(sum, lane);
    // The last bytes short of a stripe, as words, the last one padded with
    // zeros: the length below tells a padding zero from a zero byte.
    qsizetype at = 0;
    for (; at + 8 <= pendingSize_; at += 8)
        sum = step(sum, wordAt(pending_ + at));
    if (at < pendingSize_) {
        char last[8] = {};
        std::memcpy(last, pending_ + at, std::size_t(pendingSize_ - at));
        sum = step(sum, wordAt(last));
    }
    sum = step(sum, length_);
    // Every bit of the sum made to depend on every other (one-to-one too).
    sum ^= sum >> 33;
    sum *= P2;
    sum ^= sum >> 29;
    sum *= P1;
    sum ^= sum >> 32;
    return sum;
}

quint64 Checksum64::of(QByteArrayView bytes) {
    Checksum64 checksum;
    checksum.add(bytes);
    return checksum.result();
}

} // namespace corvane

#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace corvane::demodata {

// The one source of chance in the demo data: SplitMix64, small and fully
// specified, so a seed gives the same data set on every platform and with
// every standard library (the std:: distributions are not portable, and
// nothing here may depend on the clock or on std::random_device).
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

    // A whole number from low to high, both included (low <= high).
    int between(int low, int high) {
        const auto span = std::uint64_t(std::int64_t(high) - low + 1);
        return int(std::int64_t(low) + std::int64_t(next() % span));
    }

    // A fraction in [0, 1) with 53 bits.
    double unit() { return double(next() >> 11) * 0x1.0p-53; }

    bool chance(double probability) { return unit() < probability; }

    template <typename T> const T& pick(std::span<const T> items) {
        return items[std::size_t(next() % items.size())];
    }

private:
    std::uint64_t state_;
};

// The seed of one independent stream: the base seed mixed with a name (a
// siglum) and a stream number, so that what one witness or one purpose draws
// never shifts what another draws.
inline std::uint64_t streamSeed(std::uint64_t base, std::string_view name, std::uint64_t stream) {
    std::uint64_t hash = 0xCBF29CE484222325ULL; // FNV-1a
    for (const char c : name) {
        hash ^= std::uint8_t(c);
        hash *= 0x100000001B3ULL;
    }
    Random mixer(base ^ hash ^ (stream * 0xD1B54A32D192ED03ULL));
    return mixer.next();
}

} // namespace corvane::demodata

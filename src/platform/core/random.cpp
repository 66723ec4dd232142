/*
 * Draws random numbers from one process-wide generator, so integer, real and circle draws all
 * advance the same sequence. The generator starts from a fixed seed, so the same order of calls
 * gives the same results until it is seeded anew.
 */
#include "platform/core/random.h"

#include <cmath>

namespace eng {
namespace {
// xoshiro256** seeded by splitmix64: fast, good quality, identical on every platform.
struct Xoshiro {
    std::uint64_t s[4];
    static std::uint64_t SplitMix(std::uint64_t& x) {
        std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    void Seed(std::uint64_t seed) {
        for (auto& v : s) v = SplitMix(seed);
    }
    static std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    std::uint64_t Next() {
        std::uint64_t result = Rotl(s[1] * 5, 7) * 9;
        std::uint64_t t = s[1] << 17;
        s[2] ^= s[0];
        s[3] ^= s[1];
        s[1] ^= s[2];
        s[0] ^= s[3];
        s[2] ^= t;
        s[3] = Rotl(s[3], 45);
        return result;
    }
};
Xoshiro& Gen() {
    static Xoshiro g = [] {
        Xoshiro x{};
        x.Seed(0x5eed);
        return x;
    }();
    return g;
}
}  // namespace

void Random::Seed(std::uint64_t seed) {
    Gen().Seed(seed);
}
std::uint64_t Random::NextBits() {
    return Gen().Next();
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first because the difference may not fit an int: from -2147483648 to 2147483647 it
    // is 4294967295.
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // Rejection keeps the draw unbiased.
    std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    // For a span of 10 the limit is 18446744073709551610, a multiple of 10, and the top six values
    // are redrawn.
    std::uint64_t v;
    do v = Gen().Next();
    while (v >= limit);
    return static_cast<int>(min + static_cast<std::int64_t>(v % span));
}

float Random::Value() {
    // 24 random bits over 2^24 - 1 so that both 0 and 1 can come out.
    return static_cast<float>(Gen().Next() >> 40) / 16777215.0f;
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

Vec2 Random::InsideUnitCircle() {
    // Points come from the enclosing square and are kept only inside the circle, about 79 in 100,
    // which keeps the density even.
    for (;;) {
        float x = Range(-1.0f, 1.0f), y = Range(-1.0f, 1.0f);
        if (x * x + y * y <= 1.0f) return {x, y};
    }
}

}  // namespace eng

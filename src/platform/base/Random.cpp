/*
 * Produces repeatable random numbers, points and rotations from four words of state. Every draw
 * comes down to nextUInt, so the seed and the order of calls fix all results. The point methods
 * draw again until a sample fits, so they use a varying number of steps.
 */
#include "platform/base/Random.h"

#include "platform/base/Mathf.h"

#include <cmath>

namespace morvane {

namespace {

// k must be 1..31, since a shift by 32 is undefined; the calls pass 7 and 11.
std::uint32_t rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

std::uint32_t splitMix32(std::uint32_t& z) {
    z += 0x9E3779B9u;
    std::uint32_t r = z;
    r = (r ^ (r >> 16)) * 0x85EBCA6Bu;
    r = (r ^ (r >> 13)) * 0xC2B2AE35u;
    return r ^ (r >> 16);
}

}  // namespace

Random::Random(std::uint32_t s) { seed(s); }

// Starts from the default seed, so its sequence repeats from run to run until someone reseeds it.
Random& Random::shared() {
    static Random random;
    return random;
}

void Random::seed(std::uint32_t s) {
    // splitMix32 advances s by reference, so the four words differ and the state cannot be all
    // zero, from which the generator would never leave.
    for (auto& word : s_) word = splitMix32(s);
}

std::uint32_t Random::nextUInt() {
    const std::uint32_t result = rotl(s_[1] * 5u, 7) * 9u;
    // Must be taken before s_[1] changes below, as must the result.
    const std::uint32_t t = s_[1] << 9;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 11);
    return result;
}

float Random::value() {
    // 24 random bits over 2^24 - 1 covers [0, 1] inclusive with even steps.
    return static_cast<float>(nextUInt() >> 8) / 16777215.0f;
}

float Random::range(float min, float max) { return min + (max - min) * value(); }

int Random::range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Scales 32 bits onto the span without a modulo: a draw of 0x80000000 with span 6 gives 3. The
    // 64-bit types hold even the span from INT_MIN to INT_MAX.
    return static_cast<int>(minInclusive + static_cast<std::int64_t>((static_cast<std::uint64_t>(nextUInt()) * span) >> 32));
}

Vector2 Random::insideUnitCircle() {
    for (;;) {
        const Vector2 p{range(-1.0f, 1.0f), range(-1.0f, 1.0f)};
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

Vector3 Random::insideUnitSphere() {
    for (;;) {
        const Vector3 p{range(-1.0f, 1.0f), range(-1.0f, 1.0f), range(-1.0f, 1.0f)};
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

Vector3 Random::onUnitSphere() {
    for (;;) {
        const Vector3 p = insideUnitSphere();
        // Points within 0.01 of the centre are redrawn, as normalising them would be imprecise or
        // give zero.
        if (p.sqrMagnitude() > 1e-4f) return p.normalized();
    }
}

Quaternion Random::rotationUniform() {
    // Shoemake's method.
    const float u1 = value(), u2 = value() * 2.0f * Mathf::PI, u3 = value() * 2.0f * Mathf::PI;
    // a² + b² = 1, so the result has unit length apart from rounding.
    const float a = std::sqrt(1.0f - u1), b = std::sqrt(u1);
    return Quaternion{a * std::sin(u2), a * std::cos(u2), b * std::sin(u3), b * std::cos(u3)}.normalized();
}

}  // namespace morvane

#pragma once

#include "platform/base/Quaternion.h"
#include "platform/base/Vector2.h"
#include "platform/base/Vector3.h"

#include <cstdint>

namespace morvane {

/// Seeded pseudo-random source (xoshiro128**): the same seed gives the same sequence on every
/// platform. Not for cryptography.
class Random {
public:
    explicit Random(std::uint32_t seed = 0x5EED1234u);

    /// The shared source for code that does not keep its own.
    static Random& shared();

    void seed(std::uint32_t seed);
    std::uint32_t nextUInt();
    /// Uniform in [0, 1].
    float value();
    /// Uniform float in [min, max]; the bounds may come in either order.
    float range(float min, float max);
    /// Uniform int in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int range(int minInclusive, int maxExclusive);
    Vector2 insideUnitCircle();
    Vector3 insideUnitSphere();
    Vector3 onUnitSphere();
    /// Uniformly distributed rotation.
    Quaternion rotationUniform();

private:
    std::uint32_t s_[4];
};

}  // namespace morvane

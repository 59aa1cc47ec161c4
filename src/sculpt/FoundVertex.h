#pragma once
// One vertex a brush search found for one copy of one stroke sample: its number, its brush-alpha
// coordinates and its weight 1 - d^2 / r^2 (d its distance from the copy's centre, r the radius).

#include <cstdint>

namespace morvane {

struct FoundVertex {
    std::int32_t index = 0;
    float u = 0.0f;
    float v = 0.0f;
    float w = 0.0f;

    constexpr bool operator==(const FoundVertex&) const = default;
};

}  // namespace morvane

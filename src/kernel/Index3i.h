#pragma once
// The three vertex indices of one triangle, in winding order.

#include <array>
#include <cstdint>

namespace morvane {

using Index3i = std::array<std::int32_t, 3>;

}  // namespace morvane

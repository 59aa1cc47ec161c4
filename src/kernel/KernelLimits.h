#pragma once
// Budgets every kernel operation checks before it allocates or loops, so that a tiny cell size or a
// huge count is refused with BudgetExceeded instead of exhausting memory or hanging the caller.

#include <cstdint>

namespace morvane {

// Vertices or triangles in one mesh; keeps every index, and three times every index, inside int32.
inline constexpr std::int64_t kMaxMeshElements = std::int64_t{1} << 28;
// Grid cells one marching-cubes run or dense grid may visit.
inline constexpr std::int64_t kMaxGridCells = std::int64_t{1} << 30;
// Vertex updates one iterative operation may do (rounds x vertices).
inline constexpr std::int64_t kMaxIterativeWork = std::int64_t{1} << 36;

}  // namespace morvane

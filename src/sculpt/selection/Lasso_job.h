#pragma once
// The lasso's inside test on screen x (lt) and y (lg), by the even-odd rule: for each edge from
// corner k-1 to corner k (the first runs from the last corner to corner 0) whose half-open x range
// (lower end in, upper end out) holds the point's x, the inside flag toggles when the point lies
// below the edge there. An empty polygon contains nothing.

#include <span>

namespace morvane {

struct Lasso_job {
    struct Loc {
        double lt = 0.0;
        double lg = 0.0;
    };

    /// The edge from `previous` to `corner` toggles the inside flag of `point`.
    static bool crosses(const Loc& point, const Loc& previous, const Loc& corner) {
        const bool inRange = (corner.lt <= point.lt && point.lt < previous.lt) ||
                             (previous.lt <= point.lt && point.lt < corner.lt);
        if (!inRange) return false;
        const double at = corner.lg + (previous.lg - corner.lg) * (point.lt - corner.lt) / (previous.lt - corner.lt);
        return point.lg < at;
    }

    static bool IsPointInPolygon(std::span<const Loc> poly, const Loc& point) {
        bool inside = false;
        for (std::size_t k = 0; k < poly.size(); ++k)
            if (crosses(point, poly[k == 0 ? poly.size() - 1 : k - 1], poly[k])) inside = !inside;
        return inside;
    }
};

}  // namespace morvane

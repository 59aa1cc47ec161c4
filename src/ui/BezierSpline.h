#pragma once
// Control points of a smooth piecewise cubic Bezier curve through ordered knots: the first
// derivative is continuous at every interior knot and the second derivative is zero at both
// ends. One tridiagonal solve per coordinate, O(knots).

#include "platform/base/Vector3.h"

#include <span>
#include <string>
#include <vector>

namespace morvane {

class BezierSpline {
public:
    struct Error {
        std::string argument;
        std::string message;
    };

    /// Fills both outputs with (knots - 1) points, z = 0; only x and y of the knots are read.
    /// Fewer than two knots: false, outputs emptied, `error` says "At least two knot points
    /// required" for argument "knots".
    static bool GetCurveControlPoints(std::span<const Vector3> knots,
                                      std::vector<Vector3>& firstControlPoints,
                                      std::vector<Vector3>& secondControlPoints,
                                      Error* error = nullptr);

    /// Solves the system with 1 on both off-diagonals and 2, 4, ..., 4, 3.5 on the main one for
    /// the right-hand side `rhs`; the result has the length of `rhs` (empty for an empty one).
    static std::vector<double> GetFirstControlPoints(std::span<const double> rhs);
};

}  // namespace morvane

/*
 * Finds the inner control points of a smooth cubic Bezier curve through a row of knots, in x and y
 * only; z comes out as 0. GetCurveControlPoints builds one right-hand side per axis, has
 * GetFirstControlPoints solve it for the first control points and derives the second ones from
 * those. Segment i runs from knot i to knot i + 1, so n + 1 knots give n entries in each output.
 */
#include "ui/BezierSpline.h"

namespace morvane {

// Solves a tridiagonal system with 1 beside the diagonal and 2, 4, ..., 4, 3.5 on it, by forward
// elimination and back substitution in linear time. The pivot b stays at 2 or above, so no
// division by zero occurs.
std::vector<double> BezierSpline::GetFirstControlPoints(std::span<const double> rhs) {
    const std::size_t m = rhs.size();
    std::vector<double> x(m);
    if (m == 0) return x;
    std::vector<double> c(m);  // the eliminated upper diagonal
    double b = 2.0;
    x[0] = rhs[0] / b;
    for (std::size_t i = 1; i < m; ++i) {
        c[i] = 1.0 / b;
        b = (i < m - 1 ? 4.0 : 3.5) - c[i];
        x[i] = (rhs[i] - x[i - 1]) / b;
    }
    // Counts down from m - 2 to 0 without the unsigned index going below zero in the body; with
    // one row it does not run.
    for (std::size_t i = m - 1; i-- > 0;) x[i] -= c[i + 1] * x[i + 1];
    return x;
}

bool BezierSpline::GetCurveControlPoints(std::span<const Vector3> knots,
                                         std::vector<Vector3>& firstControlPoints,
                                         std::vector<Vector3>& secondControlPoints, Error* error) {
    // Emptied before the check, so a failure leaves both empty. The knots must not be a view of
    // either output vector.
    firstControlPoints.clear();
    secondControlPoints.clear();
    if (knots.size() < 2) {
        if (error) *error = {"knots", "At least two knot points required"};
        return false;
    }
    const std::size_t n = knots.size() - 1;
    firstControlPoints.resize(n);
    secondControlPoints.resize(n);

    if (n == 1) {
        // A straight segment with its inner control points at one and two thirds.
        const Vector3 p1{(2 * knots[0].x + knots[1].x) / 3, (2 * knots[0].y + knots[1].y) / 3, 0};
        firstControlPoints[0] = p1;
        secondControlPoints[0] = {2 * p1.x - knots[0].x, 2 * p1.y - knots[0].y, 0};
        return true;
    }

    std::vector<double> rhs(n);
    std::vector<double> solved[2];
    for (int axis = 0; axis < 2; ++axis) {
        // Knots at 0, 1, 2 give the right-hand side 2, 5 and the first control points 1/3 and 4/3.
        // The second ones become 2/3 and 5/3, evenly spaced as expected on a straight line.
        rhs[0] = knots[0][axis] + 2.0 * knots[1][axis];
        for (std::size_t i = 1; i + 1 < n; ++i) rhs[i] = 4.0 * knots[i][axis] + 2.0 * knots[i + 1][axis];
        rhs[n - 1] = (8.0 * knots[n - 1][axis] + knots[n][axis]) / 2.0;
        solved[axis] = GetFirstControlPoints(rhs);
    }
    for (std::size_t i = 0; i < n; ++i) {
        firstControlPoints[i] = {static_cast<float>(solved[0][i]), static_cast<float>(solved[1][i]), 0};
        // An inner second point mirrors the next segment's first point about their shared knot,
        // which keeps the tangent continuous. The last has no next segment and takes the midpoint
        // to the end knot, making the curvature there zero.
        if (i < n - 1)
            secondControlPoints[i] = {static_cast<float>(2.0 * knots[i + 1].x - solved[0][i + 1]),
                                      static_cast<float>(2.0 * knots[i + 1].y - solved[1][i + 1]), 0};
        else
            secondControlPoints[i] = {static_cast<float>((knots[n].x + solved[0][i]) / 2.0),
                                      static_cast<float>((knots[n].y + solved[1][i]) / 2.0), 0};
    }
    return true;
}

}  // namespace morvane

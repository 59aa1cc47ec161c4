/*
 * Finds when a moving sphere first touches a point, triangle or box by treating its centre as a
 * point that meets the obstacle grown by the radius. Such a grown shape has flat faces, round
 * edges and round corners, so the triangle and box sweeps gather candidates from shifted face
 * planes, timeToSegment and timeToPoint, and keep the earliest. Both reject a starting overlap
 * before looking for candidates. The direction must be of unit length, as the quadratics leave out
 * its square.
 */
#include "platform/physics/SphereSweep.h"

#include <algorithm>
#include <cmath>

namespace morvane {
namespace {

// Earliest t in [0, maxT] at which the sphere centre is `radius` from the point, when it starts
// farther than that.
std::optional<float> timeToPoint(Vector3 origin, Vector3 direction, float radius, Vector3 point, float maxT) {
    const Vector3 m = origin - point;
    const float b = Vector3::Dot(m, direction);
    const float c = Vector3::Dot(m, m) - radius * radius;
    if (c <= 0.0f || b >= 0.0f) return std::nullopt;  // overlapping, or moving away
    // Solves t * t + 2bt + c = 0. Starting 5 in front of the point with radius 1 gives b = -5, c =
    // 24 and a discriminant of 1.
    const float discriminant = b * b - c;
    if (discriminant < 0.0f) return std::nullopt;
    // The smaller root is the moment of entry, here 5 - 1 = 4; the larger one is where the centre
    // would leave again.
    const float t = -b - std::sqrt(discriminant);
    if (t < 0.0f || t > maxT) return std::nullopt;
    return t;
}

// The same for the side of the segment (the round part of its capsule, ends excluded).
std::optional<float> timeToSegment(Vector3 origin, Vector3 direction, float radius, Vector3 a, Vector3 b, float maxT) {
    const Vector3 e = b - a, m = origin - a;
    const float ee = Vector3::Dot(e, e), me = Vector3::Dot(m, e), de = Vector3::Dot(direction, e);
    // A segment without length has no side; its ends are tested separately as points.
    if (ee <= 0.0f) return std::nullopt;
    // The quadratic for an endless cylinder round the segment's line, multiplied through by ee to
    // save divisions. For a segment of length 2, met squarely at its middle from 5 away with
    // radius 1, qa = 4, qb = -20 and qc = 96, so t = (20 - 4) / 4 = 4.
    const float qa = ee - de * de;  // |direction| is 1
    const float qb = ee * Vector3::Dot(m, direction) - de * me;
    const float qc = ee * (Vector3::Dot(m, m) - radius * radius) - me * me;
    if (qa <= 1e-12f * ee) return std::nullopt;  // moving along the segment: the ends decide
    // Inside the endless cylinder, the sphere can only meet the segment at an end, which
    // timeToPoint covers.
    if (qc <= 0.0f || qb >= 0.0f) return std::nullopt;
    const float discriminant = qb * qb - qa * qc;
    if (discriminant < 0.0f) return std::nullopt;
    const float t = (-qb - std::sqrt(discriminant)) / qa;
    if (t < 0.0f || t > maxT) return std::nullopt;
    // Where along the segment the contact falls, 0 at a and 1 at b. Outside that range the
    // cylinder was met beyond the segment.
    const float s = (me + t * de) / ee;
    if (s < 0.0f || s > 1.0f) return std::nullopt;
    return t;
}

// An empty candidate changes nothing, and on a tie the one already held stays.
void keepEarlier(std::optional<float>& best, std::optional<float> candidate) {
    if (candidate && (!best || *candidate < *best)) best = candidate;
}

}  // namespace

std::optional<SweepContact> sweepSphereAgainstPoint(Vector3 origin, Vector3 direction, float radius, Vector3 point,
                                                    float maxT) {
    const std::optional<float> t = timeToPoint(origin, direction, radius, point, maxT);
    if (!t) return std::nullopt;
    return SweepContact{*t, point};
}

std::optional<SweepContact> sweepSphereAgainstTriangle(Vector3 origin, Vector3 direction, float radius, Vector3 a,
                                                       Vector3 b, Vector3 c, float maxT) {
    const Vector3 cross = Vector3::Cross(b - a, c - a);
    const float area = std::sqrt(cross.sqrMagnitude());
    // A triangle without area has no normal, so it is never hit.
    if (area <= 0.0f) return std::nullopt;
    const Vector3 n = cross / area;
    const float approach = Vector3::Dot(direction, n);
    if (approach >= 0.0f) return std::nullopt;  // moving along or away from the front
    // Tested against the whole triangle, since a start that overlaps one feature could otherwise
    // still report a later contact with another.
    if ((closestPointOnTriangle(origin, a, b, c) - origin).sqrMagnitude() <= radius * radius) return std::nullopt;

    std::optional<float> t;
    // The face: the centre reaches the plane lifted by the radius inside the triangle.
    const float height = Vector3::Dot(origin - a, n);
    // A centre already below the lifted plane cannot touch the inside of the face first; edges and
    // corners are still tried.
    if (height >= radius) {
        // Height shrinks by -approach per unit moved: from height 5 with radius 1 and approach
        // -0.5, the plane is reached after 4 / 0.5 = 8.
        const float face = (height - radius) / -approach;
        const Vector3 touch = origin + direction * face - n * radius;
        // The touch point must lie on the inner side of each edge, taken in the winding that gave
        // n; points on an edge count as inside.
        const auto inside = [&](Vector3 from, Vector3 to) {
            return Vector3::Dot(Vector3::Cross(to - from, touch - from), n) >= 0.0f;
        };
        if (face <= maxT && inside(a, b) && inside(b, c) && inside(c, a)) t = face;
    }
    const Vector3 corners[] = {a, b, c};
    for (int i = 0; i < 3; ++i) {
        keepEarlier(t, timeToSegment(origin, direction, radius, corners[i], corners[(i + 1) % 3], maxT));
        keepEarlier(t, timeToPoint(origin, direction, radius, corners[i], maxT));
    }
    if (!t) return std::nullopt;
    // Recomputing the nearest point at the time of contact serves face, edge and corner alike, so
    // the candidates need only carry a time.
    return SweepContact{*t, closestPointOnTriangle(origin + direction * *t, a, b, c)};
}

std::optional<SweepContact> sweepSphereAgainstBox(Vector3 origin, Vector3 direction, float radius, Vector3 center,
                                                  const Vector3 (&axes)[3], Vector3 halfSize, float maxT) {
    // Work in the box's frame.
    const Vector3 o(Vector3::Dot(origin - center, axes[0]), Vector3::Dot(origin - center, axes[1]),
                    Vector3::Dot(origin - center, axes[2]));
    // Perpendicular unit axes keep lengths, so a t found in this frame is also the world distance.
    const Vector3 d(Vector3::Dot(direction, axes[0]), Vector3::Dot(direction, axes[1]), Vector3::Dot(direction, axes[2]));
    const auto clampToBox = [&](Vector3 p) {
        return Vector3(std::clamp(p.x, -halfSize.x, halfSize.x), std::clamp(p.y, -halfSize.y, halfSize.y),
                       std::clamp(p.z, -halfSize.z, halfSize.z));
    };
    if ((clampToBox(o) - o).sqrMagnitude() <= radius * radius) return std::nullopt;

    std::optional<float> t;
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.0f, 1.0f}) {
            // The face plane pushed out by the radius, met from outside.
            const float plane = side * (halfSize[axis] + radius);
            // Skips faces the centre moves away from or already stands behind, which also keeps
            // the division below from meeting a zero. With half size 1, radius 0.5, o = 4 and d =
            // -1, the + face is met at 2.5.
            if (d[axis] * side >= 0.0f || o[axis] * side < halfSize[axis] + radius) continue;
            const float face = (plane - o[axis]) / d[axis];
            const Vector3 p = o + d * face;
            const int u = (axis + 1) % 3, v = (axis + 2) % 3;
            // Outside the face's own rectangle the grown box is rounded, so those contacts are
            // left to the edges and corners.
            if (face <= maxT && std::abs(p[u]) <= halfSize[u] && std::abs(p[v]) <= halfSize[v]) keepEarlier(t, face);
        }
    }
    // The three bits of corner pick the signs of x, y and z: corner 5 is (+, -, +).
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 p((corner & 1 ? 1.0f : -1.0f) * halfSize.x, (corner & 2 ? 1.0f : -1.0f) * halfSize.y,
                        (corner & 4 ? 1.0f : -1.0f) * halfSize.z);
        keepEarlier(t, timeToPoint(o, d, radius, p, maxT));
        // The three edges leaving this corner towards higher coordinates.
        for (int axis = 0; axis < 3; ++axis) {
            // Starting each edge only from its lower end visits the 12 edges once rather than
            // twice.
            if (p[axis] > 0.0f) continue;
            Vector3 q = p;
            q[axis] = halfSize[axis];
            keepEarlier(t, timeToSegment(o, d, radius, p, q, maxT));
        }
    }
    if (!t) return std::nullopt;
    const Vector3 local = clampToBox(o + d * *t);
    return SweepContact{*t, center + axes[0] * local.x + axes[1] * local.y + axes[2] * local.z};
}

// Real-Time Collision Detection, 5.1.5: by the Voronoi region of p.
Vector3 closestPointOnTriangle(Vector3 p, Vector3 a, Vector3 b, Vector3 c) {
    const Vector3 ab = b - a, ac = c - a, ap = p - a;
    const float d1 = Vector3::Dot(ab, ap), d2 = Vector3::Dot(ac, ap);
    // Behind a along both sides, so a itself is nearest; the tests for b and c follow the same
    // pattern.
    if (d1 <= 0.0f && d2 <= 0.0f) return a;
    const Vector3 bp = p - b;
    const float d3 = Vector3::Dot(ab, bp), d4 = Vector3::Dot(ac, bp);
    if (d3 >= 0.0f && d4 <= d3) return b;
    const float vc = d1 * d4 - d3 * d2;
    // Beside edge ab, the dot products give the fraction along it: d1 = 1 and d3 = -3 put the
    // point a quarter of the way to b.
    if (vc <= 0.0f && d1 >= 0.0f && d3 <= 0.0f) return a + ab * (d1 / (d1 - d3));
    const Vector3 cp = p - c;
    const float d5 = Vector3::Dot(ab, cp), d6 = Vector3::Dot(ac, cp);
    if (d6 >= 0.0f && d5 <= d6) return c;
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0.0f && d2 >= 0.0f && d6 <= 0.0f) return a + ac * (d2 / (d2 - d6));
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0.0f && (d4 - d3) >= 0.0f && (d5 - d6) >= 0.0f) return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    // Past the corner and edge tests p projects inside the triangle, and va, vb and vc, divided by
    // their sum, are the weights of a, b and c.
    const float denominator = 1.0f / (va + vb + vc);
    return a + ab * (vb * denominator) + ac * (vc * denominator);
}

}  // namespace morvane

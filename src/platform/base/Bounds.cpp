/*
 * Works on the box through its two corners, which are derived from centre and half-size on each
 * call. Growing to include something goes through the corners and back, while Expand changes the
 * half-size directly and so leaves the centre in place.
 */
#include "platform/base/Bounds.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace morvane {

// There is no empty state: whatever the box already spans, even a single point, stays inside, so
// start from a real point.
void Bounds::Encapsulate(Vector3 point) { SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point)); }

void Bounds::Encapsulate(const Bounds& other) {
    SetMinMax(Vector3::Min(min(), other.min()), Vector3::Max(max(), other.max()));
}

// A negative amount shrinks the box; going beyond its full size puts min above max, and Contains
// then refuses every point.
void Bounds::Expand(float amount) { extents += Vector3{amount, amount, amount} * 0.5f; }
void Bounds::Expand(Vector3 amount) { extents += amount * 0.5f; }

bool Bounds::Contains(Vector3 p) const {
    const Vector3 lo = min();
    const Vector3 hi = max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

bool Bounds::Intersects(const Bounds& o) const {
    const Vector3 lo = min(), hi = max(), olo = o.min(), ohi = o.max();
    return lo.x <= ohi.x && hi.x >= olo.x && lo.y <= ohi.y && hi.y >= olo.y && lo.z <= ohi.z && hi.z >= olo.z;
}

std::optional<float> Bounds::IntersectRay(const Ray& ray) const {
    // Slab test.
    const Vector3 lo = min();
    const Vector3 hi = max();
    float tNear = -std::numeric_limits<float>::infinity();
    float tFar = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        const float o = ray.origin[axis];
        const float d = ray.direction[axis];
        // A ray parallel to these faces cannot be divided by d: it misses if it starts outside the
        // slab, otherwise this axis sets no limit.
        if (std::fabs(d) < 1e-12f) {
            if (o < lo[axis] || o > hi[axis]) return std::nullopt;
            continue;
        }
        float t0 = (lo[axis] - o) / d;
        float t1 = (hi[axis] - o) / d;
        // With a negative direction the ray meets the high face first.
        if (t0 > t1) std::swap(t0, t1);
        tNear = std::max(tNear, t0);
        tFar = std::min(tFar, t1);
        // The ray is inside the box only while it is inside all slabs at once. For a box from -1
        // to 1, a ray from x = -3 along +x enters at 2 and leaves at 4.
        if (tNear > tFar) return std::nullopt;
    }
    // The whole box lies behind the origin.
    if (tFar < 0.0f) return std::nullopt;
    return std::max(tNear, 0.0f);
}

// A point inside comes back unchanged, which is what makes SqrDistance 0 there.
Vector3 Bounds::ClosestPoint(Vector3 p) const { return Vector3::Max(min(), Vector3::Min(max(), p)); }

float Bounds::SqrDistance(Vector3 p) const { return (ClosestPoint(p) - p).sqrMagnitude(); }

}  // namespace morvane

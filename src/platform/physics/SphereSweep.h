#pragma once
// A sphere of radius r moving from `origin` along the unit `direction`: the first contact with an
// obstacle within [0, maxT]. A sphere that already overlaps the obstacle at the start makes no
// contact, as ray casts that start inside a collider do not hit it. Each returns the distance
// moved and the touched point on the obstacle.

#include "platform/base/Vector3.h"

#include <optional>

namespace morvane {

struct SweepContact {
    float t;
    Vector3 point;
};

std::optional<SweepContact> sweepSphereAgainstPoint(Vector3 origin, Vector3 direction, float radius, Vector3 point,
                                                    float maxT);
// Only the front side ((b - a) x (c - a) towards the sphere) is met.
std::optional<SweepContact> sweepSphereAgainstTriangle(Vector3 origin, Vector3 direction, float radius, Vector3 a,
                                                       Vector3 b, Vector3 c, float maxT);
// A box round `center` with unit axes and half sizes along them.
std::optional<SweepContact> sweepSphereAgainstBox(Vector3 origin, Vector3 direction, float radius, Vector3 center,
                                                  const Vector3 (&axes)[3], Vector3 halfSize, float maxT);

// The point of triangle abc nearest to p.
Vector3 closestPointOnTriangle(Vector3 p, Vector3 a, Vector3 b, Vector3 c);

}  // namespace morvane

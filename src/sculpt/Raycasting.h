#pragma once
// Raycasting: where a ray meets the surface of one scene object, tested against the arrays the
// caller hands in. The ray and the result are in the object's unscaled local frame (world frame
// with the node's position subtracted and its rotation undone); the cast applies the node's scale
// to the vertices itself, unless that scale is exactly (1, 1, 1).
//
// Per triangle, cheapest test first: the facing test on the first corner's stored normal (a
// positive dot product with the ray direction skips the triangle; zero or not a number passes),
// the mask test (with mask hiding on, a corner of mask alpha below 1 skips it), then a two-sided
// single-precision Moller-Trumbore test. The nearest hit wins, by the single-precision distance
// of the hit point from the origin; at exactly equal distance the highest triangle number wins.
// The hit normal is the stored normal of the hit triangle's first corner, unchanged.
//
// With a TriangleTree of the same arrays the cast walks the tree (front to back, boxes padded
// against rounding) and tests only the triangles near the ray; without one it tests every
// triangle in parallel on the sculpt arena. Both give the same hit, bit for bit.
// Casts may run concurrently; the arrays must not change during a call.

#include "core/ObjectsManager.h"
#include "platform/base/Color.h"
#include "platform/base/Vector3.h"

#include <cstdint>
#include <functional>
#include <span>

namespace morvane {

class TriangleTree;

class Raycasting {
public:
    /// The hit point in the unscaled local frame and the stored normal of the hit triangle's
    /// first corner; both zero when nothing is hit.
    struct RayHit {
        Vector3 point;
        Vector3 normal;
    };

    /// What a cast reads besides the ray and the arrays.
    struct Target {
        /// An inactive object is never hit.
        bool active = true;
        /// The node's local scale.
        Vector3 scale = Vector3::one;
        /// Skip triangles with a corner of mask alpha below 1.
        bool mask_hidden = false;
    };

    /// The epsilon of the ray-triangle test.
    static constexpr double EPSILON2 = 1e-7;

    /// Where the cast of a scene object reads whether masked regions are hidden (the camera
    /// rig's hide-mask switch); unset reads false.
    static inline std::function<bool()> hide_mask;

    /// Casts against a scene object: reads its `active` flag, its node's local scale and
    /// `hide_mask`. `tris` holds three vertex indices per triangle (one or two trailing indices
    /// are ignored); `norms2` one normal per vertex; `colors` one colour per vertex, needed only
    /// while masked regions are hidden. `tree`, when given, must have been built (and refitted)
    /// over `verts2` and `tris`. On return `hit` holds the result; true when something was hit.
    /// Arrays that do not fit each other are refused: false, with the reason in the log.
    static bool cast(const ObjectsManager::Objects& obj, Vector3 origin, Vector3 dir,
                     std::span<const Vector3> verts2, std::span<const Vector3> norms2,
                     std::span<const std::uint32_t> tris, std::span<const Color> colors, RayHit& hit,
                     const TriangleTree* tree = nullptr);
    /// The same with the object's state given explicitly.
    static bool cast(const Target& target, Vector3 origin, Vector3 dir, std::span<const Vector3> verts2,
                     std::span<const Vector3> norms2, std::span<const std::uint32_t> tris,
                     std::span<const Color> colors, RayHit& hit, const TriangleTree* tree = nullptr);

    /// Two-sided Moller-Trumbore in single precision, comparing the determinant and the distance
    /// with EPSILON2 in double precision. On a hit the point is origin + dir * t (t > EPSILON2);
    /// the point is reset to zero first, so a miss leaves it zero.
    static bool rayIntersectsTriangle2(Vector3 rayOrigin, Vector3 rayVector, Vector3 vertex0, Vector3 vertex1,
                                       Vector3 vertex2, Vector3& IntersectionPoint);

    /// Registers cast (without a tree) as the ray service that core's tap selection calls.
    static void registerService();
};

}  // namespace morvane

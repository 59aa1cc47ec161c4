/*
 * Finds the nearest triangle a ray hits, either by walking a bounding-box tree or by scanning the
 * whole triangle list, in parallel when it is long. Both cast overloads end in the one taking a
 * Target, which checks the array sizes, packs everything into a Query and picks the walk or the
 * scan. Both paths run the same per-triangle test and collect into a Best whose tie rule does not
 * depend on visiting order, which is why they agree. The array checks must come before any test,
 * since the test indexes normals and colours without checking them.
 */
#include "sculpt/Raycasting.h"

#include "core/Objects.h"
#include "core/SculptingServices.h"
#include "platform/base/Log.h"
#include "platform/scene/Node.h"
#include "sculpt/SculptArena.h"
#include "sculpt/TriangleTree.h"

#include <tbb/blocked_range.h>
#include <tbb/parallel_reduce.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>

namespace morvane {

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
// Below this many triangles the scan runs on the calling thread.
constexpr std::size_t kSerialScan = 10000;

// The nearest hit so far; triangle -1 means none. Its tie rule lets partial results be joined in
// any order.
struct Best {
    float distance = kInf;
    std::int64_t triangle = -1;
    Vector3 point;
    Vector3 normal;

    // The nearest hit; at equal distance the later triangle.
    void offer(float d, std::int64_t t, Vector3 p, Vector3 n) {
        // If triangles 7 and 12 are both hit at distance 2, 12 wins whichever is offered first.
        // Without the tie clause the result would depend on the tree's order or on how the threads
        // split the work.
        if (triangle < 0 || d < distance || (d == distance && t > triangle)) {
            distance = d;
            triangle = t;
            point = p;
            normal = n;
        }
    }
    void join(const Best& other) {
        if (other.triangle >= 0) offer(other.distance, other.triangle, other.point, other.normal);
    }
};

struct Query {
    Vector3 origin;
    Vector3 dir;
    std::span<const Vector3> verts;
    std::span<const Vector3> norms;
    std::span<const std::uint32_t> tris;
    std::span<const Color> colors;
    bool mask_hidden;
    // True only for a scale of exactly (1, 1, 1); an even scale such as (2, 2, 2) still counts as
    // not uniform and is applied to the vertices.
    bool uniform;
    Vector3 scale;

    // The per-triangle test in the order of the cast: facing, mask, intersection.
    void test(std::size_t t, Best& best) const {
        const std::uint32_t a = tris[3 * t], b = tris[3 * t + 1], c = tris[3 * t + 2];
        // Testing against the vertex count also covers the normals and, with mask hiding on, the
        // colours, because cast refuses shorter arrays.
        if (a >= verts.size() || b >= verts.size() || c >= verts.size()) return;  // never hit
        const Vector3 n = norms[a];
        if (Vector3::Dot(dir, n) > 0.0f) return;
        if (mask_hidden && (colors[a].a < 1.0f || colors[b].a < 1.0f || colors[c].a < 1.0f)) return;
        Vector3 p0 = verts[a], p1 = verts[b], p2 = verts[c];
        if (!uniform) {
            p0 = Vector3::Scale(p0, scale);
            p1 = Vector3::Scale(p1, scale);
            p2 = Vector3::Scale(p2, scale);
        }
        Vector3 point;
        if (!Raycasting::rayIntersectsTriangle2(origin, dir, p0, p1, p2, point)) return;
        // Offers a true distance and not the ray parameter, so walk has to convert its box entries
        // before comparing them.
        best.offer(Vector3::Distance(point, origin), static_cast<std::int64_t>(t), point, n);
    }
};

// Always returns false with the hit cleared, so a caller can log and leave in one return
// statement.
bool refuse(const std::string& why, Raycasting::RayHit& hit) {
    Log::error("Ray cast refused: " + why);
    hit = {};
    return false;
}

Best scan(const Query& q, std::size_t triangleCount) {
    auto range = [&](std::size_t begin, std::size_t end, Best best) {
        for (std::size_t t = begin; t < end; ++t) q.test(t, best);
        return best;
    };
    // 9,999 triangles stay on the calling thread, 10,000 go to the arena. Splitting cannot change
    // the result, as join applies the same rule as offer.
    if (triangleCount < kSerialScan) return range(0, triangleCount, Best{});
    Best best;
    SculptArena::get().execute([&] {
        best = tbb::parallel_reduce(
            tbb::blocked_range<std::size_t>(0, triangleCount, 4096), Best{},
            [&](const tbb::blocked_range<std::size_t>& r, Best b) { return range(r.begin(), r.end(), b); },
            [](Best a, const Best& b) {
                a.join(b);
                return a;
            });
    });
    return best;
}

// Entry distance (in units of the ray parameter) of the ray into the node's box grown by `pad`,
// or false when it misses.
bool enterBox(const TriangleTree::Node& node, const Query& q, float pad, float& tNear) {
    float lo[3] = {node.min.x, node.min.y, node.min.z};
    float hi[3] = {node.max.x, node.max.y, node.max.z};
    float tMin = 0.0f, tMax = kInf;
    for (int k = 0; k < 3; ++k) {
        if (!q.uniform) {
            const float s = q.scale[k];
            lo[k] *= s;
            hi[k] *= s;
            // A negative scale mirrors the box: 1..3 scaled by -2 becomes -2..-6 and must be
            // swapped to -6..-2, or the test below would take it for an empty box.
            if (s < 0.0f) std::swap(lo[k], hi[k]);
        }
        if (lo[k] > hi[k]) return false;  // no finite corner below
        const float min = lo[k] - pad, max = hi[k] + pad;
        const float o = q.origin[k], d = q.dir[k];
        // A ray parallel to this pair of faces would divide by zero, so only the origin's place
        // between them decides.
        if (d == 0.0f) {
            if (o < min || o > max) return false;
            continue;
        }
        float t1 = (min - o) / d, t2 = (max - o) / d;
        if (t1 > t2) std::swap(t1, t2);
        // tMin starts at 0, so an origin inside the box enters at 0 and a box wholly behind the
        // origin misses. With origin -5, direction 2 and faces at -1 and 1, the ray enters at 2
        // and leaves at 3.
        tMin = std::max(tMin, t1);
        tMax = std::min(tMax, t2);
        if (tMin > tMax) return false;
    }
    tNear = tMin;
    return true;
}

float maxAbs(Vector3 v) { return std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}); }

// Walks the tree depth first with an explicit stack, keeping each box's entry parameter beside its
// index so that a box can be dropped later, once a nearer hit is known.
Best walk(const Query& q, const TriangleTree& tree) {
    Best best;
    const auto nodes = tree.nodes();
    const auto order = tree.order();
    if (nodes.empty()) return best;
    const float dirLength = q.dir.magnitude();
    // The single-precision test accepts rays that pass a little outside a triangle (more so for
    // grazing rays and far origins); boxes are grown by this much so that no accepted triangle is
    // skipped.
    const Vector3 rootScale = q.uniform ? Vector3::one : q.scale;
    const float extent = std::max(maxAbs(Vector3::Scale(nodes[0].min, rootScale)),
                                  maxAbs(Vector3::Scale(nodes[0].max, rootScale)));
    // An origin with largest component 10 and an extent of 5 give a pad of about 0.003. A
    // non-finite extent counts as 0, and the tiny last term keeps the pad positive when everything
    // else is 0.
    const float pad = 2e-4f * (maxAbs(q.origin) + (std::isfinite(extent) ? extent : 0.0f)) + 1e-30f;

    // Each inner node takes one entry off and puts at most two on, so the stack never holds more
    // than one entry beyond the depth reached.
    std::array<std::int32_t, 128> stack;
    std::array<float, 128> entry;
    int top = 0;
    float t0;
    if (!enterBox(nodes[0], q, pad, t0)) return best;
    stack[top] = 0;
    entry[top++] = t0;
    while (top > 0) {
        --top;
        const std::int32_t index = stack[top];
        // The entry parameter times the direction's length is a distance: entry 3 with length 2 is
        // 6 away and is skipped once a hit at 5 is known. The slack keeps boxes at about equal
        // distance, whose triangles may still win the tie by number.
        if (best.triangle >= 0 && entry[top] * dirLength > best.distance * (1.0f + 1e-5f) + pad) continue;
        const TriangleTree::Node& node = nodes[index];
        // In a leaf, first and count select a run of order, which holds triangle numbers. In an
        // inner node, count is not positive and first is the second child; the first child
        // directly follows its parent.
        if (node.count > 0) {
            for (std::int32_t s = node.first; s < node.first + node.count; ++s) q.test(order[s], best);
            continue;
        }
        const std::int32_t children[2] = {index + 1, node.first};
        float near[2];
        bool hit[2];
        for (int k = 0; k < 2; ++k) hit[k] = enterBox(nodes[children[k]], q, pad, near[k]);
        // Push the farther child first so that the nearer one is walked first.
        const int first = hit[0] && hit[1] && near[1] < near[0] ? 1 : 0;
        for (int k : {1 - first, first}) {
            if (!hit[k]) continue;
            stack[top] = children[k];
            entry[top++] = near[k];
        }
    }
    return best;
}

}  // namespace

// Solves for the barycentric coordinates u and v, then for t. For corners (0,0,0), (1,0,0),
// (0,1,0), origin (0.25, 0.25, -1) and direction (0,0,1), the determinant is -1, u and v are 0.25,
// t is 1 and the point is (0.25, 0.25, 0).
bool Raycasting::rayIntersectsTriangle2(Vector3 rayOrigin, Vector3 rayVector, Vector3 vertex0, Vector3 vertex1,
                                        Vector3 vertex2, Vector3& IntersectionPoint) {
    IntersectionPoint = Vector3::zero;
    const Vector3 edge1 = vertex1 - vertex0;
    const Vector3 edge2 = vertex2 - vertex0;
    const Vector3 h = Vector3::Cross(rayVector, edge2);
    const float det = Vector3::Dot(edge1, h);
    if (static_cast<double>(det) > -EPSILON2 && static_cast<double>(det) < EPSILON2) return false;
    const float f = 1.0f / det;
    const Vector3 s = rayOrigin - vertex0;
    const float u = f * Vector3::Dot(s, h);
    if (u < 0.0f || u > 1.0f) return false;
    const Vector3 q = Vector3::Cross(s, edge1);
    const float v = f * Vector3::Dot(rayVector, q);
    if (v < 0.0f || u + v > 1.0f) return false;
    const float t = f * Vector3::Dot(edge2, q);
    // Negated so that a NaN t is rejected too; NaN passes the range tests on u and v above.
    if (!(static_cast<double>(t) > EPSILON2)) return false;
    IntersectionPoint = rayOrigin + rayVector * t;
    return true;
}

bool Raycasting::cast(const ObjectsManager::Objects& obj, Vector3 origin, Vector3 dir,
                      std::span<const Vector3> verts2, std::span<const Vector3> norms2,
                      std::span<const std::uint32_t> tris, std::span<const Color> colors, RayHit& hit,
                      const TriangleTree* tree) {
    Target target;
    target.active = obj.active;
    // An object without a node keeps the default scale of one.
    if (const Node* node = obj.node.get()) target.scale = node->transform().localScale();
    target.mask_hidden = hide_mask && hide_mask();
    return cast(target, origin, dir, verts2, norms2, tris, colors, hit, tree);
}

bool Raycasting::cast(const Target& target, Vector3 origin, Vector3 dir, std::span<const Vector3> verts2,
                      std::span<const Vector3> norms2, std::span<const std::uint32_t> tris,
                      std::span<const Color> colors, RayHit& hit, const TriangleTree* tree) {
    // Cleared before any early return, so no result of an earlier cast survives a miss.
    hit = {};
    if (!target.active) return false;
    if (norms2.size() < verts2.size())
        return refuse(std::to_string(norms2.size()) + " normals for " + std::to_string(verts2.size()) + " vertices",
                      hit);
    if (target.mask_hidden && colors.size() < verts2.size())
        return refuse(std::to_string(colors.size()) + " colours for " + std::to_string(verts2.size()) + " vertices",
                      hit);
    const Vector3 s = target.scale;
    const Query q{origin, dir, verts2, norms2, tris, colors, target.mask_hidden,
                  s.x == 1.0f && s.y == 1.0f && s.z == 1.0f, s};
    const std::size_t triangleCount = tris.size() / 3;
    Best best;
    if (tree) {
        // Only the counts are compared. A tree over the same number of vertices at older positions
        // passes, so refitting it after vertices move is up to the caller.
        if (tree->vertexCount() != verts2.size() || tree->triangleCount() != triangleCount)
            return refuse("the ray tree was built for other arrays", hit);
        best = walk(q, *tree);
    } else {
        best = scan(q, triangleCount);
    }
    if (best.triangle < 0) return false;
    hit = {best.point, best.normal};
    return true;
}

void Raycasting::registerService() {
    // The service has its own hit type, so the result is copied across; on a miss that writes
    // zeros. No tree is passed, so these casts take the scan path.
    SculptingServices::instance().cast = [](const ObjectsManager::Objects& obj, Vector3 origin, Vector3 dir,
                                            std::span<const Vector3> verts2, std::span<const Vector3> norms2,
                                            std::span<const std::uint32_t> tris, std::span<const Color> colors,
                                            morvane::RayHit& out) {
        RayHit hit;
        const bool found = cast(obj, origin, dir, verts2, norms2, tris, colors, hit);
        out.point = hit.point;
        out.normal = hit.normal;
        return found;
    };
}

}  // namespace morvane

/*
 * Sorts a mesh's triangles into a binary tree of boxes, so that a cast looks only at those near
 * its path. The constructor copies the geometry and build() halves order_ recursively, each leaf
 * owning a run of it. visit() walks the tree roughly nearest first and hands triangles to a
 * callback whose return value becomes the new reach; raycast() is such a callback with an exact
 * ray test. Distances count in lengths of the given direction, which need not be a unit vector.
 */
#include "platform/physics/TriangleBvh.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace morvane {
namespace {

constexpr std::uint32_t kLeafSize = 4;

// Entry distance of the ray into the box within [0, maxT], or nothing.
std::optional<float> enter(Vector3 origin, Vector3 direction, Vector3 min, Vector3 max, float maxT) {
    // Starting at 0 makes an origin inside the box enter at once and rules out boxes behind it.
    float near = 0.0f, far = maxT;
    for (int axis = 0; axis < 3; ++axis) {
        const float o = origin[axis], d = direction[axis];
        // A ray parallel to these two planes either lies between them throughout or misses.
        // Dividing would give 0 / 0 for an origin on a plane.
        if (d == 0.0f) {
            if (o < min[axis] || o > max[axis]) return std::nullopt;
            continue;
        }
        float t0 = (min[axis] - o) / d, t1 = (max[axis] - o) / d;
        // A negative direction meets the max plane first.
        if (t0 > t1) std::swap(t0, t1);
        near = std::max(near, t0);
        far = std::min(far, t1);
        if (near > far) return std::nullopt;
    }
    return near;
}

}  // namespace

// Indices left over after the last full triangle are dropped: 8 indices make 2 triangles. Without
// triangles no node is made, which the other methods check for.
TriangleBvh::TriangleBvh(std::span<const Vector3> positions, std::span<const std::uint32_t> triangles)
    : positions_(positions.begin(), positions.end()),
      triangles_(triangles.begin(), triangles.begin() + std::ptrdiff_t(triangles.size() / 3 * 3)) {
    const auto count = std::uint32_t(triangleCount());
    if (count == 0) return;
    order_.resize(count);
    // Building permutes this list, not the triangles, so the numbers reported to callers still
    // match the given index order.
    std::iota(order_.begin(), order_.end(), 0u);
    std::vector<Vector3> centroids(count);
    for (std::uint32_t t = 0; t < count; ++t) centroids[t] = (corner(int(t), 0) + corner(int(t), 1) + corner(int(t), 2)) / 3.0f;
    // Every leaf holds at least one triangle, so a tree over n triangles has at most 2n - 1 nodes.
    nodes_.reserve(std::size_t(count) * 2);
    nodes_.push_back({});
    build(0, 0, count, centroids);
}

// Fills node `index` with the triangles order_[begin, end).
void TriangleBvh::build(std::uint32_t index, std::uint32_t begin, std::uint32_t end,
                                 std::vector<Vector3>& centroids) {
    Vector3 min = corner(int(order_[begin]), 0), max = min;
    Vector3 cmin = centroids[order_[begin]], cmax = cmin;
    for (std::uint32_t i = begin; i < end; ++i) {
        for (int c = 0; c < 3; ++c) {
            min = Vector3::Min(min, corner(int(order_[i]), c));
            max = Vector3::Max(max, corner(int(order_[i]), c));
        }
        cmin = Vector3::Min(cmin, centroids[order_[i]]);
        cmax = Vector3::Max(cmax, centroids[order_[i]]);
    }
    nodes_[index].min = min;
    nodes_[index].max = max;
    const Vector3 spread = cmax - cmin;
    const int axis = spread.x >= spread.y && spread.x >= spread.z ? 0 : (spread.y >= spread.z ? 1 : 2);
    // When the centroids coincide on every axis no split can separate them, so such a leaf may
    // exceed kLeafSize.
    if (end - begin <= kLeafSize || spread[axis] <= 0.0f) {
        nodes_[index].first = begin;
        nodes_[index].count = end - begin;
        return;
    }
    const std::uint32_t middle = begin + (end - begin) / 2;
    // Splitting at the median needs no full sort and keeps both halves non-empty, and the depth
    // logarithmic: 10 triangles become 5 and 5.
    std::nth_element(order_.begin() + begin, order_.begin() + middle, order_.begin() + end,
                     [&](std::uint32_t a, std::uint32_t b) { return centroids[a][axis] < centroids[b][axis]; });
    // The children are allocated side by side before either is built, so first alone locates both.
    // A count of 0 marks an inner node.
    const auto left = std::uint32_t(nodes_.size());
    nodes_.push_back({});
    nodes_.push_back({});
    nodes_[index].first = left;
    nodes_[index].count = 0;
    build(left, begin, middle, centroids);
    build(left + 1, middle, end, centroids);
}

// The root's box covers just the vertices that triangles use, in the space of the given positions.
Bounds TriangleBvh::bounds() const {
    if (nodes_.empty()) return Bounds();
    return Bounds::FromMinMax(nodes_[0].min, nodes_[0].max);
}

// The callback gets a triangle and the current reach, and must return that reach unchanged or a
// shorter one. Boxes are grown by margin on every side, so triangles that are not touched can be
// passed too.
void TriangleBvh::visit(Vector3 origin, Vector3 direction, float margin, float maxT,
                        const std::function<float(int, float)>& onTriangle) const {
    if (nodes_.empty()) return;
    const Vector3 grow(margin, margin, margin);
    struct Pending {
        std::uint32_t node;
        float t;
    };
    std::vector<Pending> stack;
    if (auto t = enter(origin, direction, nodes_[0].min - grow, nodes_[0].max + grow, maxT)) stack.push_back({0, *t});
    while (!stack.empty()) {
        const Pending top = stack.back();
        stack.pop_back();
        // The reach may have shrunk since this node was pushed: one entered at 7 is dropped once a
        // hit at 5 is known.
        if (top.t > maxT) continue;
        const Node& node = nodes_[top.node];
        if (node.count > 0) {
            // Each triangle sees the reach left by the one before it.
            for (std::uint32_t i = node.first; i < node.first + node.count; ++i) maxT = onTriangle(int(order_[i]), maxT);
            continue;
        }
        const auto a = enter(origin, direction, nodes_[node.first].min - grow, nodes_[node.first].max + grow, maxT);
        const auto b = enter(origin, direction, nodes_[node.first + 1].min - grow, nodes_[node.first + 1].max + grow, maxT);
        // Push the farther child first so the nearer one is taken next.
        if (a && b) {
            const bool aFirst = *a <= *b;
            stack.push_back(aFirst ? Pending{node.first + 1, *b} : Pending{node.first, *a});
            stack.push_back(aFirst ? Pending{node.first, *a} : Pending{node.first + 1, *b});
        } else if (a) {
            stack.push_back({node.first, *a});
        } else if (b) {
            stack.push_back({node.first + 1, *b});
        }
    }
}

std::optional<TriangleBvh::Hit> TriangleBvh::raycast(Vector3 origin, Vector3 direction, float maxT) const {
    std::optional<Hit> best;
    visit(origin, direction, 0.0f, maxT, [&](int triangle, float limit) {
        const Vector3 a = corner(triangle, 0);
        const Vector3 e1 = corner(triangle, 1) - a, e2 = corner(triangle, 2) - a;
        // Moller-Trumbore; det > 0 exactly when the ray meets the front face.
        const Vector3 p = Vector3::Cross(direction, e2);
        const float det = Vector3::Dot(e1, p);
        // Also turns away edge-on and degenerate triangles, whose det is 0, before the division.
        if (!(det > 0.0f)) return limit;
        const float inverse = 1.0f / det;
        const Vector3 s = origin - a;
        const float u = Vector3::Dot(s, p) * inverse;
        // u and v are the weights of corners 1 and 2; rays through an edge still count as hits.
        if (u < 0.0f || u > 1.0f) return limit;
        const Vector3 q = Vector3::Cross(s, e1);
        const float v = Vector3::Dot(direction, q) * inverse;
        if (v < 0.0f || u + v > 1.0f) return limit;
        const float t = Vector3::Dot(e2, q) * inverse;
        // With an endless reach, t > limit cannot catch an infinite t from a tiny det, nor a NaN,
        // hence the extra test.
        if (t < 0.0f || t > limit || !std::isfinite(t)) return limit;
        best = Hit{t, triangle};
        return t;
    });
    return best;
}

}  // namespace morvane

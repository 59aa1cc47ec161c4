#pragma once
// A bounding-volume tree over a triangle soup for ray queries: top-down median split on the
// longest axis of the centroids, at most 4 triangles a leaf, built in O(n log n). Ray casts cost
// about O(log n) for a well-spread mesh.

#include "platform/base/Bounds.h"
#include "platform/base/Vector3.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace morvane {

class TriangleBvh {
public:
    struct Hit {
        float t;       // ray parameter: origin + direction * t
        int triangle;
    };

    TriangleBvh() = default;
    // Copies the geometry; indices must point into `positions` and come in threes.
    TriangleBvh(std::span<const Vector3> positions, std::span<const std::uint32_t> triangles);

    bool empty() const { return nodes_.empty(); }
    std::size_t triangleCount() const { return triangles_.size() / 3; }
    Vector3 corner(int triangle, int corner) const { return positions_[triangles_[std::size_t(triangle) * 3 + corner]]; }
    Bounds bounds() const;

    // Nearest front face ((b - a) x (c - a) towards the ray's origin) crossed by the ray within
    // [0, maxT]. The direction need not be unit length; t is in its units.
    std::optional<Hit> raycast(Vector3 origin, Vector3 direction, float maxT) const;

    // Calls onTriangle(triangle, maxT) for the triangles whose boxes, grown by `margin`, the ray
    // crosses within [0, maxT], nearest boxes first. It returns the new maxT (the one it got when it
    // found nothing nearer), so boxes past a found hit are skipped.
    void visit(Vector3 origin, Vector3 direction, float margin, float maxT,
               const std::function<float(int triangle, float maxT)>& onTriangle) const;

private:
    struct Node {
        Vector3 min, max;
        std::uint32_t first;  // leaf: first entry in order_; inner: index of the left child
        std::uint32_t count;  // leaf: triangle count; 0 for inner nodes (right child = left + 1)
    };

    void build(std::uint32_t index, std::uint32_t begin, std::uint32_t end, std::vector<Vector3>& centroids);

    std::vector<Vector3> positions_;
    std::vector<std::uint32_t> triangles_;
    std::vector<std::uint32_t> order_;
    std::vector<Node> nodes_;
};

}  // namespace morvane

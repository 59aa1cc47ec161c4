#pragma once
// The first dynamic-topology step, kept as a job that nothing starts: every edge longer than
// `threeshold` on a triangle with a brushed corner is filed, and each filed edge shared by
// exactly two triangles whose ends are still free in this pass is split at its midpoint, the
// two triangles becoming four. The ends and the new vertex are painted yellow to show what the
// step touched; the new vertex's normal is the normalised mean of the ends'. O(brushed
// triangles · log).

#include "core/ThreadedJob.h"
#include "meshops/TriangleEdges.h"
#include "platform/base/Color.h"
#include "platform/base/Vector3.h"

#include <cstdint>
#include <map>
#include <vector>

namespace morvane {

class DynameshJob_legacy_old final : public ThreadedJob {
public:
    /// One triangle of a filed edge: its corners in the edge's order and the edge's length.
    struct triangle {
        TriangleEdge corners;
        float edgeLength = 0.0f;
    };

    static constexpr Color kTouched{1.0f, 0.92156863f, 0.015686275f, 1.0f};

    float threeshold = 0.1f;
    std::vector<Vector3> verts;
    std::vector<Vector3> norms;
    std::vector<Color> cols;
    /// The corner list, replaced by the result when something changed.
    std::vector<std::uint32_t> tris;
    /// Per mirror copy, the brushed vertex ids and how many of them are valid.
    std::vector<std::vector<int>> foundverts;
    std::vector<int> found_verts_count;
    /// Something changed.
    bool newVertices = false;
    /// Filed edges: first vertex, then second vertex, to the triangles along them.
    std::map<std::uint32_t, std::map<std::uint32_t, std::vector<triangle>>> edges;

    /// Files `t` under its edge: in the list already filed as (a, b) or (b, a), else in a new
    /// one under (a, b); not beside a triangle it shares a corner with.
    void addEdge(std::uint32_t a, std::uint32_t b, const triangle& t);
    static bool sameTri(const triangle& a, const triangle& b);

protected:
    void ThreadFunction(std::stop_token stop) override;

private:
    void sundiv();
};

}  // namespace morvane

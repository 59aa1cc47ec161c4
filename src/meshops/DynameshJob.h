#pragma once
// One dynamic-topology step around the brushed vertices: edges that grew past the target
// length are split at their midpoints, each split turning the edge's two triangles into four;
// edges that shrank well below it are recognised as collapse candidates and left alone. Started
// and joined at once by Dynamesh; O(brushed edges) after an O(n) edge map.
//
// A split rewrites the two
// triangles it replaces in place, so the result never keeps a triangle under the new ones.

#include "core/ThreadedJob.h"
#include "meshops/TriangleEdges.h"
#include "platform/base/Color.h"
#include "platform/base/Vector3.h"

#include <cstdint>
#include <map>
#include <unordered_map>
#include <vector>

namespace morvane {

class DynameshJob final : public ThreadedJob {
public:
    using edge = TriangleEdge;
    using EdgeMap = std::unordered_map<std::uint64_t, edge>;
    using EdgesOfVerts = std::unordered_map<int, std::vector<edge>>;
    using CornerMap = std::unordered_map<int, std::vector<int>>;

    // Inputs.
    std::vector<std::uint32_t> triangles;
    std::vector<Vector3> verts;
    std::vector<Color> colors;
    std::vector<float> gloss;
    std::vector<float> metal;
    /// The brushed vertices (key = value = vertex index); new midpoints join it.
    std::map<int, int> found_verts_dynamesh;
    float average_edge_length = 0.15f;
    bool global_split = true;
    bool global_collapse = true;

    // Working state, handed back with the results.
    float threshold = 0.0f;
    EdgeMap edges_list;
    EdgesOfVerts edges_of_verts;
    CornerMap triangles_indexes_list;

    // Results.
    std::vector<std::uint32_t> new_tris;
    std::vector<Vector3> newVerts;
    std::vector<Color> newCols;
    std::vector<float> newGloss;
    std::vector<float> newMetal;
    float time_to_map_edges = 0.0f;
    float time_to_proccess_edges = 0.0f;

    /// Files the triangle at corner offset `x` in the maps (its corners, when `map_vertices`).
    void map_triangle(int x, bool map_vertices);

    /// For an edge of length f in a triangle whose other edges are g and h: it is short enough
    /// to collapse, or long enough to split, against `threshold` and `average_edge_length`.
    bool isCollapseCandidate(float f, float g, float h) const;
    bool isSplitCandidate(float f, float g, float h) const;

protected:
    void ThreadFunction(std::stop_token stop) override;

private:
    void split(const edge& e, const edge& twin);
};

}  // namespace morvane

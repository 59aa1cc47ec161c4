#pragma once
// An earlier dynamic-topology step, kept as a job that nothing starts: one pass over the whole
// mesh in which each untouched triangle collapses its shortest edge when that is below half the
// target length, or else splits its longest edge when that reaches the target, together with
// the triangle across the edge. Then the corner list is rebuilt without the replaced triangles
// and the vertices are compacted in order of first use. At most 100000 splits per run. About
// O(n log n).
//
// Half-edges are keyed by their vertex pair packed into one integer. The brushed vertices of
// `found_verts_dynamesh` are not read by the step; the job renumbers them with the vertices.

#include "core/ThreadedJob.h"
#include "meshops/TriangleEdges.h"
#include "platform/base/Color.h"
#include "platform/base/Vector3.h"

#include <cstdint>
#include <set>
#include <unordered_map>
#include <vector>

namespace morvane {

class DynameshJob_legacy final : public ThreadedJob {
public:
    using edge = TriangleEdge;

    // Inputs.
    std::vector<std::uint32_t> triangles;
    std::vector<Vector3> verts;
    std::vector<Color> colors;
    std::vector<float> gloss;
    std::vector<float> metal;
    float average_edge_length = 0.1f;
    /// Set to average_edge_length x 0.5 when the job runs.
    float threshold = 0.02f;
    /// The brushed vertices; rewritten to the surviving ones' new numbers.
    std::set<int> found_verts_dynamesh;

    // Working state.
    std::unordered_map<std::uint64_t, edge> edges_list;
    std::unordered_map<std::uint32_t, std::vector<int>> triangles_indexes_list;
    std::vector<Vector3> new_verts;
    std::vector<Color> new_colors;
    std::vector<float> new_gloss;
    std::vector<float> new_metal;
    std::vector<std::uint32_t> new_triangles;

    // Results: the corner list and the compacted vertex arrays.
    std::vector<std::uint32_t> new_tris;
    std::vector<Vector3> newVerts;
    std::vector<Color> newCols;
    std::vector<float> newGloss;
    std::vector<float> newMetal;

    /// The index of the smallest (largest) of the three values, the last one among equals.
    static int IndexOfMin(const float (&values)[3]);
    static int IndexOfMax(const float (&values)[3]);

protected:
    void ThreadFunction(std::stop_token stop) override;

private:
    void map_triangle(int x, bool map_vertices);
    /// Appends the midpoint of vertices a and b with its attributes and returns its id.
    std::uint32_t addMidpoint(std::uint32_t a, std::uint32_t b);
    void collapse(const edge& e, const edge& twin, std::uint32_t m);
    void split(const edge& e, const edge& twin, std::uint32_t m);
    void compact();

    std::vector<bool> touched_;
    std::vector<bool> deleted_;
};

}  // namespace morvane

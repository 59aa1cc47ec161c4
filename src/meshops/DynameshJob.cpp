/*
 * Maps the directed edges of the input triangles, then walks the edges that leave each brushed
 * vertex and splits the long ones. `triangles` and the maps keep describing the input during the
 * whole run, while `new_tris` takes the rewrites, so a triangle may be split at most once; the
 * `changed` set in ThreadFunction ensures that.
 */
#include "meshops/DynameshJob.h"

#include "platform/base/Stopwatch.h"

#include <set>
#include <stdexcept>

namespace morvane {

namespace {

// An attribute array shorter than the vertex list gives the fallback instead of an out-of-range
// read.
template <class T>
T average(const std::vector<T>& values, std::uint32_t a, std::uint32_t b, T fallback) {
    return a < values.size() && b < values.size() ? (values[a] + values[b]) * 0.5f : fallback;
}

}  // namespace

bool DynameshJob::isCollapseCandidate(float f, float g, float h) const {
    return f <= threshold / 1.1f && f <= g && f <= h;
}

// The edge must be the longest of its triangle, ties included. With a target of 0.15 the threshold
// is 0.075, so the last test asks for more than 0.1575: an edge of 0.155 stays and one of 0.16 is
// split.
bool DynameshJob::isSplitCandidate(float f, float g, float h) const {
    return f > average_edge_length && f >= g && f >= h && threshold < f / 2.1f;
}

// Edges are filed by direction, a to b, so the neighbour across an edge is found under b to a.
void DynameshJob::map_triangle(int x, bool map_vertices) {
    if (map_vertices)
        for (int c = 0; c < 3; ++c) triangles_indexes_list[int(triangles[x + c])].push_back(x + c);
    for (const edge& e : triangleEdges(x)) {
        edges_list[edgeKey(triangles[e.index1], triangles[e.index2])] = e;
        edges_of_verts[int(triangles[e.index1])].push_back(e);
    }
}

void DynameshJob::split(const edge& e, const edge& twin) {
    // The corners are read before their slots are overwritten. Triangles (0, 1, 2) and (1, 0, 3)
    // split along 0-1 with midpoint 4 become (0, 4, 2) and (1, 4, 3), and (4, 1, 2) and (4, 0, 3)
    // are appended.
    const std::uint32_t a = new_tris[e.index1], b = new_tris[e.index2], c = new_tris[e.index3];
    const std::uint32_t opposite = new_tris[twin.index3];
    const auto m = std::uint32_t(newVerts.size());
    newVerts.push_back((newVerts[a] + newVerts[b]) * 0.5f);
    newCols.push_back(average(newCols, a, b, Color::white));
    newGloss.push_back(average(newGloss, a, b, 0.5f));
    newMetal.push_back(average(newMetal, a, b, 0.0f));
    found_verts_dynamesh[int(m)] = int(m);
    // The two old triangles become (A, M, C) and (B, M, C'); (M, B, C) and (M, A, C') are new.
    new_tris[e.index2] = m;
    new_tris[twin.index2] = m;
    for (const std::uint32_t v : {m, b, c, m, a, opposite}) new_tris.push_back(v);
}

void DynameshJob::ThreadFunction(std::stop_token stop) {
    Stopwatch watch;
    threshold = average_edge_length * 0.5f;
    new_tris = triangles;
    newVerts = verts;
    newCols = colors;
    newGloss = gloss;
    newMetal = metal;
    for (const std::uint32_t v : triangles)
        if (v >= verts.size()) throw std::out_of_range("a triangle names a vertex that does not exist");
    edges_list.clear();
    edges_of_verts.clear();
    triangles_indexes_list.clear();
    for (int x = 0; x + 2 < int(triangles.size()); x += 3) map_triangle(x, true);
    time_to_map_edges = float(watch.elapsedMilliseconds());

    std::set<int> changed;  // triangles (first corner offsets) split in this step
    // A snapshot, because split adds midpoints to the map while the loop below runs.
    std::vector<int> brushed;
    for (const auto& [v, unused] : found_verts_dynamesh) brushed.push_back(v);
    for (const int v : brushed) {
        if (stop.stop_requested()) return;
        const auto found = edges_of_verts.find(v);
        if (found == edges_of_verts.end()) continue;
        for (const edge& e : found->second) {
            if (changed.count(e.triangle_index)) continue;
            // Input indices are still valid in newVerts, since midpoints are only appended.
            const Vector3 A = newVerts[triangles[e.index1]], B = newVerts[triangles[e.index2]],
                          C = newVerts[triangles[e.index3]];
            const float f = (A - B).magnitude(), g = (B - C).magnitude(), h = (C - A).magnitude();
            const bool collapse = global_collapse && isCollapseCandidate(f, g, h);
            const bool splits = isSplitCandidate(f, g, h);
            if (splits && !global_split) continue;
            const auto twin = edges_list.find(edgeKey(triangles[e.index2], triangles[e.index1]));
            // A border edge has no twin, and without a second triangle it is left alone.
            if (twin == edges_list.end() || twin->second.triangle_index == e.triangle_index) continue;
            // Collapse candidates are recognised but not carried out.
            if (!splits || collapse || changed.count(twin->second.triangle_index)) continue;
            changed.insert(e.triangle_index);
            changed.insert(twin->second.triangle_index);
            split(e, twin->second);
        }
    }
    time_to_proccess_edges = float(watch.elapsedMilliseconds()) - time_to_map_edges;
}

}  // namespace morvane

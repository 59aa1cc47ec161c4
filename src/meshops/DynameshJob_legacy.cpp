/*
 * Makes one pass over the input triangles, collapsing or splitting an edge together with the
 * triangle across it, and ends with compact, which builds the results. Replaced triangles stay in
 * `new_triangles` and are only marked in `deleted_`, so corner offsets held in the maps stay valid
 * during the pass. `touched_` bars a triangle from being changed a second time as the owner or the
 * twin of an edge, though a nearby collapse can still move its corners.
 */
#include "meshops/DynameshJob_legacy.h"

#include <algorithm>
#include <stdexcept>

namespace morvane {

namespace {

constexpr int kMaxSplits = 100000;

// Only grows an array; addMidpoint and compact index the attributes by vertex id without a check
// of their own.
template <class T>
void padTo(std::vector<T>& values, std::size_t size, T fill) {
    if (values.size() < size) values.resize(size, fill);
}

}  // namespace

// With {0.2, 0.1, 0.1} the result is 2, because `<=` lets a later equal value win.
int DynameshJob_legacy::IndexOfMin(const float (&values)[3]) {
    int best = 0;
    for (int i = 1; i < 3; ++i)
        if (values[i] <= values[best]) best = i;
    return best;
}

int DynameshJob_legacy::IndexOfMax(const float (&values)[3]) {
    int best = 0;
    for (int i = 1; i < 3; ++i)
        if (values[i] >= values[best]) best = i;
    return best;
}

// Reads the current corners, so calling it again after a collapse files the edges under the new
// vertex ids. `map_vertices` is false then, as the corners are already listed and would be added
// twice.
void DynameshJob_legacy::map_triangle(int x, bool map_vertices) {
    if (map_vertices)
        for (int c = 0; c < 3; ++c) triangles_indexes_list[new_triangles[x + c]].push_back(x + c);
    for (const edge& e : triangleEdges(x)) edges_list[edgeKey(new_triangles[e.index1], new_triangles[e.index2])] = e;
}

std::uint32_t DynameshJob_legacy::addMidpoint(std::uint32_t a, std::uint32_t b) {
    new_verts.push_back(new_verts[a] + (new_verts[b] - new_verts[a]) * 0.5f);
    new_colors.push_back(new_colors[a] + (new_colors[b] - new_colors[a]) * 0.5f);
    new_gloss.push_back(new_gloss[a] + (new_gloss[b] - new_gloss[a]) * 0.5f);
    new_metal.push_back(new_metal[a] + (new_metal[b] - new_metal[a]) * 0.5f);
    return std::uint32_t(new_verts.size() - 1);
}

void DynameshJob_legacy::collapse(const edge& e, const edge& twin, std::uint32_t m) {
    const std::uint32_t a = new_triangles[e.index1], b = new_triangles[e.index2];
    const std::uint32_t c = new_triangles[e.index3], d = new_triangles[twin.index3];
    // Gathers every corner that names either end, so that all the triangles around the edge move
    // to m and no gap opens.
    std::vector<int> moved = triangles_indexes_list[a];
    const std::vector<int>& fromB = triangles_indexes_list[b];
    moved.insert(moved.end(), fromB.begin(), fromB.end());
    for (const int corner : moved) new_triangles[corner] = m;  // the edge's two triangles degenerate
    triangles_indexes_list.erase(a);
    triangles_indexes_list.erase(b);
    triangles_indexes_list[m] = moved;
    // Edges around the merged vertex have new keys and must be filed again for later lookups.
    // Touched triangles are left out, which includes the two that just degenerated. Corner 7, for
    // example, belongs to triangle 2, whose first corner is 6.
    for (const std::uint32_t around : {m, c, d})
        for (const int corner : std::vector<int>(triangles_indexes_list[around]))
            if (!touched_[corner / 3]) map_triangle(corner - corner % 3, false);
    deleted_[e.triangle_index / 3] = deleted_[twin.triangle_index / 3] = true;
}

void DynameshJob_legacy::split(const edge& e, const edge& twin, std::uint32_t m) {
    const std::uint32_t a = new_triangles[e.index1], b = new_triangles[e.index2];
    const std::uint32_t c = new_triangles[e.index3], d = new_triangles[twin.index3];
    // With a = 0, b = 1, c = 2, d = 3 and m = 4 this gives (0, 4, 2), (4, 1, 2), (1, 4, 3) and (4,
    // 0, 3), which keeps the winding of (0, 1, 2) and (1, 0, 3).
    const std::uint32_t added[4][3] = {{a, m, c}, {m, b, c}, {b, m, d}, {m, a, d}};
    for (const auto& triangle : added) {
        const int x = int(new_triangles.size());
        new_triangles.insert(new_triangles.end(), std::begin(triangle), std::end(triangle));
        // The new triangles count as touched, so a neighbour that finds one across its edge leaves
        // it alone. They are mapped all the same, because a later collapse has to find their
        // corners.
        touched_.push_back(true);
        deleted_.push_back(false);
        map_triangle(x, true);
    }
    deleted_[e.triangle_index / 3] = deleted_[twin.triangle_index / 3] = true;
}

void DynameshJob_legacy::compact() {
    new_tris.clear();
    for (std::size_t t = 0; t < deleted_.size(); ++t)
        if (!deleted_[t]) new_tris.insert(new_tris.end(), new_triangles.begin() + 3 * t, new_triangles.begin() + 3 * t + 3);
    // Signed 64-bit entries leave -1 free to mean "not used yet" beside every 32-bit id. Corners
    // 7, 2, 9, 2 become 0, 1, 2, 1, and vertices that no kept triangle names are dropped.
    std::vector<std::int64_t> renumbered(new_verts.size(), -1);
    newVerts.clear();
    newCols.clear();
    newGloss.clear();
    newMetal.clear();
    for (std::uint32_t& corner : new_tris) {
        if (renumbered[corner] < 0) {
            renumbered[corner] = std::int64_t(newVerts.size());
            newVerts.push_back(new_verts[corner]);
            newCols.push_back(new_colors[corner]);
            newGloss.push_back(new_gloss[corner]);
            newMetal.push_back(new_metal[corner]);
        }
        corner = std::uint32_t(renumbered[corner]);
    }
    std::set<int> brushed;
    // Ids that are negative, out of range or no longer used, such as the ends of a collapsed edge,
    // drop out.
    for (const int v : found_verts_dynamesh)
        if (v >= 0 && std::size_t(v) < renumbered.size() && renumbered[v] >= 0) brushed.insert(int(renumbered[v]));
    found_verts_dynamesh = std::move(brushed);
    new_verts = newVerts;
    new_colors = newCols;
    edges_list.clear();
    triangles_indexes_list.clear();
}

void DynameshJob_legacy::ThreadFunction(std::stop_token stop) {
    edges_list.clear();
    triangles_indexes_list.clear();
    threshold = average_edge_length * 0.5f;
    new_verts = verts;
    new_colors = colors;
    new_gloss = gloss;
    new_metal = metal;
    padTo(new_colors, new_verts.size(), Color::white);
    padTo(new_gloss, new_verts.size(), 0.5f);
    padTo(new_metal, new_verts.size(), 0.0f);
    // One or two leftover corners at the end are cut off: 8 corners become 6.
    new_triangles.assign(triangles.begin(), triangles.end() - triangles.size() % 3);
    const int inputTriangles = int(new_triangles.size() / 3);
    for (const std::uint32_t v : new_triangles)
        if (v >= new_verts.size()) throw std::out_of_range("a triangle names a vertex that does not exist");
    touched_.assign(std::size_t(inputTriangles), false);
    deleted_.assign(std::size_t(inputTriangles), false);
    for (int x = 0; x < 3 * inputTriangles; x += 3) map_triangle(x, true);

    int splits = 0;
    for (int t = 0; t < inputTriangles && splits <= kMaxSplits; ++t) {
        // A stopped run returns before compact, so the result arrays are not written.
        if (stop.stop_requested()) return;
        if (touched_[t]) continue;
        const int x = 3 * t;
        const Vector3 p[3] = {new_verts[new_triangles[x]], new_verts[new_triangles[x + 1]], new_verts[new_triangles[x + 2]]};
        // The order must match triangleEdges(x), because the index of the chosen length also picks
        // the edge there.
        const float lengths[3] = {(p[0] - p[1]).magnitude(), (p[1] - p[2]).magnitude(), (p[2] - p[0]).magnitude()};
        const int shortest = IndexOfMin(lengths), longest = IndexOfMax(lengths);
        // Collapsing wins when both apply. With a target of 0.1 the threshold is 0.05: sides 0.04,
        // 0.12, 0.12 collapse the first, 0.06, 0.08, 0.12 split the last, and 0.06, 0.08, 0.09 are
        // left alone.
        const bool collapses = lengths[shortest] < threshold;
        const bool splits_ = lengths[longest] >= average_edge_length && lengths[longest] * 0.5f >= threshold;
        if (!collapses && !splits_) continue;
        const edge e = triangleEdges(x)[collapses ? shortest : longest];
        const std::uint32_t a = new_triangles[e.index1], b = new_triangles[e.index2];
        const auto own = edges_list.find(edgeKey(a, b));
        const auto across = edges_list.find(edgeKey(b, a));
        if (own == edges_list.end() || across == edges_list.end()) continue;
        // A copy, because the map entry is erased below before the twin is used.
        const edge twin = across->second;
        if (twin.triangle_index == x || touched_[twin.triangle_index / 3]) continue;
        const std::uint32_t m = addMidpoint(a, b);
        // Marked before collapse runs, which files only untouched triangles again.
        touched_[t] = touched_[twin.triangle_index / 3] = true;
        edges_list.erase(own);
        edges_list.erase(edgeKey(b, a));
        if (collapses) {
            collapse(e, twin, m);
        } else {
            split(e, twin, m);
            ++splits;
        }
    }
    compact();
}

}  // namespace morvane

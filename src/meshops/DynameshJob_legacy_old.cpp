/*
 * Collects the brushed vertices, files the long edges of the triangles around them, then splits
 * the filed edges in a second pass over the nested map. That pass goes by vertex number, so when
 * two edges compete for a vertex the one met first in that order gets it.
 */
#include "meshops/DynameshJob_legacy_old.h"

#include <algorithm>
#include <set>
#include <stdexcept>

namespace morvane {

// Compares corner offsets, not vertex ids. Triangle 0 owns offsets 0 to 2 and triangle 1 owns 3 to
// 5, so neighbours that share vertices still count as different.
bool DynameshJob_legacy_old::sameTri(const triangle& a, const triangle& b) {
    const int x[3] = {a.corners.index1, a.corners.index2, a.corners.index3};
    for (const int corner : {b.corners.index1, b.corners.index2, b.corners.index3})
        if (std::find(std::begin(x), std::end(x), corner) != std::end(x)) return true;
    return false;
}

void DynameshJob_legacy_old::addEdge(std::uint32_t a, std::uint32_t b, const triangle& t) {
    // Looks up without creating entries. Trying both directions brings two neighbours that run
    // along the edge in opposite ways into one list.
    const auto filed = [this](std::uint32_t first, std::uint32_t second) -> std::vector<triangle>* {
        const auto at = edges.find(first);
        if (at == edges.end()) return nullptr;
        const auto along = at->second.find(second);
        return along == at->second.end() ? nullptr : &along->second;
    };
    std::vector<triangle>* list = filed(a, b);
    if (!list) list = filed(b, a);
    if (!list) list = &edges[a][b];
    if (!list->empty() && sameTri(list->front(), t)) return;
    list->push_back(t);
}

void DynameshJob_legacy_old::ThreadFunction(std::stop_token) { sundiv(); }

void DynameshJob_legacy_old::sundiv() {
    for (const std::uint32_t v : tris)
        if (v >= verts.size()) throw std::out_of_range("a triangle names a vertex that does not exist");
    std::set<std::uint32_t> brushed;
    for (std::size_t c = 0; c < foundverts.size(); ++c) {
        // A missing or negative count reads as 0, and a count of 5 over 3 ids reads 3.
        const std::size_t count = c < found_verts_count.size() ? std::size_t(std::max(found_verts_count[c], 0)) : 0;
        for (std::size_t i = 0; i < std::min(count, foundverts[c].size()); ++i)
            if (foundverts[c][i] >= 0) brushed.insert(std::uint32_t(foundverts[c][i]));
    }
    if (brushed.empty()) return;
    if (cols.size() < verts.size()) cols.resize(verts.size(), Color::white);

    // Lengths stay squared throughout, also in `edgeLength`: a limit of 0.1 becomes 0.01, and an
    // edge of 0.12 passes with 0.0144.
    const float limit = threeshold * threeshold;
    for (int x = 0; x + 2 < int(tris.size()); x += 3) {
        if (!brushed.count(tris[x]) && !brushed.count(tris[x + 1]) && !brushed.count(tris[x + 2])) continue;
        std::vector<triangle> candidates;
        for (const TriangleEdge& e : triangleEdges(x)) {
            const float squared = (verts[tris[e.index1]] - verts[tris[e.index2]]).sqrMagnitude();
            if (squared > limit) candidates.push_back({e, squared});
        }
        std::stable_sort(candidates.begin(), candidates.end(),
                         [](const triangle& p, const triangle& q) { return p.edgeLength > q.edgeLength; });
        for (const triangle& t : candidates) addEdge(tris[t.corners.index1], tris[t.corners.index2], t);
    }

    std::vector<std::uint32_t> result = tris;
    std::set<std::uint32_t> used;
    for (const auto& [first, seconds] : edges)
        for (const auto& [second, along] : seconds) {
            // Any two edges of a triangle share a vertex, so blocking used ends also keeps a
            // triangle from being split twice. A list of one means a border edge or a neighbour
            // that was not filed.
            if (along.size() != 2 || used.count(first) || used.count(second)) continue;
            used.insert(first);
            used.insert(second);
            cols[first] = cols[second] = kTouched;
            const auto m = std::uint32_t(verts.size());
            verts.push_back((verts[first] + verts[second]) * 0.5f);
            cols.push_back(kTouched);
            // `m` is the vertex count before the push, so this holds only when every vertex had a
            // normal.
            if (norms.size() == m) norms.push_back((norms[first] + norms[second]).normalized());
            for (const triangle& t : along) {
                // (first, m, opposite) in place keeps the winding; (m, second, opposite) is new.
                result[t.corners.index2] = m;
                // Vertex ids come from `tris`, which stays unchanged until the end, because the
                // slot in `result` already holds m.
                result.insert(result.end(), {m, tris[t.corners.index2], tris[t.corners.index3]});
            }
            newVertices = true;
        }
    if (newVertices) tris = std::move(result);
}

}  // namespace morvane

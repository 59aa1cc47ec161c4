/*
 * Edits mask and colour arrays in place, and builds a new mesh when the masked part is deleted.
 * Edits that need only the vertex itself run one lambda per vertex through parallelVertices. Those
 * that look at neighbours go through neighbourPass, which hands a rule the vertex's old alpha and
 * its neighbour average. deleteMasked is the one serial loop, because its new vertex numbers
 * depend on the order in which triangles are visited.
 */
#include "meshops/MaskOps.h"

#include "meshops/ParallelVertices.h"

#include <algorithm>
#include <limits>

namespace morvane {
namespace {

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

std::vector<float> alphas(std::span<const Color> colors) {
    std::vector<float> out(colors.size());
    parallelVertices(colors.size(), [&](std::size_t i) { out[i] = colors[i].a; });
    return out;
}

float neighbourAverage(std::size_t v, std::span<const float> alpha, const MaskOps::Neighbours& neighbours,
                       std::span<const std::uint32_t> triangles) {
    // Starting with the vertex's own alpha and a count of 1 keeps the division valid: a vertex
    // without usable triangles gets its own alpha back. With alpha 1 and a single triangle whose
    // other corners are 0 and 0.5, the result is 1.5 / 3 = 0.5.
    float sum = alpha[v];
    int n = 1;
    if (v < neighbours.count.size() && v < neighbours.indexs.size()) {
        // The stored count may exceed the table's width, so it is capped before indexing the row.
        const int listed = std::min(neighbours.count[v], MaskOps::Neighbours::kColumns);
        for (int j = 0; j < listed; ++j) {
            const int first = neighbours.indexs[v][std::size_t(j)];
            // An entry is the position of a triangle's first corner in the index array, not a
            // triangle number, so all three positions from it must lie inside.
            if (first < 0 || std::size_t(first) + 2 >= triangles.size()) continue;
            for (int k = 0; k < 3; ++k) {
                const std::uint32_t corner = triangles[std::size_t(first + k)];
                // The vertex is a corner of its own triangles and is already in the sum.
                if (corner == v || corner >= alpha.size()) continue;
                sum += alpha[corner];
                ++n;
            }
        }
    }
    return sum / float(n);
}

// One pass over a snapshot of the alphas: alpha = rule(alpha, neighbour average).
template <class Rule>
void neighbourPass(std::span<Color> colors, const MaskOps::Neighbours& neighbours,
                   std::span<const std::uint32_t> triangles, const Rule& rule) {
    // The copy is what lets threads write alphas while others still read their neighbours' old
    // values.
    const std::vector<float> before = alphas(colors);
    parallelVertices(colors.size(), [&](std::size_t v) {
        colors[v].a = rule(before[v], neighbourAverage(v, before, neighbours, triangles));
    });
}

}  // namespace

void MaskOps::flip(std::span<Color> colors) {
    parallelVertices(colors.size(), [&](std::size_t i) { colors[i].a = 1.0f - colors[i].a; });
}

void MaskOps::clear(std::span<Color> colors) {
    parallelVertices(colors.size(), [&](std::size_t i) { colors[i].a = 1.0f; });
}

void MaskOps::sharpen(std::span<Color> colors) {
    parallelVertices(colors.size(), [&](std::size_t i) {
        const float a = colors[i].a;
        // 0.6 becomes 0.8 and 0.5 becomes 0.3, while 0.9 and 0.1 are clamped to 1 and 0.
        colors[i].a = clamp01(a > 0.5f ? a + 0.2f : a - 0.2f);
    });
}

void MaskOps::grow(std::span<Color> colors, const Neighbours& neighbours, std::span<const std::uint32_t> triangles) {
    // Subtracting 1 takes any alpha in 0..1 to 0 after the clamp. The average includes the vertex
    // itself, so a partly masked vertex becomes fully masked even when its neighbours are all
    // free.
    neighbourPass(colors, neighbours, triangles, [](float a, float avg) { return clamp01(avg < 1.0f ? a - 1.0f : a); });
}

void MaskOps::shrink(std::span<Color> colors, const Neighbours& neighbours, std::span<const std::uint32_t> triangles) {
    // A masked vertex with one free corner among six others averages 1/7 and rises to about 0.29.
    // Once the average reaches 0.5, a vertex ends fully free, and one amid full mask stays at 0.
    neighbourPass(colors, neighbours, triangles,
                  [](float a, float avg) { return clamp01(avg > 0.0f ? a + 2.0f * avg : a); });
}

void MaskOps::smooth(std::span<Color> colors, const Neighbours& neighbours, std::span<const std::uint32_t> triangles,
                     int passes) {
    // Each pass takes a fresh snapshot, so a change spreads one ring of neighbours further per
    // pass. A count of zero or below changes nothing.
    for (int pass = 0; pass < passes; ++pass)
        neighbourPass(colors, neighbours, triangles, [](float, float avg) { return avg; });
}

void MaskOps::fill(std::span<Color> colors, std::span<float> gloss, std::span<float> metal, const Fill& f) {
    // A channel whose array does not match the colours in length is skipped silently, even when
    // asked for; this also keeps the indexing below in range.
    const bool doGloss = f.gloss && gloss.size() == colors.size();
    const bool doMetal = f.metal && metal.size() == colors.size();
    parallelVertices(colors.size(), [&](std::size_t i) {
        Color& c = colors[i];
        // Clamping keeps the blend from overshooting the fill. Red 0.2 filled with 1.0 at alpha
        // 0.25 becomes 0.2 + 0.8 * 0.25 = 0.4.
        const float w = clamp01(c.a);
        if (f.color) {
            c.r += (f.paint.r - c.r) * w;
            c.g += (f.paint.g - c.g) * w;
            c.b += (f.paint.b - c.b) * w;
        }
        if (doGloss) gloss[i] += w * (f.glossValue - gloss[i]);
        if (doMetal) metal[i] += w * (f.metalValue - metal[i]);
    });
}

void MaskOps::clearColor(std::span<Color> colors) {
    parallelVertices(colors.size(), [&](std::size_t i) { colors[i] = {1.0f, 1.0f, 1.0f, colors[i].a}; });
}

MaskOps::Kept MaskOps::deleteMasked(std::span<const Vector3> vertices, std::span<const Color> colors,
                                    std::span<const float> gloss, std::span<const float> metal,
                                    std::span<const std::uint32_t> triangles) {
    const std::size_t n = vertices.size();
    // An attribute array of another length counts as absent: without colours nothing is masked,
    // and the kept vertices get the default values below.
    const bool hasColors = colors.size() == n, hasGloss = gloss.size() == n, hasMetal = metal.size() == n;
    constexpr std::uint32_t kUnused = std::numeric_limits<std::uint32_t>::max();
    std::vector<std::uint32_t> remap(n, kUnused);
    Kept kept;
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
        bool keep = true;
        for (std::size_t k = 0; k < 3 && keep; ++k) {
            const std::uint32_t v = triangles[t + k];
            // The range test comes first because it guards the colour lookup.
            keep = v < n && !(hasColors && colors[v].a < 1.0f);
        }
        if (!keep) continue;
        for (std::size_t k = 0; k < 3; ++k) {
            const std::uint32_t v = triangles[t + k];
            // Triangles (5, 2, 7) and (2, 7, 9) map 5, 2, 7, 9 to 0, 1, 2, 3 and come out as (0,
            // 1, 2) and (1, 2, 3). The vertex and its attributes are pushed together, so the four
            // arrays stay parallel.
            if (remap[v] == kUnused) {
                remap[v] = std::uint32_t(kept.vertices.size());
                kept.vertices.push_back(vertices[v]);
                kept.colors.push_back(hasColors ? colors[v] : Color::white);
                kept.gloss.push_back(hasGloss ? gloss[v] : 0.5f);
                kept.metal.push_back(hasMetal ? metal[v] : 0.0f);
            }
            kept.triangles.push_back(remap[v]);
        }
    }
    return kept;
}

}  // namespace morvane

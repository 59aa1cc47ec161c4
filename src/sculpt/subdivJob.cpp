/*
 * Splits each triangle into four, working on private lists that are published only at the end.
 * Subdivide4 checks the inputs, copies them into the working lists, asks GetNewVertex4 for the
 * midpoint of each edge and finally moves the lists into the result fields. The working vertex,
 * normal, colour and pair lists must grow together, because one index addresses them all; an empty
 * colour or pair list means the mesh has none and stays empty.
 */
#include "sculpt/subdivJob.h"

#include <limits>
#include <stdexcept>
#include <string>

namespace morvane {
namespace {

constexpr float kMinNormalSum = 0.00001f;
// How many triangles are split between two looks at the stop request.
constexpr std::size_t kStopCheckEvery = 1 << 14;

// Edges (7, 3) and (3, 7) both give 3 in the high half and 7 in the low half, so the two triangles
// on an edge find the same entry.
std::uint64_t edgeKey(std::uint32_t i, std::uint32_t j) {
    return i < j ? (std::uint64_t(i) << 32) | j : (std::uint64_t(j) << 32) | i;
}

}  // namespace

void subdivJob::ThreadFunction(std::stop_token stop) { Subdivide4(stop); }

// Runs before anything is copied. The splitting indexes the arrays without checks of its own and
// relies on the tests made here.
void subdivJob::checkInputs() const {
    const std::size_t n = verts.size();
    if (norms.size() != n) throw std::invalid_argument("subdivision needs one normal per vertex");
    if (!cols.empty() && cols.size() != n) throw std::invalid_argument("subdivision needs one colour per vertex");
    if (!uvs2.empty() && uvs2.size() != n) throw std::invalid_argument("subdivision needs one gloss pair per vertex");
    if (tris.size() % 3 != 0) throw std::invalid_argument("the triangle list is not made of threes");
    for (std::uint32_t index : tris)
        if (index >= n) throw std::invalid_argument("a triangle names vertex " + std::to_string(index) + " of " + std::to_string(n));
    // Each triangle adds at most three midpoints.
    if (n + tris.size() > std::numeric_limits<std::uint32_t>::max())
        throw std::invalid_argument("the subdivided mesh would have too many vertices for 32-bit indices");
}

void subdivJob::InitArrays() {
    vertices = verts;
    normals = norms;
    colors = cols;
    uv2 = uvs2;
    indices = {};
}

// Fresh containers: assigning {} would keep their memory.
void subdivJob::CleanUp() {
    vertices = std::vector<Vector3>();
    normals = std::vector<Vector3>();
    colors = std::vector<Color>();
    uv2 = std::vector<Vector2>();
    indices = std::vector<std::uint32_t>();
    newVectices = decltype(newVectices)();
}

std::uint32_t subdivJob::GetNewVertex4(std::uint32_t i, std::uint32_t j) {
    // The stored value is the size before the push below, which is exactly the index the new
    // midpoint takes. InitArrays must have run first, or the indices would not follow the input
    // vertices.
    const auto [entry, made] = newVectices.try_emplace(edgeKey(i, j), std::uint32_t(vertices.size()));
    if (!made) return entry->second;
    vertices.push_back((vertices[i] + vertices[j]) * 0.5f);
    const Vector3 sum = normals[i] + normals[j];
    const float length = sum.magnitude();
    // Opposite normals such as (0, 0, 1) and (0, 0, -1) cancel out; dividing by their length would
    // give NaN.
    normals.push_back(length > kMinNormalSum ? sum / length : Vector3::zero);
    if (!colors.empty()) {
        const Color a = colors[i], b = colors[j];
        colors.push_back({(a.r + b.r) * 0.5f, (a.g + b.g) * 0.5f, (a.b + b.b) * 0.5f, (a.a + b.a) * 0.5f});
    }
    if (!uv2.empty()) uv2.push_back((uv2[i] + uv2[j]) * 0.5f);
    return entry->second;
}

void subdivJob::Subdivide4(std::stop_token stop) {
    checkInputs();
    newVectices = {};
    InitArrays();
    const std::size_t triangles = tris.size() / 3;
    // Every edge is shared by at most two triangles on a closed surface: about 1.5 per triangle.
    newVectices.reserve(triangles * 3 / 2 + 1);
    // Only an estimate: a lone triangle reserves room for 2 midpoints and makes 3, and the lists
    // then simply grow.
    vertices.reserve(verts.size() + triangles * 3 / 2 + 1);
    normals.reserve(vertices.capacity());
    if (!colors.empty()) colors.reserve(vertices.capacity());
    if (!uv2.empty()) uv2.reserve(vertices.capacity());
    indices.reserve(tris.size() * 4);
    for (std::size_t t = 0; t < triangles; ++t) {
        // Tested at the first triangle and then every 16384. A stop drops the working lists and
        // leaves the result fields untouched.
        if (t % kStopCheckEvery == 0 && stop.stop_requested()) return CleanUp();
        const std::uint32_t a = tris[3 * t], b = tris[3 * t + 1], c = tris[3 * t + 2];
        const std::uint32_t d = GetNewVertex4(a, b);
        const std::uint32_t e = GetNewVertex4(b, c);
        const std::uint32_t f = GetNewVertex4(c, a);
        // All four keep the winding of the parent. For triangles (0, 1, 2) and (2, 1, 3) on 4
        // vertices, the first makes midpoints 4, 5 and 6; the second gets 5 back for edge 2-1 and
        // adds 7 and 8, giving 9 vertices and 8 triangles.
        indices.insert(indices.end(), {a, d, f, b, e, d, c, f, e, d, e, f});
    }
    verts_res = std::move(vertices);
    norms_res = normals.empty() ? std::vector<Vector3>{} : std::move(normals);
    cols_res = colors.empty() ? std::vector<Color>{} : std::move(colors);
    uvs2_res = uv2.empty() ? std::vector<Vector2>{} : std::move(uv2);
    tris_res = std::move(indices);
    CleanUp();
}

}  // namespace morvane

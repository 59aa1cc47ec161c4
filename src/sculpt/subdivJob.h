#pragma once
// subdivJob: splits every triangle of a mesh's arrays into four on a background thread, one new
// midpoint vertex per edge (shared by the triangles on it), carrying normals, colours (the mask
// in alpha) and the second texture-coordinate set (gloss, metalness) along. The brush engine's
// subdivide command and the displacement plane run it on copies of their arrays.
//
// Triangle (a, b, c) becomes (a, d, f), (b, e, d), (c, f, e), (d, e, f) with d, e, f the midpoints
// of a-b, b-c, c-a. Input vertices keep their indices; midpoints follow in order of creation. A
// midpoint averages positions, colours and pairs, and takes the normalised sum of the normals
// (zero when the sum is shorter than 1e-5). Linear in the triangle count.
//
// Arrays that do not fit (an index past the vertices, a triangle list not made of threes,
// normals, colours or pairs not one per vertex) make the run fail with the reason; nothing is
// produced. Works on its own fields only, unlike the kernel's subdivideByFour, which needs a
// kernel mesh and has no mask or second uv set.

#include "core/MeshArraysJob.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace morvane {

class subdivJob final : public MeshArraysJob {
public:
    // Normals are one per vertex; colours and pairs one per vertex or empty. Results: normals
    // come back too (norms_res); colours and pairs stay empty when their input was empty.
    std::vector<Vector3> norms_res;

    /// The whole run: check the inputs (throws std::invalid_argument), split every triangle,
    /// publish the results; returns early, without results, once `stop` asks.
    void Subdivide4(std::stop_token stop = {});
    /// The working lists start as copies of the inputs.
    void InitArrays();
    /// Index of the midpoint of edge (i, j) in either direction, made when missing.
    std::uint32_t GetNewVertex4(std::uint32_t i, std::uint32_t j);
    /// Drops the working lists.
    void CleanUp();

protected:
    void ThreadFunction(std::stop_token stop) override;

private:
    void checkInputs() const;

    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Color> colors;
    std::vector<Vector2> uv2;
    std::vector<std::uint32_t> indices;
    /// Midpoint cache: the edge's two vertex indices (lower first) to the midpoint's index.
    std::unordered_map<std::uint64_t, std::uint32_t> newVectices;
};

}  // namespace morvane

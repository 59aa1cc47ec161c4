/*
 * Builds a finely divided cube in the mesh of a new prim node. Six separate quads are welded so
 * that neighbouring faces share corners, then the triangles pass through the kernel's
 * double-precision mesh for repeated splitting and come back as floats. Welding must precede
 * splitting, or each face would be divided as a loose patch. Normals come last because splitting
 * replaces the vertices.
 */
#include "generators/PrimsCube.h"

#include "generators/PrimNode.h"
#include "kernel/DMesh3.h"
#include "kernel/SubdivideByFour.h"
#include "platform/base/Log.h"
#include "platform/gfx/Mesh.h"

#include <array>
#include <cstdint>
#include <vector>

namespace morvane {
namespace {

// Each round turns one triangle into four, so the 12 of the welded cube become 12 * 4^6 = 49,152.
constexpr int kSubdivisions = 6;

// Four corners per face (bottom, left, front, back, right, top), -1 for -h and +1 for +h.
constexpr std::array<std::array<int, 3>, 24> kCorners{{
    {-1, -1, 1}, {1, -1, 1}, {1, -1, -1}, {-1, -1, -1},  // bottom
    {-1, 1, -1}, {-1, 1, 1}, {-1, -1, 1}, {-1, -1, -1},  // left
    {-1, 1, 1}, {1, 1, 1}, {1, -1, 1}, {-1, -1, 1},      // front
    {1, 1, -1}, {-1, 1, -1}, {-1, -1, -1}, {1, -1, -1},  // back
    {1, 1, 1}, {1, 1, -1}, {1, -1, -1}, {1, -1, 1},      // right
    {-1, 1, -1}, {1, 1, -1}, {1, 1, 1}, {-1, 1, 1},      // top
}};

// Six faces welded into eight shared corners.
void buildCorners(Mesh& mesh, float half) {
    std::vector<Vector3> positions;
    for (const auto& c : kCorners) positions.emplace_back(float(c[0]) * half, float(c[1]) * half, float(c[2]) * half);
    std::vector<std::uint32_t> triangles;
    // Each face owns four consecutive corners and is cut along the diagonal from its fourth to its
    // second: f = 1 gives (7, 5, 4) and (7, 6, 5).
    for (std::uint32_t f = 0; f < 6; ++f)
        triangles.insert(triangles.end(), {4 * f + 3, 4 * f + 1, 4 * f, 4 * f + 3, 4 * f + 2, 4 * f + 1});
    mesh.setVertices(positions);
    mesh.setTriangles(triangles);
    Prims::AutoWeld(mesh, 0.05f, 0.05f);
}

// Replaces the mesh by `subdivisions` rounds of the kernel's split by four; on a kernel refusal
// the mesh stays as it was.
void subdivide(Mesh& mesh, int subdivisions) {
    std::vector<Vector3d> positions;
    for (const Vector3& p : mesh.vertices()) positions.emplace_back(p.x, p.y, p.z);
    const std::vector<std::int32_t> triangles(mesh.indices().begin(), mesh.indices().end());
    KernelResult<DMesh3> kernelMesh = DMesh3::fromArrays(positions, triangles);
    // A failed build puts its error in status, so the loop below ends at once and the empty result
    // is never dereferenced.
    KernelStatus status = kernelMesh ? KernelStatus() : KernelStatus(kernelMesh.error());
    for (int round = 0; round < subdivisions && status; ++round) status = subdivideByFour(*kernelMesh);
    if (!status) {
        Log::error("cube subdivision failed: " + status.error().message);
        return;
    }

    const std::span<const double> flat = kernelMesh->positionBuffer();
    std::vector<Vector3> out(flat.size() / 3);
    for (std::size_t v = 0; v < out.size(); ++v)
        out[v] = Vector3(float(flat[3 * v]), float(flat[3 * v + 1]), float(flat[3 * v + 2]));
    const std::span<const std::int32_t> tris = kernelMesh->triangleBuffer();
    const std::vector<std::uint32_t> outTriangles(tris.begin(), tris.end());
    mesh.clear();
    mesh.setVertices(out);
    mesh.setTriangles(outTriangles);
}

}  // namespace

Node& Prims::Cube::Create(Vector3 position, float Scale, const Material& material, const Color& colour) {
    const PrimNode made = createPrimNode("Cube", position, material, std::nullopt);
    buildCorners(made.mesh, Scale * 0.5f);
    subdivide(made.mesh, kSubdivisions);
    // Shared corners make the normals smooth across the cube's edges; after a failed split they
    // are those of the eight-corner cube.
    made.mesh.recalculateNormals();
    return made.node;
}

}  // namespace morvane

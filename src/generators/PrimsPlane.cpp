/*
 * Lays out a flat grid of vertices and triangles, either in a new node's mesh or in a mesh handed
 * to the caller. One builder serves both, making positions and uvs row by row before indexing the
 * cells, and a switch picks the axis along which rows advance. The standalone mesh is then
 * coloured, rotated and moved.
 */
#include "generators/PrimsPlane.h"

#include "generators/PrimNode.h"
#include "platform/gfx/Mesh.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace morvane {
namespace {

enum class GridPlane { XZ, XY };

// Fills `mesh` with the grid; the second axis of the plane carries `length`.
void buildGrid(Mesh& mesh, float length, float width, int resX, int resZ, GridPlane plane) {
    // A single point on an axis would make the divisions by resX - 1 or resZ - 1 below divide by
    // zero.
    resX = std::max(resX, 2);
    resZ = std::max(resZ, 2);
    const std::size_t count = std::size_t(resX) * std::size_t(resZ);
    std::vector<Vector3> positions;
    std::vector<Vector2> uv;
    positions.reserve(count);
    uv.reserve(count);
    for (int i = 0; i < resZ; ++i) {
        const float v = float(i) / float(resZ - 1);
        for (int j = 0; j < resX; ++j) {
            const float u = float(j) / float(resX - 1);
            const float x = (u - 0.5f) * width, along = (v - 0.5f) * length;
            positions.push_back(plane == GridPlane::XZ ? Vector3(x, 0.0f, along) : Vector3(x, along, 0.0f));
            uv.emplace_back(u, v);
        }
    }

    const auto columns = std::uint32_t(resX - 1), cells = columns * std::uint32_t(resZ - 1);
    const auto rowLength = std::uint32_t(resX);
    std::vector<std::uint32_t> triangles;
    triangles.reserve(std::size_t(cells) * 6);
    for (std::uint32_t k = 0; k < cells; ++k) {
        // Skips the last vertex of each row, which starts no cell: with resX = 4, cell 4 is column
        // 1 of row 1, so c = 1 + 4 = 5.
        const std::uint32_t c = k % columns + (k / columns) * rowLength;
        // For positive sizes this order faces +y in the XZ plane and -z in the XY plane.
        triangles.insert(triangles.end(), {c + rowLength, c + 1, c, c + rowLength, c + rowLength + 1, c + 1});
    }

    const std::vector<Vector3> normals(count, Vector3::up);
    mesh.setVertices(positions);
    mesh.setNormals(normals);
    mesh.setUv(uv);
    mesh.setTriangles(triangles);
}

}  // namespace

Node& Prims::Plane::Create(Vector3 position, float length, float width, int resX, int resZ,
                           const Material& material, const Color& colour) {
    const PrimNode made = createPrimNode("Plane", position, material, std::nullopt);
    buildGrid(made.mesh, length, width, resX, resZ, GridPlane::XZ);
    return made.node;
}

std::unique_ptr<Mesh> Prims::Plane::CreateMesh(float length, float width, int resX, int resZ,
                                               const Quaternion& rotation, Vector3 position, const Color& colour) {
    auto mesh = std::make_unique<Mesh>("Plane");
    buildGrid(*mesh, length, width, resX, resZ, GridPlane::XY);
    // Sized from the built mesh, because the builder may have raised the resolutions.
    const std::vector<Color> colours(mesh->vertexCount(), colour);
    mesh->setColors(colours);
    // Rotation comes first, about the grid's centre; the other order would swing the offset round
    // as well.
    translate_mesh(rotate_mesh(*mesh, rotation), position);
    return mesh;
}

}  // namespace morvane

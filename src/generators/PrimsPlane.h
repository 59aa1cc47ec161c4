#pragma once
// Prims::Plane: a flat grid of resX x resZ vertices, two triangles per cell, facing +Y.

#include "generators/Prims.h"

#include "platform/base/Color.h"
#include "platform/base/Quaternion.h"
#include "platform/base/Vector3.h"
#include "platform/gfx/Mesh.h"

#include <memory>

namespace morvane {

class Material;
class Node;

class Prims::Plane {
public:
    Plane() = delete;

    // Node "Plane" at `position`: the grid in its x-z plane, centred, `width` along x and `length`
    // along z, normals +Y, uvs 0..1 over the grid. Vertex (column j, row i) is j + i * resX, the
    // first row at -z; each cell gives (c + resX, c + 1, c) and (c + resX, c + resX + 1, c + 1)
    // for its corner c. The colour is not applied (object creation colours the vertices).
    // resX and resZ below 2 are raised to 2.
    static Node& Create(Vector3 position, float length, float width, int resX, int resZ, const Material& material,
                        const Color& colour);

    // A bare mesh owned by the caller: the same grid in the x-y plane (length along y), every
    // vertex of `colour`, positions rotated by `rotation` and then moved by `position`; the normals
    // stay +Y as built, for the caller to recompute.
    static std::unique_ptr<Mesh> CreateMesh(float length, float width, int resX, int resZ, const Quaternion& rotation,
                                            Vector3 position, const Color& colour);
};

}  // namespace morvane

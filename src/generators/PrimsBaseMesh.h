#pragma once
// Prims::baseMesh: a node carrying a copy of a given mesh (a stored model or a custom mesh).

#include "generators/Prims.h"

#include "platform/base/Color.h"

namespace morvane {

class Material;
class Mesh;
class Node;

class Prims::baseMesh {
public:
    baseMesh() = delete;

    // Node "base mesh" at the origin whose mesh copies `mesh`'s positions, normals, first uv set
    // and indices, not its colours (object creation supplies those); its material copy is tinted
    // `colour`. `mesh` is not changed.
    static Node& Create(const Mesh& mesh, const Material& material, const Color& colour);
};

}  // namespace morvane

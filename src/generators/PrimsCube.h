#pragma once
// Prims::Cube: a cube of six flat faces, welded to 8 corners and split six times by four, so that
// a sculpt brush finds an even mesh: 24,578 vertices and 49,152 triangles with smooth normals.

#include "generators/Prims.h"

#include "platform/base/Color.h"
#include "platform/base/Vector3.h"

namespace morvane {

class Material;
class Node;

class Prims::Cube {
public:
    Cube() = delete;

    // Node "Cube" at `position`, the cube of edge `Scale` centred on it. The colour is not
    // applied (object creation colours the vertices). The six splits run here, on the caller's
    // thread (about 50 k triangles).
    static Node& Create(Vector3 position, float Scale, const Material& material, const Color& colour);
};

}  // namespace morvane

#pragma once
// How scene meshes meet the right-handed, Y-up world of other programs. Our frame is
// left-handed (X right, Y up, Z away from the front view); theirs has Z towards the viewer of
// their front view. Mirroring Z maps one onto the other so that the side seen on the right in
// our front view is on the right in theirs; the mirror turns the winding, so triangles are
// written (a, c, b) to stay wound outwards. OBJ and STL files hold 0.1 scene units per file
// unit (GLB 1), and an OBJ import starts at the inverse scale so that our own files come back
// at their size.

#include "platform/base/Color.h"
#include "platform/base/Matrix4x4.h"
#include "platform/base/Vector3.h"

#include <cstdint>
#include <string>
#include <vector>

namespace morvane {

/// One object's mesh as the scene holds it, copied out for an export thread.
struct ExportSource {
    std::string name;
    Matrix4x4 localToWorld = Matrix4x4::identity;
    std::vector<Vector3> vertices;
    /// Per vertex, or empty.
    std::vector<Vector3> normals;
    /// Per vertex, or empty (written white).
    std::vector<Color> colors;
    std::vector<std::uint32_t> triangles;
};

/// The same mesh in the file's frame and units: unit normals, outward winding.
struct ExportMesh {
    std::string name;
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Color> colors;
    std::vector<std::uint32_t> triangles;
};

struct ExchangeFrame {
    /// File units per scene unit of OBJ and STL.
    static constexpr float kTextScale = 0.1f;
    /// What the OBJ import scale field starts at: our OBJ files come back at their size.
    static constexpr float kImportScale = 1.0f / kTextScale;

    /// A point or direction between the frames (the map is its own inverse).
    static constexpr Vector3 mirror(Vector3 v) { return {v.x, v.y, -v.z}; }

    /// World space, mirrored, scaled by `scale`; normals through the inverse transpose, unit
    /// length; the winding corrected for the mirror and for a node scale that mirrors itself.
    /// Triangles naming a missing vertex are dropped. Any thread.
    static ExportMesh toFile(const ExportSource& source, float scale);
};

}  // namespace morvane

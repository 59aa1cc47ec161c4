#pragma once
// Set-up every generated mesh gets before it is filled.

namespace morvane {

class Mesh;

struct meshExtension {
    /// 32-bit indices where the device has them (our meshes always do) and the mesh marked
    /// dynamic, since sculpting rewrites it often.
    static void setIndex(Mesh& mesh);
};

}  // namespace morvane

#pragma once
// Binary glTF 2.0 (GLB) through tinygltf: one node and mesh per object, positions with their
// bounds, unit normals, vertex colours (without the mask) and 32-bit indices in one buffer,
// and one plain material that lets the vertex colours show. Meshes are in the file's frame
// already (ExchangeFrame, scale 1).

#include "projects/exchange/ExchangeFrame.h"

#include <span>
#include <string_view>

namespace morvane {

class ExportFile;

struct GlbExporter {
    /// Writes the meshes; throws with the reason when the file cannot be written.
    static void MeshToFile(std::span<const ExportMesh> meshes, ExportFile& file, std::string_view appVersion);
};

}  // namespace morvane

#pragma once
// OBJ text: per object an "o" block with "v x y z r g b" lines (the vertex colour without
// the mask), unit "vn" lines when the mesh has normals, and "f a//a b//b c//c" faces (position
// and normal; no texture coordinates are written, so none are named). Indices run on across
// the blocks. Meshes are in the file's frame already (ExchangeFrame).

#include "projects/exchange/ExchangeFrame.h"

#include <filesystem>
#include <span>
#include <string_view>

namespace morvane {

class ExportFile;

namespace MeshMethodes {

struct ObjExporter {
    /// Writes the meshes; throws with the reason when the file cannot be written.
    static void MeshToFile(std::span<const ExportMesh> meshes, ExportFile& file, std::string_view appVersion);
};

}  // namespace MeshMethodes
}  // namespace morvane

#pragma once
// ASCII STL: one "solid" per object, each facet with the unit normal of its triangle (worked
// out from the written corners, as readers expect) and its three corners in outward order.
// Meshes are in the file's frame already (ExchangeFrame).

#include "projects/exchange/ExchangeFrame.h"

#include <span>

namespace morvane {

class ExportFile;

namespace MeshMethodes {

struct StlExporter {
    /// Writes the meshes; throws with the reason when the file cannot be written.
    static void MeshToFile(std::span<const ExportMesh> meshes, ExportFile& file);
};

}  // namespace MeshMethodes
}  // namespace morvane

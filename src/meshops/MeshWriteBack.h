#pragma once
// Puts a topology job's result into the record it was started on, as one undo step: the mesh is
// refilled (32-bit indices, positions, colours, triangles, recomputed normals and bounds), gloss
// and metalness are carried from the job or reset to 0.5 and 0, the neighbour table is rebuilt,
// the undo step recorded, the brush engine reloaded and a redraw requested. A result that is
// empty or does not hold together is refused first (false, with a toast): the mesh stays as it
// was and nothing is recorded.

#include "core/ObjectsManager.h"
#include "platform/base/Color.h"
#include "platform/base/Vector3.h"

#include <cstdint>
#include <span>
#include <string>

namespace morvane {

class Mesh;
class MeshJob;

struct MeshWriteBack {
    enum class GlossMetal { carry, reset };

    /// Why the job's result cannot be applied, or empty.
    static std::string problem(const MeshJob& job);
    static bool apply(ObjectsManager::Objects& record, const MeshJob& job, GlossMetal glossMetal);
    /// Fills `mesh` from the job's result (no checks: call problem() first).
    static void fill(Mesh& mesh, const MeshJob& job);
    /// Refills `mesh` with these arrays, normals and bounds recomputed.
    static void fill(Mesh& mesh, std::span<const Vector3> vertices, std::span<const Color> colors,
                     std::span<const std::uint32_t> triangles);
    /// One undo step on the record, then the brush engine reloaded and a redraw requested.
    static void recordChange(ObjectsManager::Objects& record);
};

}  // namespace morvane

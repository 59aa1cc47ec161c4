#pragma once
// One global undo step: the snapshots of every object one action changed, and which object was
// current before the action and which one it recorded first.

#include "core/ObjectsManager.h"
#include "core/meshData.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace morvane {

struct ObjectsManager::GlobalMeshData {
    /// The current object before the action, or none.
    Objects* selected_object_prev = nullptr;
    /// The object recorded first, made current by redo.
    Objects* selected_object_new = nullptr;
    std::vector<std::shared_ptr<meshData>> multi_meshData;
    /// Parallel to multi_meshData: entry i was recorded for record i; a record may occur twice.
    std::vector<Objects*> multi_Object;
    /// Tells the steps apart over the whole run (the one the project was saved at, say).
    std::uint64_t serial = 0;
};

}  // namespace morvane

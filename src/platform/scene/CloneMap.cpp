/*
 * Looks up an original's copy; an unregistered or null pointer gives nullptr.
 */
#include "platform/scene/CloneMap.h"

namespace morvane {

SceneObject* CloneMap::find(const SceneObject* original) const {
    const auto it = copies_.find(original);
    return it == copies_.end() ? nullptr : it->second;
}

}  // namespace morvane

#pragma once
// LiveBoolean (single instance LiveBoolean::instance): the live metaball mode. Metaball objects
// are not copied: duplicate() only says so, and the object manager hands it every metaball
// duplicate request. Main thread only.

#include "core/ObjectsManager.h"
#include "platform/scene/Component.h"

namespace morvane {

class LiveBoolean final : public Component {
public:
    static inline LiveBoolean* instance = nullptr;

    LiveBoolean();
    ~LiveBoolean() override;

    /// The toast "cant duplicate yet"; the scene is left as it is.
    void duplicate(ObjectsManager::Objects& object);
};

}  // namespace morvane

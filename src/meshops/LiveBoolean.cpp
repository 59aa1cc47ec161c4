/*
 * Routes metaball duplicate requests to the instance built last, which the hook looks up at call
 * time.
 */
#include "meshops/LiveBoolean.h"

#include "core/MeshOpsServices.h"
#include "core/popMessage.h"

namespace morvane {

LiveBoolean::LiveBoolean() {
    instance = this;
    MeshOpsServices::instance().liveBooleanDuplicate = [](ObjectsManager::Objects& object) {
        if (instance) instance->duplicate(object);
    };
}

LiveBoolean::~LiveBoolean() {
    // An older instance destroyed late must not unhook its successor.
    if (instance != this) return;
    instance = nullptr;
    MeshOpsServices::instance().liveBooleanDuplicate = nullptr;
}

void LiveBoolean::duplicate(ObjectsManager::Objects&) { popMessage::show("@cant_duplicate_yet"); }

}  // namespace morvane

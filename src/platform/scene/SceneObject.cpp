#include "platform/scene/SceneObject.h"

namespace morvane {

namespace {
int lastInstanceId = 0;  // main thread only, like everything in the scene
}  // namespace

SceneObject::SceneObject() : instanceId_(++lastInstanceId), life_(std::make_shared<Lifetime>()) {}

SceneObject::~SceneObject() { life_->alive = false; }

}  // namespace morvane

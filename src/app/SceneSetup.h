#pragma once
// The main screen's scene model: the object manager with its shaders, materials, holder and
// placement marker; the object creator with its light, array and shadow-box templates; the
// thumbnail service; the primitive builders and list behind the generators' seam (until the
// primitive picker takes that over); the object list panel with its add menu; and the default
// object of every new scene, the level-6 sphere. Build it before the viewport, which then
// leaves the scene to the object manager.

#include "core/GeneratorsServices.h"

#include <vector>

namespace morvane {

class ShaderLibrary;
class UiSetup;

class SceneSetup {
public:
    SceneSetup(ShaderLibrary& shaders, UiSetup& ui);
    SceneSetup(const SceneSetup&) = delete;
    SceneSetup& operator=(const SceneSetup&) = delete;
    ~SceneSetup();

private:
    std::vector<GeneratorsServices::prim> prims_;
};

}  // namespace morvane

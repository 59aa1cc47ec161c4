#pragma once
// The main screen's scene model: the object manager with its shaders, materials, holder and
// placement marker; the object creator with its light, array and shadow-box templates; the
// thumbnail service; the primitive picker with its list and panel, and the shape builders behind
// the generators' seam; the object list panel with its add menu; and the default
// object of every new scene, the level-6 sphere. Build it before the viewport, which then
// leaves the scene to the object manager.

namespace morvane {

class ShaderLibrary;
class UiSetup;

class SceneSetup {
public:
    SceneSetup(ShaderLibrary& shaders, UiSetup& ui);
    SceneSetup(const SceneSetup&) = delete;
    SceneSetup& operator=(const SceneSetup&) = delete;
    ~SceneSetup();
};

}  // namespace morvane

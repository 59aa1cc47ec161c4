#pragma once
// The layers of the scene objects' nodes: selection moves an object and its wireframe child
// between the current and the other layers, and the viewport camera draws and hits by them.

namespace morvane {

struct SceneLayers {
    static constexpr int kCurrentObject = 10;
    static constexpr int kOtherObjects = 11;
    static constexpr int kOtherWireframes = 17;
    static constexpr int kCurrentWireframe = 23;
};

}  // namespace morvane

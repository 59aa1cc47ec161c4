#pragma once
// The mesh operations on the main screen: the mesh-menu controller (MeshManager) and its panel,
// a "Mesh" button at the top left that opens the floating mesh menu; F6 opens and closes it too.
// Build it after the scene model, whose object manager the commands act on.

namespace morvane {

class InputSystem;
class UiSetup;

class MeshOpsSetup {
public:
    MeshOpsSetup(UiSetup& ui, const InputSystem& input);
    MeshOpsSetup(const MeshOpsSetup&) = delete;
    MeshOpsSetup& operator=(const MeshOpsSetup&) = delete;
};

}  // namespace morvane

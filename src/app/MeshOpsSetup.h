#pragma once
// The mesh operations on the main screen: the mesh-menu controller (MeshManager) and its panel,
// the floating mesh menu, which the top bar's "Mesh" header button opens (the panel's own button
// is hidden then); F6 opens and closes it too. Build it after the scene model, whose object
// manager the commands act on, and after the shell's kit node and registries.

namespace morvane {

class InputSystem;
class ShaderLibrary;
class UiSetup;

class MeshOpsSetup {
public:
    MeshOpsSetup(UiSetup& ui, const InputSystem& input, ShaderLibrary& shaders);
    MeshOpsSetup(const MeshOpsSetup&) = delete;
    MeshOpsSetup& operator=(const MeshOpsSetup&) = delete;
};

}  // namespace morvane

#pragma once
// The voxel boolean mode's panel (assets/panels/voxel_boolean.json): the operation, its name and
// description, resolution, remesh, delete-sources and pivot settings, and generate, done, cancel
// and close, shown as the mode's state asks. Opened from the mesh menu's "Voxel boolean" button.

#include <string_view>

namespace morvane {

class MethodRegistry;
class Node;
class PanelLoader;
class VoxelBoolean;

class VoxelBooleanPanel {
public:
    static constexpr std::string_view kFile = "voxel_boolean.json";
    static constexpr std::string_view kMenuPath = "VoxelBooleanMenu";

    /// "VoxelBoolean.show", ".build_mesh", ".build_object" and the setters of its settings, each
    /// acting on the single instance there is when it fires.
    static void registerMethods(MethodRegistry& methods);
    /// Builds the layer under `parent` (none: a scene root) with the panel hidden, hands it to
    /// `mode` as its panel and connects the texts and buttons; none (logged) when it cannot be built.
    static Node* open(PanelLoader& loader, VoxelBoolean& mode, Node* parent = nullptr);
};

}  // namespace morvane

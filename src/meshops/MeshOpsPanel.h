#pragma once
// The mesh menu on the main screen until the header menus exist: the layer of
// assets/panels/meshops_menu.json, a "Mesh" button at the top left that opens and closes a
// floating menu with every mesh command and its settings (remesh, voxel remesh, subdivide,
// extract and extrude, decimate, hole fill, the mask commands, the paint fill, the object
// section with its transform fields, pivots, flips, the live mirror, join and split, and the
// deformation sliders). Its widgets keep their values
// in the preferences and hand them to MeshManager through the "MeshManager.*" methods; the
// decimation read-out and the count field follow the manager.

#include <string_view>

namespace morvane {

class MeshManager;
class MethodRegistry;
class Node;
class PanelLoader;

class MeshOpsPanel {
public:
    static constexpr std::string_view kFile = "meshops_menu.json";
    static constexpr std::string_view kMenuPath = "MeshMenu";
    static constexpr std::string_view kDecimatePath = "MeshMenu/Scroll/Viewport/Content/Decimate";
    /// The object section (transform fields, read-outs, bake, pivot, flip) and the mirror's.
    static constexpr std::string_view kObjectPath = "MeshMenu/Scroll/Viewport/Content/Object";
    static constexpr std::string_view kMirrorPath = "MeshMenu/Scroll/Viewport/Content/Mirror";
    /// The voxel-size field, whose drags show the voxel-size preview.
    static constexpr std::string_view kVoxelSizePath = "MeshMenu/Scroll/Viewport/Content/VoxelRemesh/VoxelSize";

    /// Registers the methods the panel binds: each command of MeshManager under its own name
    /// ("MeshManager.remesh", ...), the setters of its values ("MeshManager.setVoxelSize", ...),
    /// "MeshManager.toggleMenu" and the object manager's "ObjectsManager.subdevideMesh". Each acts
    /// on the single instance there is when it fires.
    static void registerMethods(MethodRegistry& methods);
    /// Builds the layer under `parent` (none: a scene root) with the menu hidden and connects
    /// `manager`'s read-outs to it; none (logged) when the panel cannot be built.
    static Node* open(PanelLoader& loader, MeshManager& manager, Node* parent = nullptr);
    /// Shows the menu of the open layer, or hides it when shown.
    static void toggleMenu();
    /// The open layer's menu is shown.
    static bool menuShown();
};

}  // namespace morvane

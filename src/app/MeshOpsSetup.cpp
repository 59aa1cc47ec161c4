#include "app/MeshOpsSetup.h"

#include "app/ShellPanels.h"
#include "app/UiSetup.h"
#include "meshops/Deformations.h"
#include "meshops/Dynamesh.h"
#include "meshops/MeshManager.h"
#include "meshops/LiveBoolean.h"
#include "meshops/MeshOpsPanel.h"
#include "meshops/VoxelBoolean.h"
#include "meshops/VoxelBooleanPanel.h"
#include "platform/gfx/Material.h"
#include "platform/gfx/ShaderLibrary.h"
#include "platform/input/InputSystem.h"
#include "platform/scene/Component.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "sculpt/Sculpter.h"

namespace morvane {
namespace {

// F6 opens and closes the mesh menu as its header button does, one popup at a time.
class MeshMenuKey final : public Component {
public:
    explicit MeshMenuKey(const InputSystem& input) : input_(&input) {}

protected:
    void update() override {
        if (!input_->keyDown(SDLK_F6)) return;
        if (ShellPanels::instance) ShellPanels::instance->toggleMenu("mesh");
        else MeshOpsPanel::toggleMenu();
    }

private:
    const InputSystem* input_;
};

}  // namespace

MeshOpsSetup::MeshOpsSetup(UiSetup& ui, const InputSystem& input, ShaderLibrary& shaders) {
    Node& node = Node::create("MeshManager");
    MeshManager& manager = node.addComponent<MeshManager>();
    // The fill colour is the brush's paint colour; the engine is built after this part.
    manager.paintColor = [] { return Sculpter::dis ? Sculpter::dis->paintColor : Color::white; };
    manager.material_voxel_cube = std::make_shared<Material>(shaders.find("voxel_cube"), "voxel cube");
    node.addComponent<Deformations>();
    node.addComponent<MeshMenuKey>(input);
    node.addComponent<Dynamesh>();  // switched off; present for the brush pass's hook
    MeshOpsPanel::registerMethods(ui.methods());
    // The mesh menu's Voxel boolean button binds the mode's methods.
    VoxelBooleanPanel::registerMethods(ui.methods());
    PanelLoader loader = ui.panelLoader();
    Node* menuLayer = MeshOpsPanel::open(loader, manager);

    Node::create("LiveBoolean").addComponent<LiveBoolean>();
    VoxelBoolean& voxelBoolean = Node::create("VoxelBoolean").addComponent<VoxelBoolean>();
    VoxelBooleanPanel::open(loader, voxelBoolean);
    // The normal interface the mode hides while it is open: the mesh menu and the object list
    // (the shell adds its bars once it is built).
    if (menuLayer) voxelBoolean.ui_app.push_back(NodeHandle(menuLayer));
    if (Node* list = Scene::find("ObjectListLayer")) voxelBoolean.ui_app.push_back(NodeHandle(list));
}

}  // namespace morvane

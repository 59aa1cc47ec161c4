#include "app/MeshOpsSetup.h"

#include "app/UiSetup.h"
#include "meshops/MeshManager.h"
#include "meshops/MeshOpsPanel.h"
#include "platform/input/InputSystem.h"
#include "platform/scene/Component.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "ui/GlobalColors.h"
#include "ui/KitComponents.h"
#include "ui/Ue_components.h"

namespace morvane {
namespace {

// F6 opens and closes the mesh menu until the header menus hold it.
class MeshMenuKey final : public Component {
public:
    explicit MeshMenuKey(const InputSystem& input) : input_(&input) {}

protected:
    void update() override {
        if (input_->keyDown(SDLK_F6)) MeshOpsPanel::toggleMenu();
    }

private:
    const InputSystem* input_;
};

void ensureKit(UiSetup& ui) {
    if (!ui.components().find("Ue_button")) registerKitComponents(ui.components());
    for (const auto& root : Scene::roots())
        if (root->getComponentInChildren<Ue_components>(true)) return;
    Node& kit = Node::create("Kit");
    kit.addComponent<Ue_components>();
    kit.addComponent<GlobalColors>();
}

}  // namespace

MeshOpsSetup::MeshOpsSetup(UiSetup& ui, const InputSystem& input) {
    Node& node = Node::create("MeshManager");
    MeshManager& manager = node.addComponent<MeshManager>();
    node.addComponent<MeshMenuKey>(input);
    ensureKit(ui);
    MeshOpsPanel::registerMethods(ui.methods());
    PanelLoader loader = ui.panelLoader();
    MeshOpsPanel::open(loader, manager);
}

}  // namespace morvane

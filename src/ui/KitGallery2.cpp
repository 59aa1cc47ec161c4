#include "ui/KitGallery2.h"

#include "platform/canvas/MethodRegistry.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "ui/GlobalColors.h"
#include "ui/KitNumbers.h"
#include "ui/Ue_components.h"
#include "ui/Ue_textview.h"

#include <memory>
#include <string>

namespace morvane {

namespace {

template <class T>
bool inScene() {
    for (const auto& root : Scene::roots())
        if (root->getComponentInChildren<T>(true)) return true;
    return false;
}

}  // namespace

PanelLoadResult KitGallery2::open(const std::filesystem::path& panelsFolder, const ComponentRegistry& components,
                                  MethodRegistry& methods, Node* parent) {
    if (!inScene<Ue_components>() || !inScene<GlobalColors>()) {
        Node& kit = Node::create("Kit");
        if (!inScene<Ue_components>()) kit.addComponent<Ue_components>();
        if (!inScene<GlobalColors>()) kit.addComponent<GlobalColors>();
    }
    auto page = std::make_shared<NodeHandle>();
    auto show = [page](const std::string& text) {
        if (Node* root = page->get())
            if (Node* row = root->findChild(lastEventPath))
                if (auto* view = row->getComponent<Ue_textview>()) view->setValue(text);
    };
    methods.add<std::string>("KitGallery2.say", show);
    methods.add<std::string>("KitGallery2.valueChanged", [show](const std::string& v) { show("value " + v); });
    methods.add<float>("KitGallery2.numberChanged", [show](float v) { show("number " + KitNumbers::text(v)); });
    methods.add("KitGallery2.close", [page] {
        if (Node* root = page->get()) root->destroy();
    });
    PanelLoader loader(components, methods, panelsFolder);
    PanelLoadResult result = loader.load(panelFile, parent);
    if (result.ok()) *page = NodeHandle(result.root);
    return result;
}

}  // namespace morvane

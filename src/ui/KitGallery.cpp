#include "ui/KitGallery.h"

#include "platform/base/NumberFormat.h"
#include "platform/canvas/MethodRegistry.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/base/Log.h"
#include "ui/GlobalColors.h"
#include "ui/KitGallery2.h"
#include "ui/NumberPattern.h"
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

PanelLoadResult KitGallery::open(const std::filesystem::path& panelsFolder, const ComponentRegistry& components,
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
    methods.add<std::string>("KitGallery.say", show);
    methods.add<bool>("KitGallery.switchChanged", [show](bool on) { show(on ? "switch on" : "switch off"); });
    methods.add<float>("KitGallery.sliderChanged", [show](float v) { show("slider " + NumberPattern::format(v, "0.##")); });
    methods.add<float>("KitGallery.sliderReleased",
                       [show](float v) { show("released at " + NumberPattern::format(v, "0.##")); });
    methods.add<int>("KitGallery.choiceChanged", [show](int i) { show("chose " + NumberFormat::toString(i)); });
    methods.add<int>("KitGallery.held", [show](int i) { show("holding " + NumberFormat::toString(i)); });
    methods.add("KitGallery.close", [page] {
        if (Node* root = page->get()) root->destroy();
    });
    methods.add("KitGallery.openKit2", [panelsFolder, &components, &methods] {
        const PanelLoadResult second = KitGallery2::open(panelsFolder, components, methods);
        if (!second.ok()) Log::error(second.message());
    });

    PanelLoader loader(components, methods, panelsFolder);
    PanelLoadResult result = loader.load("gallery_kit.json", parent);
    if (result.ok()) *page = NodeHandle(result.root);
    return result;
}

}  // namespace morvane

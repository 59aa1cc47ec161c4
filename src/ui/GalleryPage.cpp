/*
 * Prepares a gallery page before it exists: the constructor registers callbacks that share one
 * handle slot, and load() fills that slot once the panel is built. Until then, and after the root
 * is gone, the callbacks find no node and do nothing. Construct first, then load.
 */
#include "ui/GalleryPage.h"

#include "platform/canvas/MethodRegistry.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "ui/GlobalColors.h"
#include "ui/Ue_components.h"
#include "ui/Ue_textview.h"

#include <utility>

namespace morvane {

namespace {

template <class T>
bool inScene() {
    for (const auto& root : Scene::roots())
        if (root->getComponentInChildren<T>(true)) return true;
    return false;
}

}  // namespace

GalleryPage::GalleryPage(const std::string& name, MethodRegistry& methods, std::string lastEventPath) {
    // The kit node is created only if at least one of the two is lacking, and each is tested again
    // so that an existing one is not doubled.
    if (!inScene<Ue_components>() || !inScene<GlobalColors>()) {
        Node& kit = Node::create("Kit");
        if (!inScene<Ue_components>()) kit.addComponent<Ue_components>();
        if (!inScene<GlobalColors>()) kit.addComponent<GlobalColors>();
    }
    // Captures the shared slot rather than `this`, so the registered method stays valid after this
    // object is destroyed.
    show_ = [page = page_, path = std::move(lastEventPath)](const std::string& text) {
        if (Node* root = page->get())
            if (Node* row = root->findChild(path))
                if (auto* view = row->getComponent<Ue_textview>()) view->setValue(text);
    };
    methods.add<std::string>(name + ".say", show_);
    methods.add(name + ".close", [page = page_] {
        if (Node* root = page->get()) root->destroy();
    });
}

PanelLoadResult GalleryPage::load(const std::filesystem::path& panelsFolder, const std::string& panelFile,
                                  const ComponentRegistry& components, MethodRegistry& methods, Node* parent) {
    PanelLoader loader(components, methods, panelsFolder);
    PanelLoadResult result = loader.load(panelFile, parent);
    // A failed load leaves the slot as it was.
    if (result.ok()) *page_ = NodeHandle(result.root);
    return result;
}

}  // namespace morvane

/*
 * Recomputes layouts below a node, keeps a table of switches by id and turns tooltips on or off.
 * refrech_content and addToggle go through the static instance, which start() sets and onDestroy()
 * clears, while the direct refresh functions work without it. A delayed refresh is a task started
 * on that instance and ends in the same walk as an instant one.
 */
#include "ui/Ue_components.h"

#include "platform/base/Log.h"
#include "platform/canvas/ContentSizeFitter.h"
#include "platform/canvas/GridLayoutGroup.h"
#include "platform/canvas/HorizontalLayoutGroup.h"
#include "platform/canvas/LayoutGroup.h"
#include "platform/canvas/LayoutRebuilder.h"
#include "platform/canvas/RectTransform.h"
#include "platform/canvas/VerticalLayoutGroup.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "ui/ITooltipButton.h"
#include "ui/myToggle.h"

#include <exception>
#include <vector>

namespace morvane {

namespace {

// Holds a handle across the wait because the node may be destroyed before the next frame; the
// refresh is then dropped.
Task refreshLater(NodeHandle node) {
    co_await nextFrame();
    if (Node* n = node.get()) Ue_components::RefreshContentFitter(n->getComponent<RectTransform>());
}

template <class Group>
void rebuildGroups(const std::vector<Group*>& groups) {
    for (Group* group : groups)
        if (auto* rect = group->node().template getComponent<RectTransform>())
            LayoutRebuilder::forceRebuildLayoutImmediate(*rect);
}

}  // namespace

void Ue_components::start() {
    instance = this;
    toggles_.clear();
    toggles_found = 0;
}

void Ue_components::onDestroy() {
    // A newer kit may have taken over instance by now; its registration must survive the end of
    // the older one.
    if (instance == this) instance = nullptr;
}

void Ue_components::refrech_content(Node* node, bool instant) {
    Ue_components* kit = instance;
    if (!node || !kit || !kit->isActiveAndEnabled()) return;
    if (instant) {
        RefreshContentFitter(node->getComponent<RectTransform>());
        return;
    }
    kit->startTask(refreshLater(NodeHandle(node)));
}

void Ue_components::RefreshContentFitters(RectTransform* rect) { RefreshContentFitter(rect); }

void Ue_components::RefreshContentFitter(RectTransform* rect) {
    // Tests the node's own flag, not its ancestors'. A switched-off node ends the walk for its
    // whole subtree.
    if (!rect || !rect->node().activeSelf()) return;
    Node& node = rect->node();
    try {
        // A child destroyed by a layout callback must not end the walk in a dangling list.
        std::vector<Handle<RectTransform>> children;
        for (const auto& child : node.children())
            if (auto* childRect = child->getComponent<RectTransform>()) children.emplace_back(childRect);
        // If a child's own layout throws, its remaining siblings are skipped, but the layout of
        // this node still runs below.
        for (const Handle<RectTransform>& child : children) RefreshContentFitter(child.get());
    } catch (const std::exception& e) {
        Log::warning(std::string("layout refresh stopped under ") + node.name() + ": " + e.what());
    }
    // Set-layout passes, not a rebuild: they also run under an inactive parent.
    if (auto* group = node.getComponent<LayoutGroup>(); group && group->enabled()) {
        group->setLayoutHorizontal();
        group->setLayoutVertical();
    }
    if (auto* fitter = node.getComponent<ContentSizeFitter>(); fitter && fitter->enabled())
        LayoutRebuilder::forceRebuildLayoutImmediate(*rect);
}

void Ue_components::refrech(Node* node, bool) {
    if (!node) return;
    const auto vertical = node->getComponentsInChildren<VerticalLayoutGroup>();
    const auto horizontal = node->getComponentsInChildren<HorizontalLayoutGroup>();
    const auto grid = node->getComponentsInChildren<GridLayoutGroup>();
    // A group rebuilt before one nested inside it has used the old size of that group; the second
    // pass works with the sizes from the first.
    for (int pass = 0; pass < 2; ++pass) {
        rebuildGroups(vertical);
        rebuildGroups(horizontal);
        rebuildGroups(grid);
        if (auto* rect = node->getComponent<RectTransform>()) LayoutRebuilder::forceRebuildLayoutImmediate(*rect);
    }
}

void Ue_components::addToggle(myToggle& toggle) {
    Ue_components* kit = instance;
    if (!kit || toggle.Id.empty()) return;
    // Two switches with the same id leave one entry but raise toggles_found by 2.
    kit->toggles_[toggle.Id] = Handle<myToggle>(&toggle);
    ++kit->toggles_found;
}

myToggle* Ue_components::GetToggle(const std::string& id) const {
    const auto it = toggles_.find(id);
    return it == toggles_.end() ? nullptr : it->second.get();
}

void Ue_components::turn_tool_tips_on(bool ison) {
    tooltip_visible = ison;
    for (const auto& root : Scene::roots())
        for (ITooltipButton* tooltip : root->getComponentsInChildren<ITooltipButton>()) {
            // The search yields the interface, so the active state has to be asked through a cast
            // to Component.
            auto* component = dynamic_cast<Component*>(tooltip);
            if (component && !component->isActiveAndEnabled()) continue;
            if (ison) tooltip->enableTooltip();
            else tooltip->disableTooltip();
        }
}

}  // namespace morvane

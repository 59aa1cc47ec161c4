#pragma once
// A run-time click listener on whichever button a node carries: the canvas push button, or else
// the kit's Ue_button. An empty subscription when the node has neither.

#include "platform/canvas/Button.h"
#include "platform/scene/Node.h"
#include "ui/UiListen.h"
#include "ui/Ue_button.h"

#include <functional>

namespace morvane {

inline Subscription listenClick(Node& node, std::function<void()> listener) {
    if (auto* b = node.getComponent<Button>()) return listen(*b, b->onClick(), std::move(listener));
    if (auto* kit = node.getComponent<Ue_button>()) return listen(*kit, kit->onClick, std::move(listener));
    return {};
}

}  // namespace morvane

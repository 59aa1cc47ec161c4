#pragma once
// Hands an event to a chosen node: every active, enabled component on it that implements the
// handler interface gets the call. Handlers may destroy nodes and components meanwhile.
//
//   ExecuteEvents::execute<IPointerClickHandler>(node, [&](IPointerClickHandler& h) { h.onPointerClick(data); });

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Node.h"

#include <vector>

namespace morvane {

class ExecuteEvents {
public:
    /// True when some component on `target` handled it.
    template <class Handler, class Call>
    static bool execute(Node* target, Call call) {
        if (!target || !target->alive()) return false;
        std::vector<Handle<Component>> handlers;
        for (const auto& component : target->components())
            if (dynamic_cast<Handler*>(component.get()) && component->isActiveAndEnabled())
                handlers.emplace_back(component.get());
        bool handled = false;
        for (const Handle<Component>& h : handlers) {
            Component* component = h.get();
            if (!component || !component->isActiveAndEnabled()) continue;
            call(*dynamic_cast<Handler*>(component));
            handled = true;
        }
        return handled;
    }

    /// `root` or its nearest ancestor that can handle `Handler`, or nullptr.
    template <class Handler>
    static Node* getEventHandler(Node* root) {
        for (Node* n = root; n; n = n->parent())
            if (canHandle<Handler>(*n)) return n;
        return nullptr;
    }

    /// Executes on getEventHandler(root); returns the node that handled it, or nullptr.
    template <class Handler, class Call>
    static Node* executeHierarchy(Node* root, Call call) {
        Node* handler = getEventHandler<Handler>(root);
        return handler && execute<Handler>(handler, call) ? handler : nullptr;
    }

    template <class Handler>
    static bool canHandle(const Node& node) {
        for (const auto& component : node.components())
            if (dynamic_cast<Handler*>(component.get()) && component->isActiveAndEnabled()) return true;
        return false;
    }
};

}  // namespace morvane

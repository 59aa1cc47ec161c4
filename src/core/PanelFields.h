#pragma once
// Fields of panel descriptions stored in a component's public members: plain values, and
// names of other nodes of the panel, kept in handles to the node itself or to a component the
// node must carry (resolved once the panel's tree exists).

#include "platform/canvas/ComponentRegistry.h"
#include "platform/canvas/PanelValues.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Node.h"

#include <string>
#include <type_traits>
#include <vector>

namespace morvane {

/// A member set from a JSON value of its type.
template <class T, class V>
void valueField(ComponentTypeBuilder<T>& builder, const std::string& name, V T::*member) {
    builder.custom(name, [member](T& component, const Json& j, PanelContext& ctx) {
        if (auto v = PanelValue<V>::parse(j, ctx)) component.*member = *v;
    });
}

template <class T, class R>
void handleField(ComponentTypeBuilder<T>& builder, const std::string& name, Handle<R> T::*member) {
    builder.custom(name, [member](T& component, const Json& j, PanelContext& ctx) {
        if (!j.is_string()) return ctx.error("expected a node path, got " + j.dump());
        ctx.defer([self = Handle<T>(&component), member, path = j.get<std::string>(), &ctx] {
            T* owner = self.get();
            if (!owner) return;
            Node* target = ctx.resolve(owner->node(), path);
            if (!target) return ctx.error("no node at '" + path + "'");
            if constexpr (std::is_same_v<R, Node>) {
                owner->*member = Handle<R>(target);
            } else {
                R* found = target->getComponent<R>();
                if (!found) return ctx.error("node '" + path + "' has no " + componentClassName(typeid(R)));
                owner->*member = Handle<R>(found);
            }
        });
    });
}

/// A list of node paths into a list of node handles, in the order given.
template <class T>
void nodeListField(ComponentTypeBuilder<T>& builder, const std::string& name, std::vector<NodeHandle> T::*member) {
    builder.custom(name, [member](T& component, const Json& j, PanelContext& ctx) {
        if (!j.is_array()) return ctx.error("expected a list of node paths, got " + j.dump());
        (component.*member).clear();
        for (const Json& entry : j) {
            if (!entry.is_string()) return ctx.error("expected a node path, got " + entry.dump());
            (component.*member).emplace_back();
            ctx.defer([self = Handle<T>(&component), member, index = (component.*member).size() - 1,
                       path = entry.get<std::string>(), &ctx] {
                T* owner = self.get();
                if (!owner) return;
                Node* target = ctx.resolve(owner->node(), path);
                if (!target) return ctx.error("no node at '" + path + "'");
                (owner->*member)[index] = NodeHandle(target);
            });
        }
    });
}

}  // namespace morvane

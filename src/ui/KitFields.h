#pragma once
// Binds public data members of the kit's widgets to fields of panel descriptions:
//   KitFields<myToggle>(registry.add<myToggle>("myToggle"))
//       .value("isOn", &myToggle::isOn)        // JSON value parsed as the member's type
//       .ref("handle", &myToggle::handle)      // node path; the node must carry the component
//       .event("Onchange", &myToggle::Onchange);
// Fields are applied in the order they are added.

#include "platform/canvas/ComponentRegistry.h"
#include "platform/canvas/PanelValues.h"
#include "platform/canvas/UiEvent.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Node.h"

#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace morvane {

namespace kitfields {

/// Resolves `path` from `owner`'s node once the tree exists and hands the node, or the component
/// R on it, to `assign`.
template <class T, class R>
void deferRef(T& owner, const Json& j, PanelContext& ctx, std::function<void(T&, Handle<R>)> assign) {
    if (!j.is_string()) return ctx.error("expected a node path, got " + j.dump());
    ctx.defer([self = Handle<T>(&owner), path = j.get<std::string>(), assign, &ctx] {
        T* component = self.get();
        if (!component) return;
        Node* target = ctx.resolve(component->node(), path);
        if (!target) return ctx.error("no node at '" + path + "'");
        if constexpr (std::is_same_v<R, Node>) {
            assign(*component, NodeHandle(target));
        } else {
            R* r = target->getComponent<R>();
            if (!r) return ctx.error("node '" + path + "' has no " + componentClassName(typeid(R)));
            assign(*component, Handle<R>(r));
        }
    });
}

}  // namespace kitfields

template <class T>
class KitFields {
public:
    explicit KitFields(ComponentTypeBuilder<T> builder) : builder_(builder) {}

    /// A member set from a JSON value of its type (bool, int, float, string, colour, sprite, ...).
    template <class C, class V>
    KitFields& value(std::string name, V C::*member) {
        builder_.custom(std::move(name), [member](T& t, const Json& j, PanelContext& ctx) {
            if (auto v = PanelValue<V>::parse(j, ctx)) t.*member = *v;
        });
        return *this;
    }

    /// A list of strings or of whole numbers.
    template <class C, class V>
    KitFields& list(std::string name, std::vector<V> C::*member) {
        builder_.custom(std::move(name), [member](T& t, const Json& j, PanelContext& ctx) {
            if (!j.is_array()) return ctx.error("expected a list, got " + j.dump());
            std::vector<V> out;
            for (const Json& entry : j)
                if (auto v = PanelValue<V>::parse(entry, ctx)) out.push_back(*v);
            t.*member = std::move(out);
        });
        return *this;
    }

    /// A node, or a component of type R on a node, given by its path; resolved once the panel's
    /// tree exists.
    template <class C, class R>
    KitFields& ref(std::string name, Handle<R> C::*member) {
        builder_.custom(std::move(name), [member](T& t, const Json& j, PanelContext& ctx) {
            kitfields::deferRef<T, R>(t, j, ctx, [member](T& owner, Handle<R> h) { owner.*member = h; });
        });
        return *this;
    }

    /// An event bound to registered methods.
    template <class C, class... A>
    KitFields& event(std::string name, UiEvent<A...> C::*member) {
        builder_.custom(name, [member, name](T& t, const Json& j, PanelContext& ctx) {
            bindPanelEvent(t.*member, j, ctx, name);
        });
        return *this;
    }

    /// A field with its own parsing.
    KitFields& custom(std::string name, std::function<void(T&, const Json&, PanelContext&)> apply) {
        builder_.custom(std::move(name), std::move(apply));
        return *this;
    }

private:
    ComponentTypeBuilder<T> builder_;
};

}  // namespace morvane

#pragma once
// The component types panel descriptions can name, each with its fields: how a JSON value sets
// a field (through the component's setter), which fields are references to other nodes of the
// panel, and which are events bound to registered methods. Fields are applied in the order they
// are registered (a slider's range before its value), whatever their order in the file.
//
//   registry.add<Slider>("Slider")
//       .field("minValue", &Slider::setMinValue)
//       .enumField("direction", &Slider::setDirection, {{"LeftToRight", Slider::Direction::LeftToRight}})
//       .reference("fillRect", &Slider::setFillRect)
//       .event("onValueChanged", &Slider::onValueChanged);
//
// A reference is a node path (see PanelContext::resolve); for a component pointer, the node must
// carry that component. An event is a list of bindings, each "Manager.method" or
// {"call": "Manager.method", "arg": value}: without "arg" the method receives the event's own
// value (or nothing), with it the given value.

#include "platform/canvas/MethodRegistry.h"
#include "platform/canvas/PanelContext.h"
#include "platform/canvas/PanelValues.h"
#include "platform/canvas/UiEvent.h"
#include "platform/scene/Component.h"
#include "platform/scene/Node.h"
#include "platform/store/Json.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace morvane {

class ComponentType {
public:
    using Factory = std::function<Component&(Node&)>;
    using Setter = std::function<void(Component&, const Json&, PanelContext&)>;

    ComponentType(std::string name, Factory factory) : name_(std::move(name)), factory_(std::move(factory)) {}

    const std::string& name() const { return name_; }
    Component& addTo(Node& node) const { return factory_(node); }
    /// True when `component` is of this type (for "set" overrides of template parts).
    std::function<bool(const Component&)> matches;

    void addField(std::string name, Setter setter) { fields_.emplace_back(std::move(name), std::move(setter)); }
    bool hasField(std::string_view name) const;
    /// Applies the fields of `values` in registration order; reports unknown ones.
    void apply(Component& component, const Json& values, PanelContext& ctx) const;

private:
    std::string name_;
    Factory factory_;
    std::vector<std::pair<std::string, Setter>> fields_;
};

namespace panel_detail {

/// What a setter's parameter is parsed as (text views are parsed as strings).
template <class V>
struct StoredValueOf {
    using type = V;
};
template <>
struct StoredValueOf<std::string_view> {
    using type = std::string;
};
template <class V>
using StoredValue = typename StoredValueOf<V>::type;

/// The single argument type of an event, or void.
template <class... A>
struct EventArgument {
    using type = void;
};
template <class A>
struct EventArgument<A> {
    using type = std::remove_cvref_t<A>;
};

}  // namespace panel_detail

/// The readable name of a component class for messages ("UiText").
std::string componentClassName(const std::type_info& type);

/// Binds each entry of `bindings` to `event`; reports unknown methods and mismatched arguments.
template <class... A>
void bindPanelEvent(UiEvent<A...>& event, const Json& bindings, PanelContext& ctx, const std::string& field);

template <class T>
class ComponentTypeBuilder {
public:
    explicit ComponentTypeBuilder(ComponentType& type) : type_(type) {}

    /// A value field set through `setter` (any class T derives from).
    template <class C, class V>
    ComponentTypeBuilder& field(std::string name, void (C::*setter)(V)) {
        using Value = panel_detail::StoredValue<std::remove_cvref_t<V>>;
        type_.addField(std::move(name), [setter](Component& c, const Json& j, PanelContext& ctx) {
            if (auto v = PanelValue<Value>::parse(j, ctx)) (static_cast<T&>(c).*setter)(*v);
        });
        return *this;
    }

    /// An enumeration written as one of `names`.
    template <class C, class E>
    ComponentTypeBuilder& enumField(std::string name, void (C::*setter)(E), std::vector<std::pair<std::string, E>> names) {
        type_.addField(std::move(name), [setter, names](Component& c, const Json& j, PanelContext& ctx) {
            if (j.is_string())
                for (const auto& [text, value] : names)
                    if (text == j.get<std::string>()) return (static_cast<T&>(c).*setter)(value);
            std::string allowed;
            for (const auto& entry : names) allowed += (allowed.empty() ? "" : ", ") + entry.first;
            ctx.error("expected one of " + allowed + ", got " + j.dump());
        });
        return *this;
    }

    /// A reference to a node, or to a component of type R on it, resolved once the tree exists.
    template <class C, class R>
    ComponentTypeBuilder& reference(std::string name, void (C::*setter)(R*)) {
        type_.addField(std::move(name), [setter](Component& c, const Json& j, PanelContext& ctx) {
            if (!j.is_string()) return ctx.error("expected a node path, got " + j.dump());
            Handle<Component> self(&c);
            const std::string path = j.get<std::string>();
            ctx.defer([self, setter, path, &ctx] {
                Component* component = self.get();
                if (!component) return;
                Node* target = ctx.resolve(component->node(), path);
                if (!target) return ctx.error("no node at '" + path + "'");
                if constexpr (std::is_same_v<R, Node>) {
                    (static_cast<T*>(component)->*setter)(target);
                } else {
                    R* r = target->getComponent<R>();
                    if (!r) return ctx.error("node '" + path + "' has no " + componentClassName(typeid(R)));
                    (static_cast<T*>(component)->*setter)(r);
                }
            });
        });
        return *this;
    }

    /// An event the panel binds to registered methods.
    template <class C, class... A>
    ComponentTypeBuilder& event(std::string name, UiEvent<A...>& (C::*getter)()) {
        type_.addField(name, [getter, name](Component& c, const Json& j, PanelContext& ctx) {
            bindPanelEvent((static_cast<T&>(c).*getter)(), j, ctx, name);
        });
        return *this;
    }

    /// A field with its own parsing.
    ComponentTypeBuilder& custom(std::string name, std::function<void(T&, const Json&, PanelContext&)> apply) {
        type_.addField(std::move(name), [apply](Component& c, const Json& j, PanelContext& ctx) { apply(static_cast<T&>(c), j, ctx); });
        return *this;
    }

private:
    ComponentType& type_;
};

class ComponentRegistry {
public:
    /// A registry holding the canvas layer's own components (see registerCanvasComponents).
    static ComponentRegistry withCanvasComponents();

    /// Registers T under `name` (a node may carry it once: adding it again reuses it).
    template <class T>
    ComponentTypeBuilder<T> add(const std::string& name) {
        auto type = std::make_unique<ComponentType>(name, [](Node& node) -> Component& {
            if (T* existing = node.getComponent<T>()) return *existing;
            return node.addComponent<T>();
        });
        type->matches = [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
        ComponentType& ref = *type;
        types_[name] = std::move(type);
        return ComponentTypeBuilder<T>(ref);
    }

    /// The type of that name, or null.
    const ComponentType* find(std::string_view name) const;

private:
    std::map<std::string, std::unique_ptr<ComponentType>, std::less<>> types_;
};

/// Adds the canvas layer's components and their fields to `registry`.
void registerCanvasComponents(ComponentRegistry& registry);

// ---------------------------------------------------------------------------------------------

namespace panel_detail {

std::optional<MethodArgument> parseArgument(const Json& j, MethodArgumentType type, PanelContext& ctx);
void callBound(const std::weak_ptr<const RegisteredMethod>& method, const MethodArgument& argument, const std::string& name);

template <class A>
constexpr bool bindableArgument = std::is_same_v<A, bool> || std::is_same_v<A, int> || std::is_same_v<A, float> ||
                                  std::is_same_v<A, std::string> || std::is_same_v<A, Vector2>;

}  // namespace panel_detail

template <class... A>
void bindPanelEvent(UiEvent<A...>& event, const Json& bindings, PanelContext& ctx, const std::string& field) {
    if (!bindings.is_array()) return ctx.error("expected a list of bindings for " + field + ", got " + bindings.dump());
    for (const Json& binding : bindings) {
        const Json* call = binding.is_string() ? &binding : (binding.is_object() && binding.contains("call") ? &binding["call"] : nullptr);
        if (!call || !call->is_string()) {
            ctx.error("a binding of " + field + " needs \"call\": \"Manager.method\", got " + binding.dump());
            continue;
        }
        const std::string name = call->get<std::string>();
        const std::shared_ptr<const RegisteredMethod> method = ctx.methods().find(name);
        if (!method) {
            ctx.error("unknown method '" + name + "' in " + field);
            continue;
        }
        const std::weak_ptr<const RegisteredMethod> weak = method;
        if (binding.is_object() && binding.contains("arg")) {
            const std::optional<MethodArgument> fixed = panel_detail::parseArgument(binding["arg"], method->argument, ctx);
            if (!fixed) continue;
            event.addPersistent([weak, argument = *fixed, name](A...) { panel_detail::callBound(weak, argument, name); });
        } else if (method->argument == MethodArgumentType::None) {
            event.addPersistent([weak, name](A...) { panel_detail::callBound(weak, MethodArgument(), name); });
        } else if constexpr (sizeof...(A) == 1) {
            using Arg = typename panel_detail::EventArgument<A...>::type;
            if constexpr (panel_detail::bindableArgument<Arg>) {
                if (method->argument == methodArgumentTypeOf<Arg>()) {
                    event.addPersistent([weak, name](A... a) { panel_detail::callBound(weak, MethodArgument(Arg(a...)), name); });
                    continue;
                }
            }
            ctx.error("method '" + name + "' takes " + std::string(toString(method->argument)) + ", which " + field +
                      " does not give; pass \"arg\"");
        } else {
            ctx.error("method '" + name + "' takes " + std::string(toString(method->argument)) + " but " + field +
                      " gives nothing; pass \"arg\"");
        }
    }
}

}  // namespace morvane

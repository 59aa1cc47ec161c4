/*
 * Applies JSON values to components through the registered setters, looks types up by name, and
 * supports event bindings by parsing their fixed arguments and calling their methods. Bad input is
 * reported through the PanelContext, and the remaining fields are still applied.
 */
#include "platform/canvas/ComponentRegistry.h"

#include "platform/base/Log.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace morvane {

bool ComponentType::hasField(std::string_view name) const {
    for (const auto& [fieldName, setter] : fields_)
        if (fieldName == name) return true;
    return false;
}

void ComponentType::apply(Component& component, const Json& values, PanelContext& ctx) const {
    // Unknown keys are reported first, in a pass of their own, because the loop below looks only
    // at registered fields. The key "type" is exempt.
    for (const auto& [key, value] : values.items())
        if (key != "type" && !hasField(key)) ctx.error("unknown field '" + key + "' of " + name_);
    // Looping over the fields instead of the JSON keeps registration order; a field absent from
    // the values is left untouched.
    for (const auto& [fieldName, setter] : fields_)
        if (const auto it = values.find(fieldName); it != values.end()) setter(component, *it, ctx);
}

std::string componentClassName(const std::type_info& type) {
    int status = 0;
    // The demangler returns a malloc'ed buffer, hence std::free as the deleter. On failure the raw
    // type name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // The prefix is 9 characters long, so "morvane::UiText" becomes "UiText".
    if (name.starts_with("morvane::")) name.erase(0, 9);
    return name;
}

const ComponentType* ComponentRegistry::find(std::string_view name) const {
    const auto it = types_.find(name);
    return it == types_.end() ? nullptr : it->second.get();
}

ComponentRegistry ComponentRegistry::withCanvasComponents() {
    ComponentRegistry registry;
    registerCanvasComponents(registry);
    return registry;
}

namespace panel_detail {

// An empty result means that the value did not fit the method's argument type, and bindPanelEvent
// then skips that binding.
std::optional<MethodArgument> parseArgument(const Json& j, MethodArgumentType type, PanelContext& ctx) {
    switch (type) {
        case MethodArgumentType::None:
            ctx.error("the method takes nothing, but the binding passes " + j.dump());
            return std::nullopt;
        case MethodArgumentType::Bool:
            if (auto v = PanelValue<bool>::parse(j, ctx)) return MethodArgument(*v);
            return std::nullopt;
        case MethodArgumentType::Int:
            if (auto v = PanelValue<int>::parse(j, ctx)) return MethodArgument(*v);
            return std::nullopt;
        case MethodArgumentType::Float:
            if (auto v = PanelValue<float>::parse(j, ctx)) return MethodArgument(*v);
            return std::nullopt;
        case MethodArgumentType::String:
            if (auto v = PanelValue<std::string>::parse(j, ctx)) return MethodArgument(*v);
            return std::nullopt;
        case MethodArgumentType::Vector2:
            if (auto v = PanelValue<Vector2>::parse(j, ctx)) return MethodArgument(*v);
            return std::nullopt;
    }
    return std::nullopt;
}

void callBound(const std::weak_ptr<const RegisteredMethod>& method, const MethodArgument& argument, const std::string& name) {
    // Bindings hold methods weakly; the locked pointer keeps the method alive until the call
    // returns, even if it is unregistered meanwhile.
    if (auto m = method.lock()) m->call(argument);
    else Log::error("panel binding: method '" + name + "' is no longer registered");
}

}  // namespace panel_detail

}  // namespace morvane

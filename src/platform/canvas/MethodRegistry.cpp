/*
 * Stores callables by name, each wrapped to take a MethodArgument whatever its own signature is.
 * Registration ends in addEntry, and find hands out shared ownership of the stored entry.
 */
#include "platform/canvas/MethodRegistry.h"

namespace morvane {

std::string_view toString(MethodArgumentType type) {
    switch (type) {
        case MethodArgumentType::None: return "nothing";
        case MethodArgumentType::Bool: return "bool";
        case MethodArgumentType::Int: return "int";
        case MethodArgumentType::Float: return "float";
        case MethodArgumentType::String: return "string";
        case MethodArgumentType::Vector2: return "vector2";
    }
    return "?";
}

void MethodRegistry::add(const std::string& name, std::function<void()> method) {
    addEntry(name, MethodArgumentType::None, [m = std::move(method)](const MethodArgument&) { m(); });
}

void MethodRegistry::addEntry(const std::string& name, MethodArgumentType type,
                              std::function<void(const MethodArgument&)> call) {
    // A new entry replaces the old pointer instead of changing the old object, so whoever holds
    // the earlier entry does not see its callable or argument type switch.
    auto entry = std::make_shared<RegisteredMethod>(RegisteredMethod{name, type, std::move(call)});
    methods_[name] = std::move(entry);
}

void MethodRegistry::remove(std::string_view name) {
    if (const auto it = methods_.find(name); it != methods_.end()) methods_.erase(it);
}

void MethodRegistry::removeManager(std::string_view manager) {
    // The dot limits the match to whole manager names: "File" removes "File.save" but not
    // "Files.save".
    const std::string prefix = std::string(manager) + ".";
    std::erase_if(methods_, [&](const auto& entry) { return entry.first.starts_with(prefix); });
}

std::shared_ptr<const RegisteredMethod> MethodRegistry::find(std::string_view name) const {
    const auto it = methods_.find(name);
    return it == methods_.end() ? nullptr : it->second;
}

}  // namespace morvane

#pragma once
// Named methods that panel descriptions bind control events to: managers register theirs at
// start-up as "Manager.method", taking nothing or one bool, int, float, string or 2-D vector.
// A binding made while a method was registered keeps working until the method is removed;
// after that, firing it logs an error instead of calling a manager that is gone.

#include "platform/base/Vector2.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace morvane {

using MethodArgument = std::variant<std::monostate, bool, int, float, std::string, Vector2>;

enum class MethodArgumentType { None, Bool, Int, Float, String, Vector2 };

std::string_view toString(MethodArgumentType type);

template <class T>
constexpr MethodArgumentType methodArgumentTypeOf() {
    if constexpr (std::is_same_v<T, bool>) return MethodArgumentType::Bool;
    else if constexpr (std::is_same_v<T, int>) return MethodArgumentType::Int;
    else if constexpr (std::is_same_v<T, float>) return MethodArgumentType::Float;
    else if constexpr (std::is_same_v<T, std::string>) return MethodArgumentType::String;
    else if constexpr (std::is_same_v<T, Vector2>) return MethodArgumentType::Vector2;
    else static_assert(sizeof(T) == 0, "methods take bool, int, float, std::string or Vector2");
}

struct RegisteredMethod {
    std::string name;
    MethodArgumentType argument = MethodArgumentType::None;
    std::function<void(const MethodArgument&)> call;
};

class MethodRegistry {
public:
    /// Registers (or replaces) "Manager.method" taking nothing.
    void add(const std::string& name, std::function<void()> method);
    /// Registers (or replaces) "Manager.method" taking one argument of type T.
    template <class T>
    void add(const std::string& name, std::function<void(T)> method) {
        addEntry(name, methodArgumentTypeOf<T>(), [m = std::move(method)](const MethodArgument& a) { m(std::get<T>(a)); });
    }
    /// Removes one method, or every method of a manager ("Manager").
    void remove(std::string_view name);
    void removeManager(std::string_view manager);

    /// The method, or null.
    std::shared_ptr<const RegisteredMethod> find(std::string_view name) const;

private:
    void addEntry(const std::string& name, MethodArgumentType type, std::function<void(const MethodArgument&)> call);
    std::map<std::string, std::shared_ptr<RegisteredMethod>, std::less<>> methods_;
};

}  // namespace morvane

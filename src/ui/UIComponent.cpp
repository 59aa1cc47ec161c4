/*
 * Moves a widget's value between its variant field and the preference store. loadValue and
 * saveValue build the same key through makeKey and convert through the as... helpers, so the kind
 * stored follows typeValue even when the variant holds another kind. loadValue records the index
 * that saveValue later writes under, so load an index before saving to it. All widgets share the
 * one store pointer.
 */
#include "ui/UIComponent.h"

#include "platform/base/Log.h"
#include "platform/base/NumberFormat.h"
#include "platform/store/PrefStore.h"

namespace morvane {

namespace {
// Null until setStore is called; loadValue and saveValue both check for that.
PrefStore* g_store = nullptr;
}

void UIComponent::setStore(PrefStore* store) { g_store = store; }
PrefStore* UIComponent::store() { return g_store; }

// A list box (type 1) with id "size" and index 0 gives "Component_1_size_0". The enum's number is
// part of the key, so renumbering Type would cut widgets off from their stored values.
std::string UIComponent::makeKey(Type type, std::string_view id, int index) {
    std::string key = "Component_";
    key += NumberFormat::toString(static_cast<int>(type));
    key += '_';
    key += id;
    key += '_';
    key += NumberFormat::toString(index);
    return key;
}

int UIComponent::asInt(const Value& value) {
    struct {
        int operator()(int v) const { return v; }
        // v == v is false only for NaN, which has no integer value and reads 0; other floats lose
        // their fraction, so 2.9 gives 2.
        int operator()(float v) const { return v == v ? static_cast<int>(v) : 0; }
        int operator()(bool v) const { return v ? 1 : 0; }
        int operator()(const std::string& v) const { return NumberFormat::parseInt(v).value_or(0); }
    } visitor;
    return std::visit(visitor, value);
}

float UIComponent::asFloat(const Value& value) {
    struct {
        float operator()(int v) const { return static_cast<float>(v); }
        float operator()(float v) const { return v; }
        float operator()(bool v) const { return v ? 1.0f : 0.0f; }
        float operator()(const std::string& v) const { return NumberFormat::parseFloat(v).value_or(0.0f); }
    } visitor;
    return std::visit(visitor, value);
}

bool UIComponent::asBool(const Value& value) {
    if (const auto* b = std::get_if<bool>(&value)) return *b;
    // Text is true when it is exactly "true" or parses to a non-zero integer, so "1" is true while
    // "0" and "yes" are false.
    if (const auto* s = std::get_if<std::string>(&value)) return *s == "true" || asInt(value) != 0;
    return asInt(value) != 0;
}

std::string UIComponent::asString(const Value& value) {
    struct {
        std::string operator()(int v) const { return NumberFormat::toString(v); }
        std::string operator()(float v) const { return NumberFormat::toString(v); }
        std::string operator()(bool v) const { return v ? "1" : "0"; }
        std::string operator()(const std::string& v) const { return v; }
    } visitor;
    return std::visit(visitor, value);
}

// After the load currentValue holds the alternative that typeValue names, whatever kind
// defaultValue was given in. Without a store the converted default is used.
void UIComponent::loadValue(int index) {
    currentIndex = index;
    const std::string key = makeKey(type, Id, currentIndex);
    debug_key_preview = key;
    const PrefStore* prefs = g_store;
    switch (typeValue) {
        case TypeValue::_int:
            currentValue = prefs ? prefs->getInt(key, asInt(defaultValue)) : asInt(defaultValue);
            break;
        case TypeValue::_float:
            currentValue = prefs ? prefs->getFloat(key, asFloat(defaultValue)) : asFloat(defaultValue);
            break;
        case TypeValue::_bool: {
            // Booleans are kept as the integers 1 and 0, so the default is turned into one of
            // these first. Only a stored 1 reads as true; a stored 2 reads as false.
            const int fallback = asBool(defaultValue) ? 1 : 0;
            currentValue = (prefs ? prefs->getInt(key, fallback) : fallback) == 1;
            break;
        }
        case TypeValue::_string:
            currentValue = prefs ? prefs->getString(key, asString(defaultValue)) : asString(defaultValue);
            break;
    }
}

void UIComponent::saveValue() {
    if (Id.empty() || !g_store) return;
    const std::string key = makeKey(type, Id, currentIndex);
    switch (typeValue) {
        case TypeValue::_int: g_store->setInt(key, asInt(currentValue)); break;
        case TypeValue::_float: g_store->setFloat(key, asFloat(currentValue)); break;
        case TypeValue::_bool: g_store->setInt(key, asBool(currentValue) ? 1 : 0); break;
        case TypeValue::_string: g_store->setString(key, asString(currentValue)); break;
    }
    std::string error;
    // A failed save is only logged: the widget keeps its value and the caller is not told.
    if (!g_store->save(&error)) Log::error("could not save the preferences: " + error);
}

}  // namespace morvane

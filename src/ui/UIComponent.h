#pragma once
// Base of every widget that remembers its value across runs. It turns the widget's kind, id and
// a value index into a preference key ("Component_" + type + "_" + id + "_" + index), reads the
// value once when the widget starts and writes it back, flushing the store, on every change.
// A widget with an empty id is not persisted. Main thread only.

#include <string>
#include <string_view>
#include <variant>

namespace morvane {

class PrefStore;

class UIComponent {
public:
    /// The number written into the key.
    enum class Type {
        toggle = 0,
        listbox = 1,
        slider = 2,
        button_group = 3,
        input_text = 4,
        button_color = 5,
        BezierCurve = 6,
        ContainerCollapse = 7,
    };
    /// The kind of preference the value is stored as.
    enum class TypeValue { _int = 0, _float = 1, _bool = 2, _string = 3 };
    using Value = std::variant<int, float, bool, std::string>;

    std::string Id;
    /// Set by panel descriptions; nothing reads it.
    bool save_value = false;
    int currentIndex = 0;
    Type type = Type::toggle;
    TypeValue typeValue = TypeValue::_int;
    Value defaultValue = 0;
    Value currentValue = 0;
    std::string debug_key_preview;

    /// Reads the value stored under the key for `index` (the default when absent) into
    /// currentValue, as the kind typeValue names.
    void loadValue(int index);
    /// Writes currentValue under the key and saves the store; nothing at all for an empty Id.
    void saveValue();

    /// "Component_" + type + "_" + id + "_" + index.
    static std::string makeKey(Type type, std::string_view id, int index);

    /// The preference store of the run (the app sets it at start-up; tests set their own).
    /// Without one, loads give the default and saves keep the value only in the widget.
    static void setStore(PrefStore* store);
    static PrefStore* store();

    /// currentValue / any value read as one kind: numbers convert, text is parsed without the
    /// locale (text that is no number reads 0), booleans are 1 and 0.
    static int asInt(const Value& value);
    static float asFloat(const Value& value);
    static bool asBool(const Value& value);
    static std::string asString(const Value& value);

protected:
    UIComponent() = default;
    UIComponent(const UIComponent&) = default;
    UIComponent& operator=(const UIComponent&) = default;
    ~UIComponent() = default;
};

}  // namespace morvane

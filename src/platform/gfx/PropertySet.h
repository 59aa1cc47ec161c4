#pragma once
// Named shader property values: ints, floats, colours, vectors, vector arrays, matrices and
// textures. Materials and the shader-wide globals are property sets. Names are the uniform names
// the shaders declare.

#include "platform/base/Color.h"
#include "platform/base/Matrix4x4.h"
#include "platform/base/Vector4.h"

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

namespace morvane {

class Texture;

using PropertyValue =
    std::variant<int, float, Color, Vector4, std::vector<Vector4>, Matrix4x4, std::shared_ptr<Texture>>;

class PropertySet {
public:
    void setInt(std::string_view name, int value) { set(name, value); }
    void setFloat(std::string_view name, float value) { set(name, value); }
    void setColor(std::string_view name, const Color& value) { set(name, value); }
    void setVector(std::string_view name, const Vector4& value) { set(name, value); }
    void setVectorArray(std::string_view name, std::span<const Vector4> values) {
        set(name, std::vector<Vector4>(values.begin(), values.end()));
    }
    void setMatrix(std::string_view name, const Matrix4x4& value) { set(name, value); }
    // A null texture removes the property, so the fallback applies again.
    void setTexture(std::string_view name, std::shared_ptr<Texture> texture);

    // Reading a property that is unset gives `fallback`; ints and floats read as each other.
    int getInt(std::string_view name, int fallback = 0) const;
    float getFloat(std::string_view name, float fallback = 0.0f) const;
    Color getColor(std::string_view name, const Color& fallback = Color::white) const;

    bool hasProperty(std::string_view name) const { return find(name) != nullptr; }
    const PropertyValue* find(std::string_view name) const;
    void remove(std::string_view name);
    void clearProperties() { values_.clear(); }

    // Makes this set an exact copy of `other`'s properties.
    void copyPropertiesFrom(const PropertySet& other) { values_ = other.values_; }

private:
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    void set(std::string_view name, PropertyValue value);

    std::unordered_map<std::string, PropertyValue, NameHash, std::equal_to<>> values_;
};

}  // namespace morvane

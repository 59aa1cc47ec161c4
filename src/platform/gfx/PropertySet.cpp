/*
 * Stores named shader values of several types and reads them back with light conversion. The
 * getters go through find() and return the caller's fallback when the name is missing or its type
 * does not convert.
 */
#include "platform/gfx/PropertySet.h"

namespace morvane {

// Setting an existing name replaces the value along with its type.
void PropertySet::set(std::string_view name, PropertyValue value) {
    const auto it = values_.find(name);
    if (it != values_.end())
        it->second = std::move(value);
    else
        values_.emplace(std::string(name), std::move(value));
}

// A null texture removes the entry, so find() reports the name as unset rather than returning an
// empty pointer.
void PropertySet::setTexture(std::string_view name, std::shared_ptr<Texture> texture) {
    if (texture)
        set(name, std::move(texture));
    else
        remove(name);
}

const PropertyValue* PropertySet::find(std::string_view name) const {
    const auto it = values_.find(name);
    return it == values_.end() ? nullptr : &it->second;
}

void PropertySet::remove(std::string_view name) {
    const auto it = values_.find(name);
    if (it != values_.end()) values_.erase(it);
}

int PropertySet::getInt(std::string_view name, int fallback) const {
    const PropertyValue* value = find(name);
    if (!value) return fallback;
    if (const int* i = std::get_if<int>(value)) return *i;
    // Truncates toward zero: 2.7 gives 2 and -2.7 gives -2.
    if (const float* f = std::get_if<float>(value)) return int(*f);
    return fallback;
}

float PropertySet::getFloat(std::string_view name, float fallback) const {
    const PropertyValue* value = find(name);
    if (!value) return fallback;
    if (const float* f = std::get_if<float>(value)) return *f;
    if (const int* i = std::get_if<int>(value)) return float(*i);
    return fallback;
}

Color PropertySet::getColor(std::string_view name, const Color& fallback) const {
    const PropertyValue* value = find(name);
    if (!value) return fallback;
    if (const Color* c = std::get_if<Color>(value)) return *c;
    // A vector is read as a colour component by component, x to w, without clamping here.
    if (const Vector4* v = std::get_if<Vector4>(value)) return {v->x, v->y, v->z, v->w};
    return fallback;
}

}  // namespace morvane

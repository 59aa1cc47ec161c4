/*
 * Resolves a material's render queue against its shader and keeps its keywords sorted and unique,
 * which the binary searches here depend on.
 */
#include "platform/gfx/Material.h"

#include <algorithm>

namespace morvane {

Material::Material(std::shared_ptr<Shader> shader, std::string name)
    : shader_(std::move(shader)), name_(std::move(name)) {}

int Material::renderQueue() const {
    // Zero is a valid queue; a negative value defers to the shader, or to 2000 without one.
    if (queue_ >= 0) return queue_;
    return shader_ ? shader_->renderQueue() : 2000;
}

void Material::enableKeyword(std::string_view keyword) {
    const auto at = std::lower_bound(keywords_.begin(), keywords_.end(), keyword);
    if (at == keywords_.end() || *at != keyword) keywords_.emplace(at, keyword);
}

bool Material::isKeywordEnabled(std::string_view keyword) const {
    return std::binary_search(keywords_.begin(), keywords_.end(), keyword);
}

void Material::copyPropertiesFromMaterial(const Material& other) {
    copyPropertiesFrom(other);
    keywords_ = other.keywords_;
}

}  // namespace morvane

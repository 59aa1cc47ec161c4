#pragma once
// A shader with its own property values, keywords and render queue. When a draw reads a
// property, the material's value wins over a shader-wide global of the same name; a property the
// material does not set falls back to the global, then to the shader's default.

#include "platform/gfx/PropertySet.h"
#include "platform/gfx/Shader.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace morvane {

class Material : public PropertySet {
public:
    explicit Material(std::shared_ptr<Shader> shader, std::string name = {});
    // A copy has the same shader, name, properties, keywords and queue, and changes independently.
    Material(const Material&) = default;
    Material& operator=(const Material&) = default;

    const std::shared_ptr<Shader>& shader() const { return shader_; }
    // Keeps the properties and keywords.
    void setShader(std::shared_ptr<Shader> shader) { shader_ = std::move(shader); }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    // The queue set here, or the shader's when none is set (-1).
    int renderQueue() const;
    void setRenderQueue(int queue) { queue_ = queue; }
    int passCount() const { return shader_ ? shader_->passCount() : 0; }

    void enableKeyword(std::string_view keyword);
    bool isKeywordEnabled(std::string_view keyword) const;
    // Sorted.
    std::span<const std::string> keywords() const { return keywords_; }

    // Takes every property and keyword of `other` (this material's own are dropped); the shader,
    // name and queue stay.
    void copyPropertiesFromMaterial(const Material& other);

private:
    std::shared_ptr<Shader> shader_;
    std::string name_;
    int queue_ = -1;
    std::vector<std::string> keywords_;
};

}  // namespace morvane

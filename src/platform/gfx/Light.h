#pragma once
// A light at its node: directional lights shine along the node's forward axis, spot lights from
// the node's position along it within the spot angle, point lights all round within the range.
// Lit shaders read the live lights through the renderer's light uniforms.

#include "platform/base/Color.h"
#include "platform/scene/Cloneable.h"

#include <span>

namespace morvane {

enum class LightType { Directional, Spot, Point };
enum class LightShadows { None, Hard, Soft };

class Light : public Cloneable<Light> {
public:
    Light() = default;
    explicit Light(LightType type) : type(type) {}
    Light(const Light&) = default;
    ~Light() override;

    LightType type = LightType::Directional;
    Color color = Color::white;
    float intensity = 1.0f;
    float range = 10.0f;      // world units, spot and point lights
    float spotAngle = 30.0f;  // full cone angle in degrees
    LightShadows shadows = LightShadows::None;
    float shadowStrength = 1.0f;

    // Lights that are active and enabled.
    static std::span<Light* const> live();

protected:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace morvane

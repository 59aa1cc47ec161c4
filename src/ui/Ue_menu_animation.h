#pragma once
// Scales a menu in from start_scale to its own scale over animation_speed seconds each time it
// is shown.

#include "platform/base/Vector3.h"
#include "platform/scene/Cloneable.h"

namespace morvane {

class Ue_menu_animation final : public Cloneable<Ue_menu_animation> {
public:
    float animation_speed = 0.1f;
    Vector3 start_scale{0.1f, 0.1f, 0.1f};
    /// The node's own scale, remembered once.
    Vector3 scale{1.0f, 1.0f, 1.0f};
    bool initted = false;
    TaskHandle core;

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    void remember();
    Task grow();
};

}  // namespace morvane

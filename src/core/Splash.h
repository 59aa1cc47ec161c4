#pragma once
// The logo screen: the logo fades along its curve for two seconds, then the loading screen
// (build index 1) takes over.

#include "core/AnimationCurve.h"
#include "platform/base/Color.h"
#include "platform/scene/Cloneable.h"
#include "platform/scene/Handle.h"

namespace morvane {

class Graphic;

class Splash final : public Cloneable<Splash> {
public:
    /// How long the logo shows, in seconds.
    static constexpr float kDuration = 2.0f;
    /// The screen that follows.
    static constexpr int kNextScreen = 1;

    /// Seconds since the screen started.
    float t = 0.0f;
    /// The logo's opacity over half the time since the start.
    AnimationCurve blipCurve;
    Handle<Graphic> logo;
    /// The logo's colour; its opacity comes from the curve.
    Color r = Color::white;

    void remapReferences(const CloneMap& map) override;

protected:
    void update() override;

private:
    bool loading_ = false;
};

}  // namespace morvane

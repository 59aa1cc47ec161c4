#pragma once
// Turns its node about the view axis at a steady speed in real time: the busy overlays' spinner.

#include "platform/scene/Cloneable.h"

namespace morvane {

class WaitingScreenSpinner final : public Cloneable<WaitingScreenSpinner> {
public:
    /// Degrees per second, clockwise.
    float speed() const { return speed_; }
    void setSpeed(float degreesPerSecond) { speed_ = degreesPerSecond; }

protected:
    void update() override;

private:
    float speed_ = 270.0f;
};

}  // namespace morvane

#pragma once
// Tap rings for screen recordings: a marker follows the pointer, and a press released within
// 0.3 s leaves a ring (a copy of `ring`, a ShowTaps_tap) that grows and fades where it was.

#include "platform/scene/Cloneable.h"
#include "platform/scene/Handle.h"

namespace morvane {

class ShowTaps final : public Cloneable<ShowTaps> {
public:
    /// A press shorter than this leaves a ring.
    static constexpr float kTapSeconds = 0.3f;

    NodeHandle mouse_pos;
    NodeHandle taps_holder;
    NodeHandle ring;
    float tap_time = 0.0f;

    void remapReferences(const CloneMap& map) override;

protected:
    void start() override;
    void lateUpdate() override;
};

}  // namespace morvane

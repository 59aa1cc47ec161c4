#pragma once
// A button that flips a switch lying elsewhere in the panel, with the switch's slide.

#include "platform/scene/Cloneable.h"
#include "platform/scene/Handle.h"
#include "ui/Subscription.h"

namespace morvane {

class myToggle;

class Ue_toggle final : public Cloneable<Ue_toggle> {
public:
    Handle<myToggle> myToggle_;

    /// The switch's state (false without one).
    bool isOn() const;
    /// What a click on its button does: the switch slides to the other state and announces it.
    void clicked();

    void remapReferences(const CloneMap& map) override;

protected:
    void start() override;

private:
    Subscription click_;
};

}  // namespace morvane
